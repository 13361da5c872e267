// Graphics over a QPainter, including the drawing of the retained shapes.
#include "platform/painter_graphics.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/picture.h"
#include "platform/shapes2d.h"

namespace plat {

namespace {

QColor withOpacity(uint32_t rgb, double percent) {
    // The top byte of rgb is dropped; opacity is clamped to 0..100, so 50 gives alpha 0.5 and 150
    // gives 1.0.
    QColor c = QColor::fromRgb(rgb & 0xFFFFFF);
    c.setAlphaF(static_cast<float>(std::clamp(percent, 0.0, 100.0) / 100.0));
    return c;
}

QPen borderPen(const Shape2D& s) {
    // The negated tests also treat a NaN opacity or width as zero, giving no pen.
    if (!(s.borderOpacity > 0) || !(s.borderWidth > 0)) return QPen(Qt::NoPen);
    QPen pen(withOpacity(s.borderColor, s.borderOpacity));
    pen.setWidthF(s.borderWidth);
    return pen;
}

QBrush fillBrush(const Shape2D& s) {
    if (!(s.fillOpacity > 0)) return QBrush(Qt::NoBrush);
    return QBrush(withOpacity(s.fillColor, s.fillOpacity));
}

// Points of the ellipse arc as the model defines them: (w/2 cos t, h/2 sin t), t clockwise.
QPolygonF arcPoints(const ArcShape& a) {
    // A non-finite sweep draws as a zero sweep.
    const double sweep = std::isfinite(a.arcAngle) ? a.arcAngle : 0;
    // One segment per 2 degrees (pi/90 radians), at least 1 and at most 720: a sweep of pi/2 gives
    // about 45 segments; a zero sweep gives 1 segment, two equal points.
    const int steps = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 90))), 1, 720);
    QPolygonF pts;
    for (int i = 0; i <= steps; ++i) {
        const double t = a.startAngle + sweep * i / steps;
        // Points are relative to the shape's centre, which drawItem has already translated to.
        pts << QPointF(a.width / 2 * std::cos(t), a.height / 2 * std::sin(t));
    }
    return pts;
}

bool finite(const Shape2D& s) {
    // Checked before any transform, so a NaN position, rotation or scale skips the shape and, for
    // a group, all its children.
    return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.rotation) && std::isfinite(s.scale);
}

}  // namespace

PainterGraphics::PainterGraphics(QPainter& p, int64_t width, int64_t height)
    : p_(p), width_(width), height_(height) {
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    // The painter starts with the default font state: Helvetica, 12 pixels, not bold.
    applyFont();
}

void PainterGraphics::drawShape(const Shape2D& shape, double x, double y) {
    // save and restore keep the offset and the shape's pen, brush and transforms from leaking into
    // later drawing.
    p_.save();
    p_.translate(x, y);
    drawItem(shape);
    p_.restore();
}

void PainterGraphics::drawItem(const Shape2D& s) {
    if (!finite(s) || s.scale == 0) return;
    p_.save();
    // Translate, then rotate, then scale: the shape turns about its own origin, and children of a
    // group are laid out in the scaled frame.
    p_.translate(s.x, s.y);
    // Rotation is in radians; QPainter takes degrees.
    if (s.rotation != 0) p_.rotate(s.rotation * 180 / std::numbers::pi);
    if (s.scale != 1) p_.scale(s.scale, s.scale);
    switch (s.kind()) {
    case Shape2D::Kind::Group: {
        const auto& g = static_cast<const Group2D&>(s);
        // Each child gets its own save and restore inside the group's frame.
        for (int64_t i = 0; i < g.count(); ++i) drawItem(*g.item(i));
        break;
    }
    case Shape2D::Kind::Text:
        drawTextShape(static_cast<const TextShape&>(s));
        break;
    case Shape2D::Kind::Figure: {
        QPolygonF poly;
        for (const auto& pt : static_cast<const FigureShape&>(s).points()) poly << QPointF(pt.x, pt.y);
        p_.setPen(borderPen(s));
        p_.setBrush(fillBrush(s));
        p_.drawPolygon(poly);
        break;
    }
    case Shape2D::Kind::Oval: {
        const auto& o = static_cast<const OvalShape&>(s);
        p_.setPen(borderPen(s));
        p_.setBrush(fillBrush(s));
        p_.drawEllipse(QRectF(-o.width / 2, -o.height / 2, o.width, o.height));
        break;
    }
    case Shape2D::Kind::RoundRect: {
        const auto& r = static_cast<const RoundRectShape&>(s);
        p_.setPen(borderPen(s));
        p_.setBrush(fillBrush(s));
        // Corner sizes are the corner ellipse's full width and height, halved into radii.
        p_.drawRoundedRect(QRectF(-r.width / 2, -r.height / 2, r.width, r.height),
                           r.cornerWidth / 2, r.cornerHeight / 2, Qt::AbsoluteSize);
        break;
    }
    case Shape2D::Kind::Line: {
        const auto& l = static_cast<const LineShape&>(s);
        p_.setPen(borderPen(s));
        // The line starts at the shape's origin (x, y); its end is taken relative to it.
        p_.drawLine(QPointF(0, 0), QPointF(l.x2 - l.x, l.y2 - l.y));
        break;
    }
    case Shape2D::Kind::Arc: {
        const QPolygonF pts = arcPoints(static_cast<const ArcShape&>(s));
        // The fill is a wedge from the centre drawn without a pen; the border then follows only
        // the arc, not the two radii.
        if (s.fillOpacity > 0) {
            QPolygonF wedge = pts;
            wedge.prepend(QPointF(0, 0));
            p_.setPen(Qt::NoPen);
            p_.setBrush(fillBrush(s));
            p_.drawPolygon(wedge);
        }
        p_.setPen(borderPen(s));
        p_.setBrush(Qt::NoBrush);
        p_.drawPolyline(pts);
        break;
    }
    }
    p_.restore();
}

void PainterGraphics::drawTextShape(const TextShape& t) {
    // Text colour comes from fillColor and fillOpacity: empty or transparent text draws nothing.
    if (t.text.empty() || !(t.fillOpacity > 0)) return;
    QFont f(QString::fromStdString(t.font));
    f.setPointSizeF(pointsFor(t.size > 0 ? t.size : 12));
    f.setBold(t.bold);
    f.setItalic(t.italic);
    const QString text = QString::fromStdString(t.text);
    const QFontMetricsF m(f, p_.device());
    const double w = m.horizontalAdvance(text);
    // Centred by default; for a width of 40, centre starts at -20, left at 0, right at -40.
    double x0 = -w / 2;
    if (t.horizontalAlignment == TextShape::HLeft) x0 = 0;
    else if (t.horizontalAlignment == TextShape::HRight) x0 = -w;
    // Vertical anchors use the capitals' box, so numbers sit where their anchor says.
    double base = 0;
    // Any other vertical alignment keeps the baseline on the anchor; VTop drops it by the cap
    // height so capitals' tops touch the anchor.
    if (t.verticalAlignment == TextShape::VTop) base = m.capHeight();
    else if (t.verticalAlignment == TextShape::VMiddle) base = m.capHeight() / 2;
    p_.setFont(f);
    p_.setPen(withOpacity(t.fillColor, t.fillOpacity));
    p_.drawText(QPointF(x0, base), text);
}

void PainterGraphics::drawText(const std::string& text, double x, double y) {
    // The font is rebuilt from family_, size_ and bold_ on every call.
    applyFont();
    p_.setPen(pen_);
    p_.drawText(QPointF(x, y), QString::fromStdString(text));
}

void PainterGraphics::drawLine(double x1, double y1, double x2, double y2) {
    p_.setPen(pen_);
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::drawPolygon(const std::vector<double>& xy) {
    QPolygonF poly;
    // Values are taken in x, y pairs; a trailing odd value is ignored, so 5 values give 2 points.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) poly << QPointF(xy[i], xy[i + 1]);
    p_.setPen(pen_);
    p_.setBrush(Qt::NoBrush);
    p_.drawPolygon(poly);
}

void PainterGraphics::fillRect(double x, double y, double w, double h) {
    // Filled in the pen colour.
    p_.fillRect(QRectF(x, y, w, h), pen_);
}

void PainterGraphics::drawPicture(const Picture& pic, double x, double y, double w, double h) {
    if (pic.isNull()) return;
    // The image is scaled to fill the w×h rectangle.
    p_.drawImage(QRectF(x, y, w, h), pic.image());
}

// Alpha is dropped: the pen colour is always opaque.
void PainterGraphics::setPenColor(uint32_t rgb) { pen_ = QColor::fromRgb(rgb & 0xFFFFFF); }
void PainterGraphics::setFont(const std::string& family) { family_ = family; applyFont(); }
void PainterGraphics::setTextSize(double points) { size_ = points; applyFont(); }
void PainterGraphics::setBold(bool bold) { bold_ = bold; applyFont(); }

// The system's sizes are points of a 72-dpi drawing area, i.e. pixels; Qt's points follow the
// device's resolution, so convert to keep texts the same size on every screen and image.
double PainterGraphics::pointsFor(double pixels) const {
    // With a null device or a non-positive dpi, 72 is used, so pixels equal points; at 96 dpi, 12
    // pixels become 9 points.
    const int dpi = p_.device() ? p_.device()->logicalDpiY() : 72;
    return pixels * 72.0 / (dpi > 0 ? dpi : 72);
}

void PainterGraphics::applyFont() {
    QFont f(QString::fromStdString(family_));
    // A size of zero or less falls back to 12 pixels.
    f.setPointSizeF(pointsFor(size_ > 0 ? size_ : 12));
    f.setBold(bold_);
    p_.setFont(f);
}

}  // namespace plat

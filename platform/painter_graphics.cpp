// Graphics over a QPainter.
#include "platform/painter_graphics.h"

#include <QPolygonF>

#include "platform/picture.h"

namespace plat {

PainterGraphics::PainterGraphics(QPainter& p, int64_t width, int64_t height)
    : p_(p), width_(width), height_(height) {
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    applyFont();
}

void PainterGraphics::drawShape(const Shape2D&, double, double) {
    // Filled in with the shape model.
}

void PainterGraphics::drawText(const std::string& text, double x, double y) {
    p_.setPen(pen_);
    p_.drawText(QPointF(x, y), QString::fromStdString(text));
}

void PainterGraphics::drawLine(double x1, double y1, double x2, double y2) {
    p_.setPen(pen_);
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::drawPolygon(const std::vector<double>& xy) {
    QPolygonF poly;
    for (size_t i = 0; i + 1 < xy.size(); i += 2) poly << QPointF(xy[i], xy[i + 1]);
    p_.setPen(pen_);
    p_.setBrush(Qt::NoBrush);
    p_.drawPolygon(poly);
}

void PainterGraphics::fillRect(double x, double y, double w, double h) {
    p_.fillRect(QRectF(x, y, w, h), pen_);
}

void PainterGraphics::drawPicture(const Picture& pic, double x, double y, double w, double h) {
    if (pic.isNull()) return;
    p_.drawImage(QRectF(x, y, w, h), pic.image());
}

void PainterGraphics::setPenColor(uint32_t rgb) { pen_ = QColor::fromRgb(rgb & 0xFFFFFF); }
void PainterGraphics::setFont(const std::string& family) { family_ = family; applyFont(); }
void PainterGraphics::setTextSize(double points) { size_ = points; applyFont(); }
void PainterGraphics::setBold(bool bold) { bold_ = bold; applyFont(); }

void PainterGraphics::applyFont() {
    QFont f(QString::fromStdString(family_));
    f.setPointSizeF(size_ > 0 ? size_ : 12);
    f.setBold(bold_);
    p_.setFont(f);
}

}  // namespace plat

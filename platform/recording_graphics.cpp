// A Graphics that keeps every call, and can list the shapes drawn with where they landed.
#include "platform/recording_graphics.h"

#include <cmath>

#include "platform/shapes2d.h"

namespace plat {

namespace {

// Maps a point of a frame to the window: p -> (ox, oy) + scale * R(rotation) p.
struct Frame {
    double ox = 0, oy = 0, scale = 1, rotation = 0;
    void map(double px, double py, double& wx, double& wy) const {
        // The point is turned first, then scaled, then moved; with rotation pi/2, scale 2 and
        // origin (10, 0), the point (1, 0) lands at (10, 2).
        const double c = std::cos(rotation), s = std::sin(rotation);
        wx = ox + scale * (c * px - s * py);
        wy = oy + scale * (s * px + c * py);
    }
};

// The shape's own position, mapped through the parent frame, becomes the origin of its inner
// frame; scales multiply and turns add. A non-group is recorded with that origin, while a group
// passes its inner frame down, so nesting accumulates at every level.
void collect(const Shape2D& s, const Frame& f, std::vector<RecordingGraphics::Drawn>& out) {
    Frame inner;
    f.map(s.x, s.y, inner.ox, inner.oy);
    inner.scale = f.scale * s.scale;
    inner.rotation = f.rotation + s.rotation;
    if (s.kind() != Shape2D::Kind::Group) {
        out.push_back({&s, inner.ox, inner.oy, inner.scale, inner.rotation});
        return;
    }
    // kind() answering Group is what makes this static_cast valid.
    const auto& g = static_cast<const Group2D&>(s);
    for (int64_t i = 0; i < g.count(); ++i) collect(*g.item(i), inner, out);
}

RecordingGraphics::Call call(RecordingGraphics::Op op, std::vector<double> numbers = {}) {
    RecordingGraphics::Call c;
    c.op = op;
    c.numbers = std::move(numbers);
    return c;
}

}  // namespace

void RecordingGraphics::drawShape(const Shape2D& shape, double x, double y) {
    Call c = call(Op::Shape, {x, y});
    c.shape = &shape;
    // The starting frame has scale 1 and no turn, so a top-level shape at (s.x, s.y) is recorded
    // at (x + s.x, y + s.y).
    Frame f;
    f.ox = x;
    f.oy = y;
    collect(shape, f, c.placed);
    // weak_from_this locks only when the shape is owned by a shared_ptr; a shape owned any other
    // way leaves shapeRef nil, and the call then holds only the raw pointer.
    if (auto owner = shape.weak_from_this().lock()) c.shapeRef = Ref<Shape2D>(std::const_pointer_cast<Shape2D>(owner));
    calls_.push_back(std::move(c));
}

void RecordingGraphics::drawText(const std::string& text, double x, double y) {
    Call c = call(Op::Text, {x, y});
    c.text = text;
    calls_.push_back(std::move(c));
}

void RecordingGraphics::drawLine(double x1, double y1, double x2, double y2) {
    calls_.push_back(call(Op::Line, {x1, y1, x2, y2}));
}

// The flat coordinate list is stored as given, pairs in argument order.
void RecordingGraphics::drawPolygon(const std::vector<double>& xy) { calls_.push_back(call(Op::Polygon, xy)); }

void RecordingGraphics::fillRect(double x, double y, double w, double h) {
    calls_.push_back(call(Op::FillRect, {x, y, w, h}));
}

// Only the rectangle is recorded; the picture itself is not kept.
void RecordingGraphics::drawPicture(const Picture&, double x, double y, double w, double h) {
    calls_.push_back(call(Op::Picture, {x, y, w, h}));
}

void RecordingGraphics::setPenColor(uint32_t rgb) {
    Call c = call(Op::PenColor);
    c.color = rgb;
    calls_.push_back(std::move(c));
}

void RecordingGraphics::setFont(const std::string& family) {
    Call c = call(Op::Font);
    c.text = family;
    calls_.push_back(std::move(c));
}

void RecordingGraphics::setTextSize(double points) { calls_.push_back(call(Op::TextSize, {points})); }

void RecordingGraphics::setBold(bool bold) {
    Call c = call(Op::Bold);
    c.flag = bold;
    calls_.push_back(std::move(c));
}

// Copies of the matching calls, in the order they were made.
std::vector<RecordingGraphics::Call> RecordingGraphics::callsOf(Op op) const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

// Calls other than drawShape add nothing; each drawShape adds its placed list as recorded at that
// call.
std::vector<RecordingGraphics::Drawn> RecordingGraphics::drawnShapes() const {
    std::vector<Drawn> out;
    for (const auto& c : calls_)
        if (c.op == Op::Shape) out.insert(out.end(), c.placed.begin(), c.placed.end());
    return out;
}

}  // namespace plat

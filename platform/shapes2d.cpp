// The retained 2-D shape model: group operations and figure outlines.
#include "platform/shapes2d.h"

#include "platform/array.h"

namespace plat {

void Group2D::check(int64_t i) const {
    // An empty group reports an upper bound of -1.
    if (i < 0 || i >= count()) throwOutOfBounds(i, count() - 1);
}

void Group2D::append(const Ref<Shape2D>& s) { items_.push_back(s); }

void Group2D::insert(int64_t i, const Ref<Shape2D>& s) {
    // One wider than check: i equal to count() is accepted and appends.
    if (i < 0 || i > count()) throwOutOfBounds(i, count() - 1);
    items_.insert(items_.begin() + i, s);
}

Ref<Shape2D> Group2D::item(int64_t i) const {
    check(i);
    return items_[static_cast<size_t>(i)];
}

void Group2D::remove(int64_t i) {
    check(i);
    items_.erase(items_.begin() + i);
}

void FigureShape::addSegment(double x1, double y1, double x2, double y2) {
    const Point a{static_cast<float>(x1), static_cast<float>(y1)};
    // Comparison is on the float-rounded start, so (0,0)-(10,0) followed by (10,0)-(10,5) yields
    // three points, not four.
    if (points_.empty() || !(points_.back() == a)) points_.push_back(a);
    points_.push_back(Point{static_cast<float>(x2), static_cast<float>(y2)});
}

}  // namespace plat

// The rounded rectangle.
#include "shapes/rect.h"

namespace Shapes {

Rect::Rect(const PointRef& centre, int64_t w, int64_t h) : center(centre) {
    width = static_cast<double>(w);
    height = static_cast<double>(h);
    fillOpacity = 100;
    fillColor = 0xFFFFFF;
    borderOpacity = 100;
    borderColor = 0x000000;
}

// With centre (100, 50) and size 40 × 20, x in [80, 120] and y in [40, 60] hit, edges included.
bool Rect::PointInRect(const PointRef& p) const {
    const double px = p->x, py = p->y, cx = center->x, cy = center->y;
    return cx - width / 2 <= px && px <= cx + width / 2 && cy - height / 2 <= py && py <= cy + height / 2;
}

}  // namespace Shapes

// The fifteen card slots.
#include "shapes/boards/set_of_rects.h"

#include "platform/text.h"

namespace Shapes {

SetOfRects::SetOfRects(const PointRef& p, int64_t n, double w, double h, double, uint32_t c1, uint32_t c2,
                       int64_t border, int64_t fill) {
    Cardinal = n;
    bp0.resize(n - 1);
    Re.resize(n - 1);
    sm.resize(n - 1);
    // Example: P = (60, 50) gives sx = 120 and sy = 101. Slots 0–5 lie at y 50 with x 60, 180, …,
    // 660, slots 6–11 lie at y 151, and slots 12–14 lie at y 252 with x 60, 180 and 300.
    const double sx = 2 * p->x, sy = 2.02 * p->y;
    double y = p->y;
    int64_t slot = 0;
    // Rows of 6, 6 and 3 fill slots 0 to 14, which is why n must be 15.
    for (const int64_t inRow : {6, 6, 3}) {
        double x = p->x;
        for (int64_t k = 0; k < inRow; ++k, ++slot) {
            bp0(slot) = pt(x, y);
            x = x + sx;
        }
        y = y + sy;
    }
    const int64_t wi = plat::truncateToInt(w), hi = plat::truncateToInt(h);
    for (int64_t l = 0; l < n; ++l) {
        // Each frame is built around its slot's centre.
        auto r = plat::makeRef<Rect>(bp0(l), wi, hi);
        r->x = bp0(l)->x;
        r->y = bp0(l)->y;
        r->cornerWidth = 15;
        r->cornerHeight = 15;
        r->borderWidth = 2.5;
        r->borderColor = c1;
        r->borderOpacity = static_cast<double>(border);
        r->scale = 1;
        r->fillColor = c2;
        r->fillOpacity = static_cast<double>(fill);
        Re(l) = r;
        append(r);
    }
}

void SetOfRects::Garnir(const plat::Array<plat::Ref<plat::Group2D>>& g) {
    // Only the twelve table slots are filled here. The three selection slots take one group at a
    // time through the other overload.
    for (int64_t i = 0; i <= 11; ++i) {
        sm(i) = g(i);
        g(i)->x = bp0(i)->x;
        g(i)->y = bp0(i)->y + 10;
    }
}

void SetOfRects::Garnir(const plat::Ref<plat::Group2D>& g, int64_t i) {
    sm(i) = g;
    g->x = bp0(i)->x;
    g->y = bp0(i)->y;
}

int64_t SetOfRects::IdentifierRect(const PointRef& p) const {
    // Selection slots 12 to 14 are never tested, so a point on them gives -1.
    for (int64_t i = 0; i <= 11; ++i)
        if (Re(i)->PointInRect(p)) return i;
    return -1;
}

}  // namespace Shapes

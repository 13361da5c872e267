// The square.
#include "shapes/carre.h"

namespace Shapes {

Carre::Carre(const PointRef& centre, double side) : center(centre), cot(side) {
    // Example: centre (100, 100) and side 40 give an outline between 80 and 120 on both axes.
    const double h = side / 2, cx = centre->x, cy = centre->y;
    addSegment(cx - h, cy + h, cx + h, cy + h);
    addSegment(cx + h, cy + h, cx + h, cy - h);
    addSegment(cx + h, cy - h, cx - h, cy - h);
    borderOpacity = 100;
    borderColor = 0x000000;
}

Carre::Carre(double side) : cot(side) {
    // This square has no centre, so hit-testing it raises the missing-object error.
    addSegment(0, 0, side, 0);
    addSegment(side, 0, side, side);
    addSegment(side, side, 0, side);
    borderOpacity = 100;
    borderColor = 0x000000;
}

bool Carre::MouseInSquare(double x, double y) const {
    const double h = cot / 2, cx = center->x, cy = center->y;
    // The test is a closed interval around the stored centre and cot. With centre (100, 100) and
    // side 40, x = 120 hits and x = 120.5 misses.
    return cx - h <= x && x <= cx + h && cy - h <= y && y <= cy + h;
}

void Carre::paint(plat::Graphics& g, double x, double y) { g.drawShape(*this, x, y); }

void Carre::drawgrille(double x0, double y0, int64_t m, int64_t n, plat::Graphics& g) {
    // i moves along x and j along y. Example: m = 2 and n = 1 draw 3 × 2 = 6 copies.
    for (int64_t i = 0; i <= m; ++i)
        for (int64_t j = 0; j <= n; ++j)
            g.drawShape(*this, x0 + static_cast<double>(i) * cot, y0 + static_cast<double>(j) * cot);
}

void Carre::Damier(double x0, double y0, int64_t m, int64_t n, double e, uint32_t c1, uint32_t c2,
                   plat::Graphics& g) {
    // First pass: outline only, in c1.
    scale = 1;
    fillOpacity = 0;
    borderOpacity = 100;
    borderColor = c1;
    drawgrille(x0, y0, m, n, g);
    fillOpacity = 100;
    borderOpacity = 0;
    // Second pass: filled squares at two-thirds scale, with no outline, shifted by 10·e on both
    // axes. These styles stay set after the call.
    scale = 0.6666666666;
    fillColor = c2;
    for (int64_t i = 0; i <= m; ++i)
        for (int64_t j = 0; j <= n; ++j)
            g.drawShape(*this, 10 * e + x0 + static_cast<double>(i) * cot,
                        10 * e + y0 + static_cast<double>(j) * cot);
}

}  // namespace Shapes

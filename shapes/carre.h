// The square: a cell of the boards, hit-tested against the centre it was built around.
#pragma once
#include <cstdint>

#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/point.h"

namespace Shapes {

class Carre : public plat::FigureShape {
public:
    // Outline in window coordinates around the centre; the shape's own position stays (0, 0).
    Carre(const PointRef& centre, double side);
    // Outline from (0, 0) to (side, side), with no centre.
    explicit Carre(double side);

    PointRef center;
    double cot = 0;

    // Edges included; raises the missing-object error when the square has no centre.
    bool MouseInSquare(double x, double y) const;
    void paint(plat::Graphics& g, double x, double y);
    // Only the hit area follows the new side; the outline keeps its size.
    void update(double v) { cot = v; }
    // (m + 1) x (n + 1) copies, one side apart.
    void drawgrille(double x0, double y0, int64_t m, int64_t n, plat::Graphics& g);
    // The grid in c1, then a smaller filled square in c2 in each cell; the square keeps the
    // styles of the second pass afterwards.
    void Damier(double x0, double y0, int64_t m, int64_t n, double e, uint32_t c1, uint32_t c2,
                plat::Graphics& g);
};

}  // namespace Shapes

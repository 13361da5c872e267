// The arrow head of the cube game and the hexagonal cell of the hexagon puzzle.
#pragma once
#include "platform/graphics.h"
#include "platform/shapes2d.h"

namespace Shapes {

// Its point is the figure's origin; it points along +x, 20 long and 20 wide.
class Tip : public plat::FigureShape {
public:
    Tip();
    // Turned by the angle (radians), its point on (x, y) while its own position is (0, 0).
    void Draw(plat::Graphics& g, double angle, double x, double y);
};

// Around its own position, a vertex straight above and below, vertical left and right sides.
class Hexagone : public plat::FigureShape {
public:
    explicit Hexagone(double r);
    double cot = 0;  // circumradius
    double pi = 0;
};

}  // namespace Shapes

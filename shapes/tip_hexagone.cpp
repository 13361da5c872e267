// The arrow head and the hexagonal cell.
#include "shapes/tip_hexagone.h"

#include <cmath>

namespace Shapes {

Tip::Tip() {
    addSegment(0, 0, -20, -10);
    addSegment(-20, -10, -8, 0);
    addSegment(-8, 0, -20, 10);
    addSegment(-20, 10, 0, 0);
    fillOpacity = 100;
    fillColor = 0xFFFFFF;
    borderOpacity = 100;
    borderColor = 0x000000;
    borderWidth = 1.5;
}

void Tip::Draw(plat::Graphics& g, double angle, double x, double y) {
    rotation = angle;
    g.drawShape(*this, x, y);
}

Hexagone::Hexagone(double r) : cot(r), pi(3.1415926535) {
    // The first vertex's cosine takes pi/6 written out, its sine the computed one.
    double vx[6], vy[6];
    vx[0] = r * std::cos(0.5235987755833333);
    vy[0] = r * std::sin(pi / 6);
    vx[1] = 0;
    vy[1] = r;
    const int ks[4] = {5, 7, 9, 11};
    for (int i = 0; i < 4; ++i) {
        vx[i + 2] = r * std::cos(ks[i] * pi / 6);
        vy[i + 2] = r * std::sin(ks[i] * pi / 6);
    }
    for (int i = 0; i < 5; ++i) addSegment(vx[i], vy[i], vx[i + 1], vy[i + 1]);
    borderOpacity = 100;
    borderColor = 0x000000;
    fillOpacity = 100;
}

}  // namespace Shapes

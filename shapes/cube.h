// The parallelogram and the oblique cube of the cube products game.
#pragma once
#include "platform/shapes2d.h"
#include "shapes/point.h"

namespace Shapes {

// Corner a, edge vectors u and v; the outline is in window coordinates.
class Parallelogramme : public plat::FigureShape {
public:
    Parallelogramme(const PointRef& a, const PointRef& u, const PointRef& v);
    PointRef center;  // a + (u + v) / 2
};

// Vertex o and edges u, v, w. Items: the three edges from the hidden vertex o + w (to o + w + u,
// to o + w + v, to o), then the faces (o, u, v), (o + u, w, v), (o + v, u, w) drawn over them.
class Cube : public plat::Group2D {
public:
    Cube(const PointRef& o, const PointRef& u, const PointRef& v, const PointRef& w);
    PointRef bp;   // o
    PointRef bp1;  // u
    PointRef bp2;  // v
    PointRef bp3;  // w
};

}  // namespace Shapes

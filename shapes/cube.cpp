// The parallelogram and the oblique cube.
#include "shapes/cube.h"

namespace Shapes {

Parallelogramme::Parallelogramme(const PointRef& a, const PointRef& u, const PointRef& v) {
    // Example: a = (0, 0), u = (40, 0) and v = (10, 20) give a centre of (25, 10).
    center = a + (u + v) / 2.0;
    // The vertices run a, a + u, a + u + v, a + v.
    const PointRef s0 = a + u;
    const PointRef s1 = s0 + v;
    const PointRef s2 = s1 - u;
    addSegment(a->x, a->y, s0->x, s0->y);
    addSegment(s0->x, s0->y, s1->x, s1->y);
    addSegment(s1->x, s1->y, s2->x, s2->y);
    borderOpacity = 100;
    borderColor = 0x000000;
}

namespace {

// The line runs from the given point to an absolute end point, with width 1.5 and full opacity.
plat::Ref<plat::LineShape> edge(const PointRef& from, double toX, double toY) {
    auto l = plat::makeRef<plat::LineShape>();
    l->x = from->x;
    l->y = from->y;
    l->x2 = toX;
    l->y2 = toY;
    l->borderWidth = 1.5;
    l->borderOpacity = 100;
    return l;
}

plat::Ref<Parallelogramme> face(const PointRef& a, const PointRef& u, const PointRef& v) {
    auto f = plat::makeRef<Parallelogramme>(a, u, v);
    f->borderWidth = 2;
    f->borderColor = 0x000000;
    f->borderOpacity = 100;
    f->fillColor = 0xFFFFFF;
    // The faces are white at 80 opacity.
    f->fillOpacity = 80;
    return f;
}

}  // namespace

Cube::Cube(const PointRef& o, const PointRef& u, const PointRef& v, const PointRef& w)
    : bp(o), bp1(u), bp2(v), bp3(w) {
    // p is the hidden vertex o + w. Its three edges are appended first so the faces are drawn over
    // them.
    const PointRef p = o + w;
    append(edge(p, p->x + u->x, p->y + u->y));
    append(edge(p, p->x + v->x, p->y + v->y));
    append(edge(p, o->x, o->y));
    // The faces are the front (o, u, v), the side at o + u spanned by w and v, and the face at o +
    // v spanned by u and w.
    append(face(o, u, v));
    append(face(o + u, w, v));
    append(face(o + v, u, w));
    borderWidth = 1.5;
    borderOpacity = 100;
    borderColor = 0x000000;
}

}  // namespace Shapes

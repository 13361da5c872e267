// The disc with its label.
#include "shapes/disque.h"

namespace Shapes {

// Diameter d: a white disc with a black border 1.5 wide, both fully opaque; this form sets no
// centre and no label.
Disque::Disque(double d) : rayon(d) {
    width = height = d;
    fillOpacity = 100;
    fillColor = 0xFFFFFF;
    borderOpacity = 100;
    borderColor = 0x000000;
    borderWidth = 1.5;
}

// The label is a fresh text shape; its own position stays at (0, 0) until its owner sets it.
Disque::Disque(const PointRef& centre, double d) : Disque(d) {
    center = centre;
    stm = plat::makeRef<plat::TextShape>();
    stm->font = "Helvetica";
    stm->size = 30;
    stm->fillColor = 0x000000;
}

void Disque::Paint(plat::Graphics& g, double x, double y) {
    g.drawShape(*this, x, y);
    if (!stm.isNil()) g.drawShape(*stm, 0, 0);
}

// With d = 40 the disc is drawn 20 from its centre, yet a point 30 away still hits.
bool Disque::PointInDisc(const PointRef& p) const { return p->Distance(center) < rayon; }

}  // namespace Shapes

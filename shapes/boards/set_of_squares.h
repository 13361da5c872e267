// A set of labelled squares, each centred on one of the caller's points.
#pragma once
#include <cstdint>
#include <string>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/carre.h"
#include "shapes/point.h"

namespace Shapes {

// Items: every square, then every label (10 pixels below its square's centre, anchored by its
// bottom). The games hit-test the squares one by one.
class SetOfSquares : public plat::Group2D {
public:
    // The fourth argument is not used.
    SetOfSquares(const plat::Array<PointRef>& centres, int64_t n, double side, double, uint32_t c1, uint32_t c2,
                 int64_t border, int64_t fill);

    plat::Array<PointRef> bp0;  // the caller's points themselves
    int64_t Cardinal = 0;
    double cot = 0;
    plat::Array<plat::Ref<Carre>> Qu;
    plat::Array<plat::Ref<plat::TextShape>> snl;

    // Texts only: the labels keep the style they were built with, whatever is passed.
    void Garnir(const plat::Array<int64_t>& tab, double size, uint32_t colour, const std::string& font, bool bold,
                bool italic);
};

}  // namespace Shapes

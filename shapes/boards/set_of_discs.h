// A set of numbered discs, and which number a point designates.
#pragma once
#include <cstdint>
#include <string>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/disque.h"
#include "shapes/point.h"

namespace Shapes {

// Items: the discs only; their labels ("1", "2", ..., 10 pixels below each centre) are drawn by
// the set's user.
class SetOfDiscs : public plat::Group2D {
public:
    // The fourth argument is not used.
    SetOfDiscs(const plat::Array<PointRef>& centres, int64_t n, double ray, double, uint32_t c1, uint32_t c2,
               int64_t border, int64_t fill);

    plat::Array<PointRef> bp0;  // the caller's points, also the discs' centres
    int64_t Cardinal = 0;
    plat::Array<plat::Ref<Disque>> Di;  // Di(i) carries i + 1
    double ray = 0;

    // Accepted and ignored, like the other sets' fill.
    void Garnir(const plat::Array<int64_t>&, double, uint32_t, const std::string&, bool, bool) {}
    // The number written on the disc the point designates, 0 for none. A point on a disc as
    // drawn designates that disc (the one on top where drawn discs overlap); elsewhere the
    // nearest disc whose sensitive zone (within `ray` of its centre) holds the point answers.
    int64_t IdentifierDisque(const PointRef& p) const;
};

}  // namespace Shapes

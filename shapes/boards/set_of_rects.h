// The fifteen card slots: two rows of six for the table, three selection slots beneath.
#pragma once
#include <cstdint>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/point.h"
#include "shapes/rect.h"

namespace Shapes {

// P is the centre of slot 0; the horizontal pitch is 2·P.x and the vertical pitch 2.02·P.y.
// Items: the frames, in slot order; the groups lying on the slots are drawn by the user.
class SetOfRects : public plat::Group2D {
public:
    // n must be 15; w and h are truncated to whole pixels; the fifth argument is not used.
    SetOfRects(const PointRef& p, int64_t n, double w, double h, double, uint32_t c1, uint32_t c2,
               int64_t border, int64_t fill);

    plat::Array<PointRef> bp0;  // slot centres
    int64_t Cardinal = 0;
    double h0 = 0;
    plat::Array<plat::Ref<Rect>> Re;
    plat::Array<plat::Ref<plat::Group2D>> sm;  // what lies on each slot, nil for nothing
    double w0 = 0;

    // g(0..11) on the table slots, each 10 pixels below its slot's centre.
    void Garnir(const plat::Array<plat::Ref<plat::Group2D>>& g);
    // g on slot i, at the slot's centre.
    void Garnir(const plat::Ref<plat::Group2D>& g, int64_t i);
    // The first table slot (0 to 11) whose frame holds the point, bounds included; -1 for none.
    int64_t IdentifierRect(const PointRef& p) const;
};

}  // namespace Shapes

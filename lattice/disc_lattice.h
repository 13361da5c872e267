// The lattice's node group: one disc and one label per node, centred on the working area.
#pragma once
#include <cstdint>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/disque.h"
#include "shapes/point.h"
#include "shapes/rect.h"

namespace Shapes {

// Items 0..N-1 are the node shapes (a disc, or the framed number that took its place), items
// N..2N-1 the labels, both in item order: i then j on two axes; k, then i, then j on three.
// The item count never changes once built, so each node keeps its index.
class DiscLattice : public plat::Group2D {
public:
    // c1, c2, border and fill are accepted and not applied: the discs keep their own black
    // border and white fill, which is what the lattice passes anyway.
    DiscLattice(const PointRef& bp0, const PointRef& bde, int64_t ndim, const plat::Array<int64_t>& tdim,
                int64_t Card, double ray, double sc, uint32_t c1, uint32_t c2, int64_t border, int64_t fill);

    plat::Array3<PointRef> Bu;  // node centres, in window pixels
    int64_t Card = 0;
    plat::Array3<plat::Ref<Disque>> Di;
    int64_t ndim = 0;
    double ray = 0;
    double sc = 0;
    plat::Array3<plat::Ref<plat::TextShape>> snl;
    plat::Array<int64_t> tdim;

    // Puts a disc that Substitute took out back in its place; a disc still in the group stays.
    void Replace(const plat::Ref<Disque>& disc);
    // Puts rect in the disc's place and records that place in the disc's Rang; a disc already
    // out of the group leaves everything as it is.
    void Substitute(const plat::Ref<Disque>& disc, const plat::Ref<Rect>& rect);

private:
    int64_t indexOf(const plat::Ref<Disque>& disc) const;
    template <class F>
    void forEachNode(int64_t e1, int64_t e2, int64_t e3, F f) const;
};

}  // namespace Shapes

// The lattice's edges: one line shape per whole line of nodes, coloured by the prime of its axis.
#pragma once
#include <cstdint>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/point.h"

namespace Shapes {

class SetOfLines : public plat::Group2D {
public:
    static constexpr uint32_t Yellow = 0xFFFF00;
    static constexpr uint32_t Red = 0xFF0000;
    static constexpr uint32_t Black = 0x000000;

    // counts holds one entry per axis: how many edges run along it, in edge-list order.
    SetOfLines(const plat::Array<plat::Ref<BiBPoint>>& edges, const plat::Array<int64_t>& counts, int64_t ndim);

    // The colour of edge p; with one axis its single line is yellow.
    static uint32_t colourOf(int64_t p, const plat::Array<int64_t>& counts, int64_t ndim);
};

}  // namespace Shapes

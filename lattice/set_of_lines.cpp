// The lattice's edges.
#include "lattice/set_of_lines.h"

namespace Shapes {

// Edges are listed axis by axis, so p's range picks the axis. Example: with ndim 3 and counts
// (2,3,4), edges 0..7 are yellow, 8..19 red and the rest black.
uint32_t SetOfLines::colourOf(int64_t p, const plat::Array<int64_t>& counts, int64_t ndim) {
    switch (ndim) {
    case 1:
        return Yellow;
    case 2:
        // With two axes, the first counts(0) edges are yellow and the rest red.
        return p < counts(0) ? Yellow : Red;
    default:
        // The first two axes each repeat once per step along the third.
        if (p < counts(0) * counts(2)) return Yellow;
        if (p < (counts(0) + counts(1)) * counts(2)) return Red;
        return Black;
    }
}

SetOfLines::SetOfLines(const plat::Array<plat::Ref<BiBPoint>>& edges, const plat::Array<int64_t>& counts,
                       int64_t ndim) {
    if (ndim < 1 || ndim > 3) return;
    // Lines are appended in edge order, so item p is edge p and its colour follows from counts.
    for (int64_t p = 0; p < edges.count(); ++p) {
        const auto& e = edges(p);
        auto line = plat::makeRef<plat::LineShape>();
        line->x = e->First->x;
        line->y = e->First->y;
        line->x2 = e->Second->x;
        line->y2 = e->Second->y;
        line->borderWidth = 1.5;
        line->borderColor = colourOf(p, counts, ndim);
        append(line);
    }
}

}  // namespace Shapes

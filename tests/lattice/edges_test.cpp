// The lattice's edges: one segment per whole line of nodes, coloured by axis.
#include "tests/lattice/lattice_fixture.h"

using namespace latticetest;
using Shapes::SetOfLines;

namespace {

// The two end points of one edge, copied from its LineShape.
struct Seg {
    double x1, y1, x2, y2;
};

// Reads the edges of Aretes in item order, casting each item to LineShape.
std::vector<Seg> segments(const Shapes::Treillis& t) {
    std::vector<Seg> out;
    for (int64_t p = 0; p < t.Aretes->count(); ++p) {
        auto l = plat::cast<plat::LineShape>(t.Aretes->item(p));
        out.push_back({l->x, l->y, l->x2, l->y2});
    }
    return out;
}

// Whether the point lies on the segment, ends included.
bool onSegment(const Seg& s, const Shapes::PointRef& p) {
    // A near-zero cross product means the point is collinear with the segment. The tolerance grows
    // with the segment length, so rounding on long edges does not reject points that lie on them.
    const double cross = (s.x2 - s.x1) * (p->y - s.y1) - (s.y2 - s.y1) * (p->x - s.x1);
    const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (std::abs(cross) > 1e-6 * std::max(1.0, len)) return false;
    // The dot product against the direction lies between 0 and len² exactly when the projection
    // falls between the ends.
    const double dot = (p->x - s.x1) * (s.x2 - s.x1) + (p->y - s.y1) * (s.y2 - s.y1);
    return dot >= -1e-6 && dot <= len * len + 1e-6;
}

}  // namespace

using EdgesTest = LatticeTest;

TEST_F(EdgesTest, CountsAndColoursByAxis) {
    const uint32_t Y = SetOfLines::Yellow, R = SetOfLines::Red, B = SetOfLines::Black;
    struct Case {
        int64_t v;
        std::vector<uint32_t> colours;
    };
    // The expected colours are listed in item order: 27 has one line, 12 has five and 60 has
    // sixteen.
    const Case cases[] = {
        {27, {Y}},                   // one prime: a single yellow line
        {12, {Y, Y, Y, R, R}},       // exponents 2, 1
        {60, {Y, Y, Y, Y, Y, Y, R, R, R, R, B, B, B, B, B, B}},  // 2, 1, 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        auto t = laidOut(c.v);
        ASSERT_EQ(t->Aretes->count(), static_cast<int64_t>(c.colours.size()));
        for (int64_t p = 0; p < t->Aretes->count(); ++p) {
            auto l = plat::cast<plat::LineShape>(t->Aretes->item(p));
            EXPECT_EQ(l->borderColor, c.colours[static_cast<size_t>(p)]) << p;
            EXPECT_EQ(l->borderWidth, 1.5);
        }
    }
}

// Every segment runs from a node with exponent 0 on its axis to the one with the full exponent,
// and the segments together pass through every pair of neighbouring divisors.
TEST_F(EdgesTest, SegmentsJoinEveryPairOfNeighbouringDivisors) {
    // Numbers with one prime factor (27, 32) and with two or three prime factors.
    for (int64_t v : {27LL, 12LL, 60LL, 2250LL, 720LL, 32LL}) {
        SCOPED_TRACE(v);
        auto t = laidOut(v);
        const auto segs = segments(*t);
        const auto nodes = nodesOf(*t);
        for (const auto& a : nodes)
            for (int64_t axis = 0; axis < t->ndim; ++axis) {
                Node b = a;
                (axis == 0 ? b.i : axis == 1 ? b.j : b.k) += 1;
                // b is a's neighbour one step up the axis. A step past that axis's exponent leaves
                // the lattice and is skipped.
                if (b.i > t->tdim(0) || b.j > t->tdim(1) || b.k > t->tdim(2)) continue;
                const auto pa = centreOf(*t, a), pb = centreOf(*t, b);
                // Some edge must pass through both centres, so one long segment may cover several
                // neighbouring pairs.
                const bool joined = std::any_of(segs.begin(), segs.end(), [&](const Seg& s) {
                    return onSegment(s, pa) && onSegment(s, pb);
                });
                EXPECT_TRUE(joined) << a.i << a.j << a.k << " -> " << b.i << b.j << b.k;
            }
        // No segment is stray: each passes through at least two node centres.
        for (const auto& s : segs) {
            int64_t through = 0;
            for (const auto& n : nodes) through += onSegment(s, centreOf(*t, n)) ? 1 : 0;
            EXPECT_GE(through, 2);
        }
    }
}

TEST_F(EdgesTest, LayingOutAgainReplacesTheEdges) {
    auto t = laidOut(60);
    auto first = t->Aretes;
    // layout takes the height first, as laidOut calls it, so this is 500 high by 900 wide.
    t->layout(500, 900);
    // A new Aretes object replaces the old one. It still holds 16 edges, and the 12 divisors of 60
    // still give 24 node items.
    EXPECT_NE(t->Aretes.get(), first.get());
    EXPECT_EQ(t->Aretes->count(), 16);
    EXPECT_EQ(t->Noeuds->count(), 24);
}

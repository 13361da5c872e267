// The lattice's construction, reordering of the primes, divisors, node-state reset and steps.
#include <algorithm>
#include <limits>

#include "platform/message_box.h"
#include "tests/lattice/lattice_fixture.h"

using namespace latticetest;
using Shapes::Treillis;

namespace {

std::vector<int64_t> values(const plat::Array<int64_t>& a) { return {a.begin(), a.end()}; }

}  // namespace

using TreillisModel = LatticeTest;

TEST_F(TreillisModel, ReordersThePrimesSoTheFirstHasALargestExponent) {
    struct Case {
        int64_t v;
        std::vector<int64_t> fact, expo, tdim;
        int64_t cardinal;
    };
    const Case cases[] = {
        {12, {2, 3}, {2, 1}, {2, 1, 0}, 6},                   // no exchange
        {18, {3, 2}, {2, 1}, {2, 1, 0}, 6},                   // 2 * 3^2: exchanged
        {2250, {5, 2, 3}, {3, 1, 2}, {3, 1, 2}, 24},          // 1,2,3: both steps act
        {2 * 2 * 27 * 5, {3, 2, 5}, {3, 2, 1}, {3, 2, 1}, 24},  // 2,3,1: step (a) only
        {4 * 9 * 5, {2, 3, 5}, {2, 2, 1}, {2, 2, 1}, 18},     // equal exponents never move
        {32, {2}, {5}, {5, 0, 0}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        auto n = factorised(c.v);
        Treillis t(n);
        EXPECT_EQ(t.Cible.get(), n.get());
        EXPECT_EQ(values(n->fact), c.fact);
        EXPECT_EQ(values(n->expo), c.expo);
        EXPECT_EQ(values(t.tdim), c.tdim);
        EXPECT_EQ(t.Cardinal, c.cardinal);
        EXPECT_EQ(t.ndim, static_cast<int64_t>(c.fact.size()));
        EXPECT_EQ(t.CalculerDiviseur(t.tdim(0), t.tdim(1), t.tdim(2)), c.v);
    }
}

TEST_F(TreillisModel, DivisorOfNamedNodes) {
    struct Case {
        int64_t v, i, j, k, d;
    };
    const Case cases[] = {
        {12, 2, 1, 0, 12}, {12, 1, 0, 0, 2}, {12, 0, 1, 0, 3}, {18, 2, 0, 0, 9}, {18, 1, 1, 0, 6},
        {2250, 3, 1, 2, 2250}, {12, 0, 0, 0, 1}, {32, 0, 0, 0, 1}, {2250, 0, 0, 0, 1},
        {32, 3, 4, 4, 8},  // coordinates beyond the axes are ignored
        {12, 2, 1, 7, 12},
        {12, 3, 0, 0, 8},  // coordinates are not compared with the exponents
        {12, -1, 1, 0, 0},  // a negative exponent is a fraction below 1, truncated to 0
        // Beyond 64 bits: the truncation rule's -2^63, never a wrapped value.
        {12, 64, 0, 0, std::numeric_limits<int64_t>::min()},
        {2250, 30, 30, 30, std::numeric_limits<int64_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " (" << c.i << "," << c.j << "," << c.k << ")");
        Treillis t(factorised(c.v));
        EXPECT_EQ(t.CalculerDiviseur(c.i, c.j, c.k), c.d);
    }
}

// Every number of one to three primes up to 3000: the nodes are exactly its divisors, once each.
TEST_F(TreillisModel, NodesAreExactlyTheDivisors) {
    int64_t checked = 0;
    for (int64_t v = 2; v <= 3000; ++v) {
        auto n = factorised(v);
        if (n->nfact > 3) continue;
        Treillis t(n);
        std::multiset<int64_t> got;
        for (const auto& node : nodesOf(t)) got.insert(t.CalculerDiviseur(node.i, node.j, node.k));
        ASSERT_EQ(got, divisorsOf(v)) << v;
        ASSERT_EQ(t.Cardinal, static_cast<int64_t>(got.size())) << v;
        ASSERT_EQ(t.tdim(0), *std::max_element(n->expo.begin(), n->expo.end())) << v;
        ++checked;
    }
    EXPECT_GT(checked, 2800);
}

// Large factors and exponents stay exact where a double would not.
TEST_F(TreillisModel, DivisorsOfLargeNumbersAreExact) {
    const int64_t big = 3486784401LL * 1162261467LL;  // 3^20 * 3^19 = 3^39
    Treillis t(factorised(big));
    EXPECT_EQ(t.tdim(0), 39);
    EXPECT_EQ(t.CalculerDiviseur(39, 0, 0), big);
    EXPECT_EQ(t.CalculerDiviseur(38, 0, 0), big / 3);
}

TEST_F(TreillisModel, WithoutUsablePrimesTheLatticeHasNoAxes) {
    for (int64_t v : {1LL, 0LL, 2LL * 3 * 5 * 7}) {
        SCOPED_TRACE(v);
        Treillis t(factorised(v));
        EXPECT_EQ(t.ndim, 0);
        EXPECT_TRUE(t.tdim.empty());
        EXPECT_EQ(t.Cardinal, 0);
        EXPECT_EQ(t.CalculerDiviseur(0, 0, 0), 0);
        t.layout(700, 1200);
        EXPECT_EQ(t.bp0->x, 0);
        EXPECT_EQ(t.bp0->y, 0);
        EXPECT_EQ(t.Noeuds->count(), 0);
        EXPECT_EQ(t.Aretes->count(), 0);
        // The node operations have nothing to act on.
        t.Effacer();
        t.Remplir();
        t.Occupertout();
        EXPECT_FALSE(t.IdentifierNoeud(Shapes::pt(600, 350)));
    }
}

TEST_F(TreillisModel, StepsOfTheLayout) {
    struct Case {
        int64_t v, h, w;
        double dx, dy, bx, by;
    };
    const Case cases[] = {
        {32, 600, 1400, 200, 200, 0, 0},         // 2^5: width / 7, height / 3
        {12, 700, 1200, 300, 700.0 / 3, 0, 0},   // exponents 2, 1
        {4 * 3 * 5, 700, 1200, 240, 175, 112.488, 134.057},  // 2, 1, 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        Treillis t(factorised(c.v));
        t.layout(c.h, c.w);
        EXPECT_DOUBLE_EQ(t.bp0->x, c.dx);
        EXPECT_DOUBLE_EQ(t.bp0->y, c.dy);
        EXPECT_NEAR(t.bde->x, c.bx, 1e-3);
        EXPECT_NEAR(t.bde->y, c.by, 1e-3);
    }
}

TEST_F(TreillisModel, InitClearsTheNodeStateForTheLargestExponent) {
    Treillis t(factorised(2250));  // exponents 3, 1, 2
    t.Busy(1, 1, 1) = true;
    t.drapfin = true;
    t.nbusy = 9;
    for (int round = 0; round < 2; ++round) {
        t.Init();
        EXPECT_EQ(t.expmax, 3);
        EXPECT_EQ(t.Busy.ubound(1), 3);
        EXPECT_EQ(t.Busy.ubound(2), 3);
        EXPECT_EQ(t.Busy.ubound(3), 3);
        EXPECT_EQ(t.col.ubound(3), 3);
        for (int64_t i = 0; i <= 3; ++i)
            for (int64_t j = 0; j <= 3; ++j)
                for (int64_t k = 0; k <= 3; ++k) {
                    ASSERT_FALSE(t.Busy(i, j, k));
                    ASSERT_EQ(t.col(i, j, k), 0xFFFFFFu);
                }
        EXPECT_EQ(t.nbusy, 1);
        EXPECT_FALSE(t.drapfin);
        t.Occupertout();  // a finished game, then a second Init
        EXPECT_TRUE(t.drapfin);
    }
}

// A new lattice's tables cover 0..5 on each axis, and more where an exponent needs it, so every
// node of a number such as 960 = 2^6 * 3 * 5 has its flag, colour, disc and label.
TEST_F(TreillisModel, TablesCoverExponentsAboveFive) {
    plat::BoxScript boxes;
    {
        Treillis t(factorised(12));
        EXPECT_EQ(t.Busy.ubound(1), 5);
        EXPECT_EQ(t.col.ubound(3), 5);
    }
    auto t = laidOut(960);
    EXPECT_EQ(values(t->tdim), (std::vector<int64_t>{6, 1, 1}));
    EXPECT_EQ(t->Busy.ubound(1), 6);
    EXPECT_EQ(t->Noeuds->count(), 2 * 28);
    t->Occupertout();
    t->Remplir();
    std::multiset<int64_t> shown;
    for (const auto& n : nodesOf(*t)) {
        ASSERT_FALSE(showsDisc(*t, n));
        shown.insert(std::stoll(labelOf(*t, n)));
    }
    EXPECT_EQ(shown, divisorsOf(960));
    EXPECT_EQ(boxes.count(), 0u);
}

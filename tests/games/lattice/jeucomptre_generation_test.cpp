// The lattice game's options and the draw of the hidden number.
#include <map>

#include "tests/games/lattice/jeucomptre_fixture.h"

using namespace comptretest;

namespace {

// Trial division, independent of the number type: prime -> exponent.
std::map<int64_t, int64_t> primeFactors(int64_t v) {
    std::map<int64_t, int64_t> out;
    for (int64_t p = 2; p * p <= v; ++p)
        while (v % p == 0) {
            out[p] += 1;
            v /= p;
        }
    if (v > 1) out[v] += 1;
    return out;
}

}  // namespace

using CompTreGeneration = CompTreTest;

TEST_F(CompTreGeneration, OptionValues) {
    struct Case {
        int64_t stored, used, nfac, nexp, pmax;
    };
    const Case cases[] = {
        {-1, 3, 1, 5, 97}, {0, 3, 1, 5, 97}, {3, 3, 1, 5, 97}, {4, 4, 2, 5, 97}, {5, 5, 3, 4, 43},
        {6, 3, 1, 5, 97},  // a value no size item of this game gives is raised to 3 as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto g = start(c.stored);
        EXPECT_EQ(App().Taille, c.used);
        EXPECT_EQ(g->taille, c.used);
        EXPECT_EQ(checkedSize(), c.used - 3);
        EXPECT_EQ(g->nfac, c.nfac);
        EXPECT_EQ(g->nexp, c.nexp);
        EXPECT_EQ(g->pmax, c.pmax);
    }
}

// Many puzzles of each size, checked against a factorisation of their own.
TEST_F(CompTreGeneration, EveryDrawnNumberKeepsTheRules) {
    for (int64_t size : {3, 4, 5}) {
        std::set<int64_t> seen;
        for (uint64_t seed = 1; seed <= 150; ++seed) {
            App().r = plat::makeRef<plat::Random>(seed * 977 + static_cast<uint64_t>(size));
            auto g = start(size);
            const int64_t x = g->cible->Val;
            SCOPED_TRACE(testing::Message() << "size " << size << " x " << x);
            ASSERT_GE(x, 2);
            ASSERT_LE(x, 9999);
            const auto f = primeFactors(x);
            ASSERT_EQ(static_cast<int64_t>(f.size()), size - 2);
            int64_t sum = 0;
            for (const auto& [p, e] : f) {
                ASSERT_LE(p, g->pmax);
                ASSERT_GE(e, 1);
                ASSERT_LE(e, g->nexp);
                sum += e;
            }
            if (size == 3) {
                ASSERT_GE(sum, 2);  // never a prime
            }
            if (size == 5) {
                ASSERT_LE(sum, 6);
            }
            ASSERT_EQ(g->T->Cardinal, static_cast<int64_t>(divisorsOf(x).size()));
            // The number lists its primes in the lattice's axis order.
            ASSERT_EQ(g->T->CalculerDiviseur(g->T->tdim(0), g->T->tdim(1), g->T->tdim(2)), x);
            ASSERT_LE(g->T->tdim(0), 5);
            seen.insert(x);
        }
        EXPECT_GT(seen.size(), 20u) << size;
    }
}

TEST_F(CompTreGeneration, ScriptedDraws) {
    struct Case {
        const char* what;
        int64_t size;
        std::deque<double> draws;
        int64_t x;
    };
    const Case cases[] = {
        {"one prime: exponent 1 is drawn again, 4 is not prime", 3, {1, 3, 4, 7}, 343},
        {"two equal primes: drawn again with the same exponents", 4, {2, 1, 3, 3, 2, 3}, 12},
        {"too large: the primes are drawn again", 4, {5, 5, 97, 89, 2, 3}, 7776},
        {"exponents adding to 7 are drawn again", 5, {3, 2, 2, 1, 1, 1, 43, 41, 37, 2, 3, 5}, 30},
        {"a repeat among three primes", 5, {1, 2, 1, 5, 3, 5, 5, 3, 7}, 5 * 9 * 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = start(c.size, c.draws);
        EXPECT_EQ(App().r->scriptLeft(), 0u);
        EXPECT_EQ(g->cible->Val, c.x);
    }
}

// The lattice is built from the game's own number, reordered in place.
TEST_F(CompTreGeneration, TheLatticeSharesTheNumber) {
    auto g = start(4, {1, 2, 2, 3});  // 2 * 9 = 18
    EXPECT_EQ(g->T->Cible.get(), g->cible.get());
    EXPECT_EQ(g->cible->fact(0), 3);
    EXPECT_EQ(g->cible->expo(0), 2);
    EXPECT_EQ(g->T->CalculerDiviseur(2, 0, 0), 9);
}

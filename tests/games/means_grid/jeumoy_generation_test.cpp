// Tests for the means puzzle's generation: worked figures, options, exact solutions, hidden-cell choice.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "jeumoy_fixture.h"

namespace {

using meanstest::MoyTest;

// The crosses (centre, then its four neighbours) and boundary orders, written out afresh.
const std::vector<std::vector<int64_t>> kCroix3 = {{2, 0, 1, 3, 4}};
// Each row is one cross of the large figure: its centre cell first, then the four cells whose mean
// it must be.
const std::vector<std::vector<int64_t>> kCroix4 = {
    {3, 0, 2, 4, 7}, {4, 1, 3, 5, 8}, {7, 3, 6, 8, 10}, {8, 4, 7, 9, 11}};
// Draw m is placed in cell kBord3[m]: with draws 1, 2, 3, 4 at level 3 (times 4), cells 0, 3, 4
// and 1 get 4, 8, 12 and 16 before halving.
const std::vector<int64_t> kBord3 = {0, 3, 4, 1};
const std::vector<int64_t> kBord4 = {0, 1, 5, 9, 11, 10, 6, 2};

// Every cell's solved value as fraction text, in cell order.
std::vector<std::string> solution(const Jeux::JeuMoy& g) {
    std::vector<std::string> s;
    for (int64_t i = 0; i < g.ncases; ++i) s.push_back(g.resu(i)->ToStringFrac());
    return s;
}

TEST_F(MoyTest, WorkedFigures) {
    struct Case {
        int64_t size, level;
        std::deque<double> draws;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {3, 4, {1, 2, 0, 0, 2}, {"1", "0", "3/4", "2", "0"}},
        {3, 5, {1, 0, 0, 0, 2}, {"3", "0", "3/4", "0", "0"}},
        // 4, 8, 12, 16 around 10, all halved.
        {3, 3, {1, 2, 3, 4, 2}, {"2", "8", "5", "4", "6"}},
        {4, 4, {1, 0, 0, 0, 0, 0, 0, 0, 3, 4, 7, 8},
         {"1", "0", "0", "7/24", "1/12", "0", "0", "1/12", "1/24", "0", "0", "0"}},
        {4, 5, {1, 0, 0, 0, 0, 0, 0, 0, 3, 4, 7, 8},
         {"3", "0", "0", "7/8", "1/4", "0", "0", "1/4", "1/8", "0", "0", "0"}},
        {4, 3, {1, 1, 1, 1, 1, 1, 1, 1, 3, 4, 7, 8}, std::vector<std::string>(12, "1")},
        {4, 3, {-1, -1, -1, -1, -1, -1, -1, -1, 3, 4, 7, 8}, std::vector<std::string>(12, "-1")},
        {4, 3, {0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 7, 8}, std::vector<std::string>(12, "0")},
        {3, 5, {0, 0, 0, 0, 0}, std::vector<std::string>(5, "0")},
        // Boundary values placed clockwise from the top left.
        {4, 4, {1, 2, 3, 4, 5, -1, -2, -3, 3, 4, 7, 8},
         {"1", "2", "-3", "-1/24", "23/12", "3", "-2", "-1/12", "65/24", "4", "-1", "5"}},
    };
    for (const auto& c : cases) {
        auto g = start(c.size, c.level, c.draws);
        EXPECT_EQ(solution(*g), c.cells) << "size " << c.size << " level " << c.level;
        // No draw is left over: generation took exactly the scripted boundary values and
        // hidden-cell draws.
        EXPECT_EQ(App().r->scriptLeft(), 0u);
    }
}

// Size -1 and size 5 become 3, and levels 0 and 2 become 3; the resulting values are stored back
// in the options and marked in the size and level menus.
TEST_F(MoyTest, OptionsAreRaisedToAFigureAndStoredBack) {
    struct Case {
        int64_t tailleIn, niveauIn, taille, niveau, ncases;
    };
    for (const Case& c : {Case{-1, 0, 3, 3, 5}, Case{5, 5, 3, 5, 5}, Case{4, 4, 4, 4, 12}, Case{3, 2, 3, 3, 5},
                          Case{4, 5, 4, 5, 12}}) {
        auto g = start(c.tailleIn, c.niveauIn);
        EXPECT_EQ(std::make_tuple(g->taille, App().Taille, g->Niveau, App().niveau, g->ncases),
                  std::make_tuple(c.taille, c.taille, c.niveau, c.niveau, c.ncases));
        // ndata counts the boundary cells: 4 for the five-cell figure and 8 for the twelve-cell
        // one.
        EXPECT_EQ(g->ndata, c.ncases == 5 ? 4 : 8);
        EXPECT_EQ(marks({Menus::tai1, Menus::tai2}), (std::vector<bool>{c.taille == 3, c.taille == 4}));
        EXPECT_EQ(marks({Menus::Niv1, Menus::Niv2, Menus::Niv3}),
                  (std::vector<bool>{c.niveau == 3, c.niveau == 4, c.niveau == 5}));
        EXPECT_EQ(g->resu.count(), c.ncases);
        EXPECT_EQ(g->repo.count(), c.ncases);
    }
}

// 24 times the fraction, which must be whole for every value these puzzles make.
int64_t fois24(const Arith::Fraction& f) {
    EXPECT_NE(f.Den, 0);
    // Every denominator the test allows divides 24, so scaling by 24 turns the cross relations
    // into integer ones.
    EXPECT_EQ(24 * f.Num % f.Den, 0) << f.Num << "/" << f.Den;
    return 24 * f.Num / f.Den;
}

TEST_F(MoyTest, ManySeedsGiveExactSolutionsOfTheMeanRelations) {
    for (int64_t size : {3, 4})
        for (int64_t level : {3, 4, 5})
            for (uint64_t seed = 1; seed <= 150; ++seed) {
                // A fresh generator per seed replaces scripted draws: seeds 1 to 150 for each of
                // six size and level pairs, 900 puzzles.
                App().r = plat::makeRef<plat::Random>(seed);
                auto g = start(size, level);
                const auto& bord = size == 3 ? kBord3 : kBord4;
                const auto& croix = size == 3 ? kCroix3 : kCroix4;
                // mult is the level's multiplier on raw draws: at level 3 times 4 or 24, at level
                // 4 unchanged, at level 5 times 3.
                const int64_t mult = level == 3 ? (size == 3 ? 4 : 24) : level == 4 ? 1 : 3;
                const int64_t hi = size == 3 ? 15 : 5;
                std::vector<int64_t> v(static_cast<size_t>(g->ncases));
                for (int64_t i = 0; i < g->ncases; ++i) v[static_cast<size_t>(i)] = fois24(*g->resu(i));
                for (const auto& c : croix) {
                    ASSERT_EQ(4 * v[c[0]], v[c[1]] + v[c[2]] + v[c[3]] + v[c[4]]) << "seed " << seed;
                }
                // Boundary cells hold the drawn values, divided at "Entiers" by one positive factor
                // that leaves the values no common divisor.
                int64_t common = 0;
                for (int64_t x : v) common = std::gcd(common, x);
                if (level == 3) {
                    // At level 3 the cells are whole and share no divisor above 1, so their
                    // 24-fold values have gcd 24, or 0 when every cell is 0.
                    EXPECT_TRUE(common == 24 || common == 0) << "seed " << seed;
                }
                // factor stays unknown (0) at level 3 until a nonzero boundary cell fixes it; at
                // other levels each cell must equal its data. Example: draws 1, 2, 3, 4 at level 3
                // give data 4, 8, 12, 16 and cells 2, 4, 6, 8, so factor 2.
                int64_t factor = level == 3 ? 0 : 1;
                for (size_t m = 0; m < bord.size(); ++m) {
                    const int64_t d = g->data(static_cast<int64_t>(m));
                    ASSERT_EQ(d % mult, 0);
                    ASSERT_TRUE(d >= -5 * mult && d <= hi * mult);
                    const auto& cell = *g->resu(bord[m]);
                    ASSERT_EQ(cell.Den, 1);
                    if (factor == 0 && cell.Num != 0) factor = d / cell.Num;
                    if (factor != 0) {
                        ASSERT_EQ(cell.Num * factor, d);
                    } else {
                        ASSERT_EQ(d, 0);
                    }
                }
                EXPECT_GE(factor, 0);
                for (int64_t i = 0; i < g->ncases; ++i) {
                    const int64_t den = g->resu(i)->Den;
                    // The largest denominator each level and size may produce; every cell's
                    // denominator must divide it.
                    const int64_t most = level == 3 ? 1 : level == 4 ? (size == 3 ? 4 : 24) : (size == 3 ? 4 : 8);
                    ASSERT_EQ(most % den, 0);
                }
                // Hidden cells: one or four; no cross is all given; answers start given or empty.
                int64_t hidden = 0;
                for (int64_t i = 0; i < g->ncases; ++i) {
                    if (!g->utilise(i)) ++hidden;
                    const auto& r = *g->repo(i);
                    if (g->utilise(i)) {
                        ASSERT_EQ(std::make_pair(r.Num, r.Den), std::make_pair(g->resu(i)->Num, g->resu(i)->Den));
                    } else {
                        ASSERT_EQ(r.Den, 0);
                    }
                }
                ASSERT_EQ(hidden, size == 3 ? 1 : 4);
                for (const auto& c : croix) {
                    bool allGiven = true;
                    for (int64_t k : c) allGiven = allGiven && g->utilise(k);
                    // The small figure's one cross holds all five cells, so its single hidden cell
                    // always breaks it; only the large figure needs this check.
                    ASSERT_FALSE(allGiven && size == 4);
                }
            }
}

TEST_F(MoyTest, HiddenCellChoicesOfTheLargeFigure) {
    auto g = start(4, 4);
    auto choose = [&](std::vector<int64_t> hidden) {
        for (int64_t i = 0; i <= 11; ++i) g->utilise(i) = true;
        for (int64_t h : hidden) g->utilise(h) = false;
        return g->verifiergrille();
    };
    EXPECT_TRUE(choose({3, 4, 7, 8}));
    EXPECT_TRUE(choose({0, 1, 10, 11}));
    EXPECT_FALSE(choose({0, 2, 5, 9}));  // cross 7 all given
    EXPECT_TRUE(choose({0, 1, 2, 7}));
    int64_t refused = 0, all = 0;
    for (int64_t a = 0; a <= 11; ++a)
        for (int64_t b = a + 1; b <= 11; ++b)
            for (int64_t c = b + 1; c <= 11; ++c)
                for (int64_t d = c + 1; d <= 11; ++d) {
                    ++all;
                    if (!choose({a, b, c, d})) ++refused;
                }
    EXPECT_EQ(all, 495);
    // 134 is exactly the number of choices that leave some cross all given: each cross misses 35
    // choices from the other seven cells, and each of the six pairs of crosses covers eight cells,
    // so one choice is counted twice: 4 × 35 − 6 = 134.
    EXPECT_EQ(refused, 134);
}

TEST_F(MoyTest, ARefusedChoiceStartsTheWholeGenerationAgain) {
    // First round: values 1, 0, ..., hidden 0, 2, 5, 9 (refused); second: values 2, 0, ..., and a
    // slot drawn twice (3) before hidden 3, 4, 7, 8.
    auto g = start(4, 4, {1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 5, 9, 2, 0, 0, 0, 0, 0, 0, 0, 3, 3, 4, 7, 8});
    // All 25 draws are used: the refused round consumed its twelve, and the repeated 3 is drawn
    // again rather than kept.
    EXPECT_EQ(App().r->scriptLeft(), 0u);
    EXPECT_EQ(g->data(0), 2);
    for (int64_t i = 0; i <= 11; ++i) EXPECT_EQ(g->utilise(i), i != 3 && i != 4 && i != 7 && i != 8) << i;
    // 7/12 is twice the 7/24 that boundary value 1 gives in WorkedFigures, so the solution comes
    // from the second round's values.
    EXPECT_EQ(g->resu(3)->ToStringFrac(), "7/12");

    // The small figure may hide any cell, the centre included.
    for (int64_t h = 0; h <= 4; ++h) {
        // The fifth draw names the hidden cell, 0 to 4.
        auto s = start(3, 4, {1, 2, 3, 4, double(h)});
        for (int64_t i = 0; i <= 4; ++i) EXPECT_EQ(s->utilise(i), i != h);
    }
}

}  // namespace

// The decoding puzzle's options, generation order and results, scripted and over many seeds.
#include <set>

#include "tests/games/decoding/jeudeco_fixture.h"

using Jeux::JeuDeco;
using namespace decotest;

namespace {

using Grid = std::vector<std::vector<int64_t>>;

// Copies the taille x taille letter grid row by row, so a failed comparison prints the whole
// board.
Grid gridOf(const JeuDeco& g) {
    Grid out;
    for (int64_t i = 0; i < g.taille; ++i) {
        out.emplace_back();
        for (int64_t j = 0; j < g.taille; ++j) out.back().push_back(g.cases(i, j));
    }
    return out;
}

// The first count entries of a; a must hold at least that many.
std::vector<int64_t> firstOf(const plat::Array<int64_t>& a, int64_t count) {
    return std::vector<int64_t>(a.begin(), a.begin() + count);
}

}  // namespace

using DecoOptions = DecoTest;

TEST_F(DecoOptions, UnsetOrUnfitValuesAreRaisedToThreeAndStoredBack) {
    struct Case { int64_t taille, niveau, n, level; };
    // Sizes and levels of 4 or 5 are kept. A value below three, unset or above five becomes 3, and
    // the puzzle's fields, App()'s stored values, nlig and ncol must then all agree.
    const Case cases[] = {
        {-1, 0, 3, 3},  // first puzzle after start-up
        {0, 2, 3, 3},
        {5, 4, 5, 4},   // carried over from another game
        {4, 5, 4, 5},
        {7, 9, 3, 3},   // no menu gives these; the board holds five rows at most
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.taille << " level " << c.niveau);
        for (int64_t type : {0, 1}) {
            auto g = start(type, c.taille, c.niveau);
            EXPECT_EQ(g->taille, c.n);
            EXPECT_EQ(g->Niveau, c.level);
            EXPECT_EQ(App().Taille, c.n);
            EXPECT_EQ(App().niveau, c.level);
            EXPECT_EQ(Jeux::nlig, c.n);
            EXPECT_EQ(Jeux::ncol, c.n);
            EXPECT_EQ(g->type, type);
        }
    }
}

using DecoGeneration = DecoTest;

// Each draw in the script is taken in the order the puzzle asks for it; a repeated value is drawn
// again, and the sums' chosen lines come before the rest of the grid.
TEST_F(DecoGeneration, ScriptedDrawsGiveThisPuzzle) {
    // grid holds letter indices 0 to 3 for A to D; lig and col are the expected row and column
    // results; a and b are the bounds of the values.
    struct Case {
        const char* what;
        int64_t type, level;
        std::vector<double> draws;
        std::vector<int64_t> resu;
        Grid grid;
        std::vector<int64_t> lig, col;
        int64_t a, b;
    };
    // First case traced: the value draws 5, 5, 7, 2, 7, 10 give resu 5, 7, 2, 10, since a repeated
    // value is drawn again. The nine grid draws are letter indices row by row, so row 0 is A B C =
    // 5 x 7 x 2 = 70 and column 0 is A D C = 5 x 10 x 2 = 100. Products have a = 5 - level and b =
    // 10; sums have a = -5 and b = 5.
    const Case cases[] = {
        {"products, level 3", 0, 3,
         {5, 5, 7, 2, 7, 10, /*grid*/ 0, 1, 2, 3, 0, 1, 2, 3, 3},
         {5, 7, 2, 10}, {{0, 1, 2}, {3, 0, 1}, {2, 3, 3}},
         {70, 350, 200}, {100, 350, 140}, 2, 10},
        {"products, level 4", 0, 4,
         {1, 1, 10, 2, 9, /*grid*/ 0, 0, 0, 1, 1, 1, 2, 3, 2},
         {1, 10, 2, 9}, {{0, 0, 0}, {1, 1, 1}, {2, 3, 2}},
         {1, 1000, 36}, {20, 90, 20}, 1, 10},
        {"products, level 5", 0, 5,
         {0, 3, 0, 1, 4, /*grid*/ 1, 1, 2, 2, 2, 2, 1, 0, 2},
         {0, 3, 1, 4}, {{1, 1, 2}, {2, 2, 2}, {1, 0, 2}},
         {9, 1, 0}, {9, 0, 1}, 0, 10},
        {"sums, level 3: column 1 all C", 1, 3,
         {-5, 5, 0, -5, 2, /*eq*/ 4, /*inc*/ 2, /*others*/ 0, 1, 3, 3, 1, 0},
         {-5, 5, 0, 2}, {{0, 2, 1}, {3, 2, 3}, {1, 2, 0}},
         {0, 4, 0}, {2, 0, 2}, -5, 5},
        // Row 1 and column 0; their shared cell keeps the column's draw (A), not the row's (C).
        {"sums, level 4: row 1 and column 0 of A and C", 1, 4,
         {1, -1, 4, -3, /*eq*/ 1, 1, 3, /*inc*/ 2, 2, 0, /*row 1*/ 0, 1, 1, /*column 0*/ 1, 1, 0,
          /*others*/ 3, 1, 1, 3},
         {1, -1, 4, -3}, {{0, 3, 1}, {0, 0, 0}, {2, 1, 3}},
         {-3, 3, 0}, {6, -3, -3}, -5, 5},
        {"sums, level 5", 1, 5,
         {0, 1, 2, 3, /*grid*/ 0, 1, 2, 3, 0, 1, 2, 3, 0},
         {0, 1, 2, 3}, {{0, 1, 2}, {3, 0, 1}, {2, 3, 0}},
         {3, 4, 5}, {5, 4, 3}, -5, 5},
    };
    // For sums, the eq draws pick lines, numbered rows 0 to n-1 and then columns n to 2n-1, so 4
    // is column 1; the inc draws pick letters. At level 4 a line draw of 0 gives inc(0), C, and 1
    // gives inc(1), A. Only the cells outside the chosen lines take whole-letter draws.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        App().Taille = 3;
        App().niveau = c.level;
        App().r->Script(std::deque<double>(c.draws.begin(), c.draws.end()));
        JeuDeco g(c.type, Jeux::ModelOnly);
        // Every scripted draw must be used up, so a draw taken more or fewer times than the script
        // expects shows here.
        EXPECT_EQ(App().r->scriptLeft(), 0u);
        EXPECT_EQ(g.a, c.a);
        EXPECT_EQ(g.b, c.b);
        EXPECT_EQ(firstOf(g.resu, 4), c.resu);
        EXPECT_EQ(gridOf(g), c.grid);
        EXPECT_EQ(firstOf(g.lig, 3), c.lig);
        EXPECT_EQ(firstOf(g.col, 3), c.col);
    }
}

TEST_F(DecoGeneration, SumsRecordTheirChosenLinesAndLetters) {
    App().Taille = 3;
    App().niveau = 4;
    App().r->Script({1, -1, 4, -3, 1, 1, 3, 2, 2, 0, 0, 1, 1, 1, 1, 0, 3, 1, 1, 3});
    JeuDeco g(1, Jeux::ModelOnly);
    EXPECT_EQ(g.eq(0), 1);
    EXPECT_EQ(g.eq(1), 3);
    EXPECT_EQ(g.inc(0), 2);
    EXPECT_EQ(g.inc(1), 0);
}

// Over many seeds, every size and level: the invariants the player relies on, with the results
// recomputed from letter counts rather than line by line.
TEST_F(DecoGeneration, EverySeedGivesAConsistentPuzzle) {
    // A thousand seeds over both types, three sizes and three levels give 18 000 puzzles, none
    // with scripted draws.
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        App().r->Seed(seed);
        for (int64_t type : {0, 1})
            for (int64_t n = 3; n <= 5; ++n)
                for (int64_t level = 3; level <= 5; ++level) {
                    App().Taille = n;
                    App().niveau = level;
                    JeuDeco g(type, Jeux::ModelOnly);
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " type " << type << " n "
                                                    << n << " level " << level);
                    // Products run from 5 - level to 10, so from 2 to 10 at level 3; sums run from
                    // -5 to 5.
                    const int64_t lo = type == 0 ? 5 - level : -5, hi = type == 0 ? 10 : 5;
                    ASSERT_EQ(g.a, lo);
                    ASSERT_EQ(g.b, hi);
                    std::set<int64_t> values;
                    for (int64_t k = 0; k <= 3; ++k) {
                        ASSERT_GE(g.resu(k), lo);
                        ASSERT_LE(g.resu(k), hi);
                        values.insert(g.resu(k));
                    }
                    // The four values must all differ.
                    ASSERT_EQ(values.size(), 4u);

                    bool seen[4] = {};
                    for (int64_t line = 0; line < 2 * n; ++line) {
                        int64_t count[4] = {};
                        for (int64_t t = 0; t < n; ++t) {
                            int64_t k = line < n ? g.cases(line, t) : g.cases(t, line - n);
                            ASSERT_GE(k, 0);
                            ASSERT_LE(k, 3);
                            ++count[k];
                            seen[k] = true;
                        }
                        // Start from 1 for a product and from 0 for a sum, then fold in each
                        // letter as often as it appears; this checks lig and col without depending
                        // on cell order.
                        int64_t expected = type == 0 ? 1 : 0;
                        for (int64_t k = 0; k <= 3; ++k)
                            for (int64_t c = 0; c < count[k]; ++c)
                                expected = type == 0 ? expected * g.resu(k) : expected + g.resu(k);
                        ASSERT_EQ(line < n ? g.lig(line) : g.col(line - n), expected) << "line " << line;
                    }
                    // used(k) must be nonzero exactly for the letters found in some cell.
                    for (int64_t k = 0; k <= 3; ++k) ASSERT_EQ(g.used(k) != 0, seen[k]) << "letter " << k;

                    // At level 3 the chosen line holds a single letter, inc(0). At level 4 two
                    // different lines use only the two different letters drawn for them.
                    if (type == 1 && level < 5) {
                        auto lettersOn = [&](int64_t line) {
                            std::set<int64_t> s;
                            for (int64_t t = 0; t < n; ++t)
                                s.insert(line < n ? g.cases(line, t) : g.cases(t, line - n));
                            return s;
                        };
                        ASSERT_GE(g.eq(0), 0);
                        ASSERT_LT(g.eq(0), 2 * n);
                        if (level == 3) {
                            ASSERT_EQ(lettersOn(g.eq(0)), std::set<int64_t>{g.inc(0)});
                        } else {
                            ASSERT_NE(g.eq(0), g.eq(1));
                            ASSERT_LT(g.eq(1), 2 * n);
                            ASSERT_NE(g.inc(0), g.inc(1));
                            const std::set<int64_t> chosen{g.inc(0), g.inc(1)};
                            for (int64_t d = 0; d <= 1; ++d)
                                for (int64_t k : lettersOn(g.eq(d))) ASSERT_TRUE(chosen.count(k));
                        }
                    }
                }
    }
}

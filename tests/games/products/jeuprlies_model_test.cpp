// "Produits liés": options, the hidden grid, products in order or shuffled, verdicts and restart.
#include <algorithm>
#include <string>
#include <vector>

#include "games/products/jeuprlies.h"
#include "products_fixture.h"

namespace {

using Jeux::JeuPrLies;
using Jeux::Vide;

// Fixture for the linked-products grid; scripted games bypass the seed so that the draws come from
// a fixed list.
class PrLiesTest : public prodtest::ProductsTest {
protected:
    plat::Ref<JeuPrLies> game(int64_t size, int64_t level, uint64_t seed = 1) {
        return start<JeuPrLies>("JeuPrLies", size, level, seed);
    }
    // A game whose draws come from the script.
    plat::Ref<JeuPrLies> scripted(int64_t size, int64_t level, std::initializer_list<double> draws) {
        // Built the way start builds a game, but the generator replays the script instead of being
        // seeded. The game is made current only after construction.
        chooseGame("JeuPrLies");
        App().Taille = size;
        App().niveau = level;
        App().r->Script(draws);
        auto g = plat::makeRef<JeuPrLies>(size);
        App().currentjeu = g;
        return g;
    }
    // Reads the n-1 products shown beside row i; prodli takes the row first.
    static std::vector<int64_t> shownBesideRow(const JeuPrLies& g, int64_t i) {
        std::vector<int64_t> v;
        for (int64_t k = 0; k + 1 < g.n(); ++k) v.push_back(static_cast<int64_t>(g.prodli(i, k)));
        return v;
    }
    // prodcol takes the position along the column first, then the column.
    static std::vector<int64_t> shownUnderColumn(const JeuPrLies& g, int64_t j) {
        std::vector<int64_t> v;
        for (int64_t l = 0; l + 1 < g.n(); ++l) v.push_back(static_cast<int64_t>(g.prodcol(l, j)));
        return v;
    }
    // Writes a player's grid into data4, the cells that Valider reads.
    static void fillWith(JeuPrLies& g, const std::vector<std::vector<int64_t>>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = 0; j < rows[i].size(); ++j)
                g.data4(static_cast<int64_t>(i), static_cast<int64_t>(j)) = rows[i][j];
    }
};

// Pair products of a grid's row i, left to right, and of its column j, top to bottom.
template <class Grid>
std::vector<int64_t> rowPairs(const Grid& grid, int64_t n, int64_t i) {
    std::vector<int64_t> v;
    // A row of n cells gives n-1 neighbour products; for example, the row 1 2 3 gives 2 and 6.
    for (int64_t j = 0; j + 1 < n; ++j) v.push_back(grid(i, j) * grid(i, j + 1));
    return v;
}
template <class Grid>
std::vector<int64_t> columnPairs(const Grid& grid, int64_t n, int64_t j) {
    std::vector<int64_t> v;
    for (int64_t i = 0; i + 1 < n; ++i) v.push_back(grid(i, j) * grid(i + 1, j));
    return v;
}
// Sorting lets two lists be compared as multisets, ignoring the order in which level 4 shows them.
std::vector<int64_t> sorted(std::vector<int64_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(PrLiesTest, OptionsChooseTheSizeAndOrderAndAreStoredBack) {
    struct Case {
        int64_t size, level, storedSize, storedLevel;
        std::vector<std::string> ticked;
    };
    // Size -1 and level 0 fall back to 3x3 in order. Level 5 is stored back as 3, unlike the cube
    // puzzle, which keeps it.
    const Case cases[] = {
        {-1, 0, 3, 3, {"3x3", "Produits dans l'ordre"}},
        {4, 3, 4, 3, {"4x4", "Produits dans l'ordre"}},
        {5, 4, 5, 4, {"5x5", "Produits dans le désordre"}},
        // Another game's third level would show products of 0: back to in order.
        {3, 5, 3, 3, {"3x3", "Produits dans l'ordre"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " level " << c.level);
        auto g = game(c.size, c.level);
        EXPECT_EQ(App().Taille, c.storedSize);
        EXPECT_EQ(App().niveau, c.storedLevel);
        EXPECT_EQ(g->Niveau, c.storedLevel);
        EXPECT_EQ(ticked(), c.ticked);
        EXPECT_EQ(Jeux::nlig, c.storedSize);
        EXPECT_EQ(Jeux::ncol, c.storedSize);
        // Each row's product strip holds n-1 entries.
        EXPECT_EQ(g->G3(0)->Cardinal, c.storedSize - 1);
        for (int64_t i = 0; i < g->n(); ++i)
            EXPECT_EQ(sorted(shownBesideRow(*g, i)), sorted(rowPairs(g->resu, g->n(), i)));
        // The reserve holds 1 to 10 in slots 0 to 9.
        for (int64_t k = 0; k <= 9; ++k) EXPECT_EQ(g->nombres(k), k + 1);
        EXPECT_EQ(g->travel, Vide);
    }
}

TEST_F(PrLiesTest, ScriptedDrawsFillTheGridThenShuffleRowsThenColumns) {
    // From the grid 1 2 3 / 4 5 6 / 7 8 9, row 0 gives 2 and 6, shown swapped as 6, 2. Column 1
    // gives 10 and 40, shown as 40, 10. Row 1 and column 0 keep their order.
    auto g = scripted(3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9,  // the grid, row by row
                             1, 1, 0, 0, 1, 1, 0,        // rows: (1, 0), (0, 1), (1, 0)
                             0, 1, 1, 1, 1, 0, 0, 1});   // columns: (0, 1), (1, 0), (0, 1)
    EXPECT_EQ(App().r->scriptLeft(), 0u);
    EXPECT_EQ(g->resu(1, 2), 6);
    EXPECT_EQ(shownBesideRow(*g, 0), (std::vector<int64_t>{6, 2}));
    EXPECT_EQ(shownBesideRow(*g, 1), (std::vector<int64_t>{20, 30}));
    EXPECT_EQ(shownBesideRow(*g, 2), (std::vector<int64_t>{72, 56}));
    EXPECT_EQ(shownUnderColumn(*g, 0), (std::vector<int64_t>{4, 28}));
    EXPECT_EQ(shownUnderColumn(*g, 1), (std::vector<int64_t>{40, 10}));
    EXPECT_EQ(shownUnderColumn(*g, 2), (std::vector<int64_t>{18, 54}));
}

TEST_F(PrLiesTest, GenerationOverManySeedsShowsEachLinesOwnProducts) {
    for (int64_t size = 3; size <= 5; ++size)
        for (int64_t level = 3; level <= 4; ++level) {
            // Set when any row's products are shown out of order. Over 40 seeds, it must end true
            // for level 4 and false for level 3.
            bool reordered = false;
            for (uint64_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message() << "size " << size << " level " << level << " seed " << seed);
                auto g = game(size, level, seed);
                const int64_t n = g->n();
                ASSERT_EQ(n, size);
                for (int64_t i = 0; i < n; ++i)
                    for (int64_t j = 0; j < n; ++j) {
                        // Hidden values lie in 1 to 10, the numbers the reserve offers.
                        EXPECT_GE(g->resu(i, j), 1);
                        EXPECT_LE(g->resu(i, j), 10);
                    }
                for (int64_t i = 0; i < n; ++i) {
                    const auto want = rowPairs(g->resu, n, i), shown = shownBesideRow(*g, i);
                    // Level 3 shows the pairs left to right and top to bottom, while both levels
                    // keep each line's multiset.
                    if (level == 3) {
                        EXPECT_EQ(shown, want);
                    }
                    EXPECT_EQ(sorted(shown), sorted(want));
                    reordered = reordered || shown != want;
                }
                for (int64_t j = 0; j < n; ++j) {
                    const auto want = columnPairs(g->resu, n, j), shown = shownUnderColumn(*g, j);
                    if (level == 3) {
                        EXPECT_EQ(shown, want);
                    }
                    EXPECT_EQ(sorted(shown), sorted(want));
                }
            }
            EXPECT_EQ(reordered, level == 4);
        }
}

TEST_F(PrLiesTest, VerdictsCompareEachLinesProductsInAnyOrder) {
    // Hidden 1 1 2 / 1 1 1 / 2 1 1, in order.
    auto g = scripted(3, 3, {1, 1, 2, 1, 1, 1, 2, 1, 1});
    EXPECT_EQ(shownBesideRow(*g, 0), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(shownBesideRow(*g, 1), (std::vector<int64_t>{1, 1}));
    EXPECT_EQ(shownBesideRow(*g, 2), (std::vector<int64_t>{2, 1}));
    EXPECT_EQ(shownUnderColumn(*g, 0), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(shownUnderColumn(*g, 1), (std::vector<int64_t>{1, 1}));
    EXPECT_EQ(shownUnderColumn(*g, 2), (std::vector<int64_t>{2, 1}));

    struct Case {
        const char* name;
        std::vector<std::vector<int64_t>> grid;
        bool sol1, sol2;
        std::string box;
    };
    const std::string kWrong = "Désolé, la solution n'est pas correcte";
    // The mirror reverses each row's and column's pair list, so it passes as a different solution.
    // In the fifth case, column 0 reads 2 and 2 against 1 and 2. In the last, row 2 gives 2 and 3
    // against 2 and 1.
    const Case cases[] = {
        {"empty", {{Vide, Vide, Vide}, {Vide, Vide, Vide}, {Vide, Vide, Vide}}, false, false, kWrong},
        {"one cell empty", {{1, 1, 2}, {1, Vide, 1}, {2, 1, 1}}, false, false, kWrong},
        {"the hidden grid", {{1, 1, 2}, {1, 1, 1}, {2, 1, 1}}, true, true, "Félicitations, tout est correct"},
        {"its mirror: lists in another order", {{2, 1, 1}, {1, 1, 1}, {1, 1, 2}}, false, true,
         "Félicitations, votre solution est correcte et différente de la mienne!"},
        {"rows right, first column wrong", {{2, 1, 1}, {1, 1, 1}, {2, 1, 1}}, false, false, kWrong},
        {"a product of 2 by other numbers", {{1, 1, 2}, {1, 1, 1}, {2, 1, 3}}, false, false, kWrong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 2; ++round) {  // the same verdict twice in a row
            Jeux::finished = false;
            fillWith(*g, c.grid);
            takeBoxes();
            g->Valider();
            EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.box});
            EXPECT_EQ(g->sol1, c.sol1);
            EXPECT_EQ(g->sol2, c.sol2);
            EXPECT_EQ(Jeux::finished, c.sol2);
        }
        EXPECT_EQ(g->data4(1, 1), c.grid[1][1]);  // the board is left alone
    }
}

// The verdict against an independent check on grids near the hidden one.
TEST_F(PrLiesTest, VerdictAgreesWithMultisetComparisonOnRandomGrids) {
    // A separate generator with its own seed picks the alterations, leaving the game's draws to
    // the seed loop.
    plat::Random pick(7);
    int accepted = 0;
    for (int64_t size = 3; size <= 5; ++size)
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            // Odd seeds use level 4, even seeds level 3.
            auto g = game(size, seed % 2 ? 4 : 3, seed);
            const int64_t n = g->n();
            plat::Array2<int64_t> p(4, 4);
            for (int64_t i = 0; i < n; ++i)
                for (int64_t j = 0; j < n; ++j) {
                    // Mirror rows and/or columns, then maybe alter one cell.
                    const int64_t si = seed % 3 == 0 ? n - 1 - i : i, sj = seed % 4 == 0 ? n - 1 - j : j;
                    // Mirroring keeps every row's and column's pair multiset, so an unaltered
                    // mirror must be accepted.
                    p(i, j) = g->resu(si, sj);
                }
            // A replacement value may equal the old one, so the expected verdict is computed
            // rather than assumed from whether a change was made.
            if (pick.InRange(0, 2) == 0) p(pick.InRange(0, n - 1), pick.InRange(0, n - 1)) = pick.InRange(1, 10);
            if (pick.InRange(0, 5) == 0) p(pick.InRange(0, n - 1), pick.InRange(0, n - 1)) = Vide;
            // The independent check requires every row's and column's pair multiset to equal the
            // hidden grid's.
            bool want = true;
            for (int64_t k = 0; k < n; ++k) {
                want = want && sorted(rowPairs(p, n, k)) == sorted(rowPairs(g->resu, n, k));
                want = want && sorted(columnPairs(p, n, k)) == sorted(columnPairs(g->resu, n, k));
            }
            for (int64_t i = 0; i < n; ++i)
                for (int64_t j = 0; j < n; ++j) g->data4(i, j) = p(i, j);
            // judge is called directly, and only sol2 is compared with the independent check.
            g->judge();
            EXPECT_EQ(g->sol2, want) << "size " << size << " seed " << seed;
            accepted += want;
        }
    // Requires enough accepted grids that the comparison covers acceptance as well as rejection.
    EXPECT_GT(accepted, 10);
}

TEST_F(PrLiesTest, RestartEmptiesTheGridAndKeepsTheProducts) {
    auto g = game(4, 4, 5);
    // Products are recorded before solving, since level 4 shows them shuffled and Reset must keep
    // that same order.
    std::vector<std::vector<int64_t>> rows, cols;
    for (int64_t i = 0; i < 4; ++i) {
        rows.push_back(shownBesideRow(*g, i));
        cols.push_back(shownUnderColumn(*g, i));
    }
    const auto resu = g->resu;
    // Fills the grid with the hidden answer, so Valider succeeds and Reset has a verdict to clear.
    for (int64_t i = 0; i < 4; ++i)
        for (int64_t j = 0; j < 4; ++j) g->data4(i, j) = resu(i, j);
    g->Valider();
    ASSERT_TRUE(g->sol1);

    g->Reset();
    EXPECT_FALSE(g->sol1);
    EXPECT_FALSE(g->sol2);
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shownBesideRow(*g, i), rows[static_cast<size_t>(i)]);
        EXPECT_EQ(shownUnderColumn(*g, i), cols[static_cast<size_t>(i)]);
        for (int64_t j = 0; j < 4; ++j) {
            EXPECT_EQ(g->data4(i, j), Vide);
            EXPECT_EQ(g->resu(i, j), resu(i, j));
            // Reset clears the grid's displayed texts as well as data4.
            EXPECT_EQ(g->G1->sn(i, j)->text, "");
        }
    }
    for (int64_t k = 0; k <= 9; ++k) EXPECT_EQ(g->nombres(k), k + 1);
}

}  // namespace

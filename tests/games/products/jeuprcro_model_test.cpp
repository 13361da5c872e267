// "Produits croisés": options, generation against a recomputation, verdicts and restart.
#include <algorithm>
#include <string>
#include <vector>

#include "games/products/jeuprcro.h"
#include "products_fixture.h"

namespace {

using Jeux::JeuPrCro;
using Jeux::Vide;

class PrCroTest : public prodtest::ProductsTest {
protected:
    // Starts the game with an explicit seed. Seed 1 is the default, so tests that omit it all get
    // the same draw.
    plat::Ref<JeuPrCro> game(int64_t size, int64_t level, uint64_t seed = 1) {
        return start<JeuPrCro>("JeuPrCro", size, level, seed);
    }
    // Reads reserve slots 0 to count() - 1 in slot order. Empty slots appear as Vide, so a full
    // reserve compares equal to a list of its numbers.
    static std::vector<int64_t> reserve(const JeuPrCro& g) {
        std::vector<int64_t> v;
        for (int64_t k = 0; k < g.count(); ++k) v.push_back(g.nombres(k));
        return v;
    }
    // Copies only the first nlig x ncol entries, as set by the game's start. The 4x4 grids passed
    // in are large enough for either board.
    static void fillWith(JeuPrCro& g, const plat::Array2<int64_t>& grid) {
        for (int64_t i = 0; i < Jeux::nlig; ++i)
            for (int64_t j = 0; j < Jeux::ncol; ++j) g.cases(i, j) = grid(i, j);
    }
};

// The first twelve primes. A 3x3 board at level 4 uses the first nine (2 to 23), and a 3x4 board
// uses all twelve (2 to 37).
const std::vector<int64_t> kPrimes12 = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

TEST_F(PrCroTest, OptionsChooseBoardAndNumbersAndAreStoredBack) {
    struct Case {
        int64_t size, level;
        int64_t storedSize, storedLevel, rows, cols;
        std::vector<int64_t> reserve;
        std::vector<std::string> ticked;
    };
    // Nine primes for the "Premiers de 2 à 23" reserve of a 3x3 board.
    const std::vector<int64_t> primes9(kPrimes12.begin(), kPrimes12.begin() + 9);
    const Case cases[] = {
        {-1, 0, 3, 3, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"3x3", "Entiers de 1 à 9 ou de 2 à 13"}},
        {3, 3, 3, 3, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"3x3", "Entiers de 1 à 9 ou de 2 à 13"}},
        {4, 3, 4, 3, 3, 4, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {"3x4", "Entiers de 1 à 9 ou de 2 à 13"}},
        {3, 4, 3, 4, 3, 3, primes9, {"3x3", "Premiers de 2 à 23 ou de 2 à 37"}},
        {4, 4, 4, 4, 3, 4, kPrimes12, {"3x4", "Premiers de 2 à 23 ou de 2 à 37"}},
        {3, 5, 3, 5, 3, 3, primes9, {"3x3"}},  // another game's third level: primes
        {5, 3, 3, 3, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"3x3", "Entiers de 1 à 9 ou de 2 à 13"}},  // no 5x board: back to 3x3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " level " << c.level);
        Jeux::nlig = 5;  // left by a larger grid of another game
        Jeux::ncol = 5;
        // The grid was forced to 5x5 just above, so the rows and cols checks prove that start
        // resets nlig and ncol itself.
        auto g = game(c.size, c.level);
        EXPECT_EQ(App().Taille, c.storedSize);
        EXPECT_EQ(App().niveau, c.storedLevel);
        EXPECT_EQ(Jeux::nlig, c.rows);
        EXPECT_EQ(Jeux::ncol, c.cols);
        EXPECT_EQ(reserve(*g), c.reserve);
        EXPECT_EQ(ticked(), c.ticked);
        // A fresh game carries nothing and has every cell of its grid empty.
        EXPECT_EQ(g->travel, Vide);
        for (int64_t i = 0; i < c.rows; ++i)
            for (int64_t j = 0; j < c.cols; ++j) EXPECT_EQ(g->cases(i, j), Vide);
    }
}

// The rejection draw: values already taken are drawn again, the list fills the grid row by row.
TEST_F(PrCroTest, ScriptedDrawsGiveTheirArrangementAndProducts) {
    App().Taille = 3;
    App().niveau = 3;
    chooseGame("JeuPrCro");
    // Draw k picks reserve number k, here the number k + 1; a draw of an already placed number is
    // thrown away. Trace: 8 gives 9, 8 is rejected, 7 gives 8, 8 and 7 are rejected, then 6, 5, 4,
    // 3 give 7, 6, 5, 4. The next 3 is rejected, and 2, 1, 0 give 3, 2, 1. That is nine numbers
    // from thirteen draws.
    App().r->Script({8, 8, 7, 8, 7, 6, 5, 4, 3, 3, 2, 1, 0});
    auto g = plat::makeRef<JeuPrCro>(3);
    const int64_t want[3][3] = {{9, 8, 7}, {6, 5, 4}, {3, 2, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(g->resu(i, j), want[i][j]);
    // 9 x 8 x 7 = 504 for row 0, and 9 x 6 x 3 = 162 for column 0.
    EXPECT_EQ(g->lig(0), 504);
    EXPECT_EQ(g->lig(1), 120);
    EXPECT_EQ(g->lig(2), 6);
    EXPECT_EQ(g->col(0), 162);
    EXPECT_EQ(g->col(1), 80);
    EXPECT_EQ(g->col(2), 28);
    EXPECT_EQ(g->cmax(), 162);
    EXPECT_EQ(g->lmax(), 504);
    // Rejected draws also consume the script, so all thirteen entries are used.
    EXPECT_EQ(App().r->scriptLeft(), 0u);
}

TEST_F(PrCroTest, GenerationOverManySeedsIsAPermutationWithItsProducts) {
    struct Bound {
        int64_t size, level, maxRow, maxCol;
    };
    // Upper bounds from the largest numbers. 3x3 integers: 9 x 8 x 7 = 504. 3x4 integers: a row of
    // four is at most 13 x 12 x 11 x 10 = 17160 and a column of three at most 13 x 12 x 11 = 1716.
    // 3x3 primes: 23 x 19 x 17 = 7429. 3x4 primes: rows 37 x 31 x 29 x 23 and columns 37 x 31 x 29
    // = 33263.
    const Bound bounds[] = {{3, 3, 504, 504},
                            {4, 3, 17160, 1716},
                            {3, 4, 7429, 7429},
                            {4, 4, 37LL * 31 * 29 * 23, 33263}};
    for (const auto& b : bounds) {
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "size " << b.size << " level " << b.level << " seed " << seed);
            auto g = game(b.size, b.level, seed);
            std::vector<int64_t> used;
            for (int64_t i = 0; i < Jeux::nlig; ++i)
                for (int64_t j = 0; j < Jeux::ncol; ++j) used.push_back(g->resu(i, j));
            // The sorted grid matching the reserve shows both that the grid is a permutation of it
            // and that the reserve starts in ascending order.
            std::sort(used.begin(), used.end());
            EXPECT_EQ(used, reserve(*g));
            int64_t colMax = 0;
            for (int64_t i = 0; i < Jeux::nlig; ++i) {
                int64_t p = 1;
                for (int64_t j = 0; j < Jeux::ncol; ++j) p *= g->resu(i, j);
                EXPECT_EQ(g->lig(i), p);
                EXPECT_LE(p, b.maxRow);
            }
            for (int64_t j = 0; j < Jeux::ncol; ++j) {
                int64_t p = 1;
                for (int64_t i = 0; i < Jeux::nlig; ++i) p *= g->resu(i, j);
                EXPECT_EQ(g->col(j), p);
                EXPECT_LE(p, b.maxCol);
                colMax = std::max(colMax, p);
            }
            EXPECT_EQ(g->cmax(), colMax);
            // Cells grow from 80 to 100 once the largest column product has five digits. Of these
            // bounds, only the 3x4 primes board can reach that.
            EXPECT_EQ(g->cot, colMax >= 10000 ? 100.0 : 80.0);
        }
    }
}

TEST_F(PrCroTest, TwoGamesInARowShareTheReserveNotTheArrangement) {
    auto a = game(3, 3, 7);
    auto b = start<JeuPrCro>("JeuPrCro", 3, 3, 8);
    // Seeds 7 and 8 give the same reserve, but the test needs at least one cell to differ.
    EXPECT_EQ(reserve(*a), reserve(*b));
    bool same = true;
    for (int64_t i = 0; i < 3; ++i)
        for (int64_t j = 0; j < 3; ++j) same = same && a->resu(i, j) == b->resu(i, j);
    EXPECT_FALSE(same);
}

// Another full grid with every product of the hidden one, found by trying every arrangement.
bool findOtherSolution(const JeuPrCro& g, plat::Array2<int64_t>& out) {
    // The values start ascending, so next_permutation walks every arrangement. That is 9! = 362880
    // for a 3x3 board.
    const int64_t n = g.count();
    std::vector<int64_t> v;
    for (int64_t k = 0; k < n; ++k) v.push_back(g.prime(k));
    do {
        bool ok = true, same = true;
        for (int64_t i = 0; i < Jeux::nlig && ok; ++i) {
            int64_t p = 1;
            for (int64_t j = 0; j < Jeux::ncol; ++j) p *= v[static_cast<size_t>(i * Jeux::ncol + j)];
            // Row products are compared first. Column products are checked only while every row
            // still matches.
            ok = p == g.lig(i);
        }
        for (int64_t j = 0; j < Jeux::ncol && ok; ++j) {
            int64_t p = 1;
            for (int64_t i = 0; i < Jeux::nlig; ++i) p *= v[static_cast<size_t>(i * Jeux::ncol + j)];
            ok = p == g.col(j);
        }
        // In a do-while, continue jumps to the condition, so the permutation still advances.
        if (!ok) continue;
        for (int64_t i = 0; i < Jeux::nlig; ++i)
            for (int64_t j = 0; j < Jeux::ncol; ++j) {
                out(i, j) = v[static_cast<size_t>(i * Jeux::ncol + j)];
                same = same && out(i, j) == g.resu(i, j);
            }
        // Returns only a matching arrangement that differs from the hidden one in some cell. The
        // hidden arrangement itself is skipped, and the search goes on.
        if (!same) return true;
    } while (std::next_permutation(v.begin(), v.end()));
    return false;
}

TEST_F(PrCroTest, VerdictsOnEmptyPartialWrongHiddenAndOtherGrids) {
    // A 3x3 puzzle with integers that another arrangement also solves.
    plat::Ref<JeuPrCro> g;
    plat::Array2<int64_t> other(4, 4);
    // Seeds are tried in turn until findOtherSolution succeeds. The test fails if seeds 1 to 199
    // all give a unique solution.
    for (uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 200u) << "no 3x3 puzzle with a second solution";
        g = game(3, 3, seed);
        if (findOtherSolution(*g, other)) break;
    }
    plat::Array2<int64_t> partial = g->resu;
    partial(2, 2) = Vide;
    plat::Array2<int64_t> wrong = g->resu;
    std::swap(wrong(0, 0), wrong(0, 1));  // the same row products, other column products
    // A 4x4 grid of Vide, so every cell of the 3x3 board reads empty.
    plat::Array2<int64_t> empty(4, 4);
    empty.fill(Vide);

    struct Case {
        const char* name;
        plat::Array2<int64_t> grid;
        bool sol1, sol2;
        std::string box;
    };
    const std::string kWrong = "Désolé, la solution n'est pas correcte";
    const Case cases[] = {
        {"empty", empty, false, false, kWrong},
        {"one cell empty", partial, false, false, kWrong},
        {"two numbers swapped", wrong, false, false, kWrong},
        {"the hidden arrangement", g->resu, true, true, "Félicitations, tout est correct"},
        {"another arrangement", other, false, true, "Félicitations, votre solution est correcte et différente de la mienne!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Valider sets finished on success, so it is cleared before each case.
        Jeux::finished = false;
        fillWith(*g, c.grid);
        // The first call discards earlier messages, so the later call sees only this verdict's
        // message.
        takeBoxes();
        // sol1 is true only for the hidden arrangement. sol2 is true for any full grid that meets
        // every product, and one message box is expected either way.
        g->Valider();
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(g->sol1, c.sol1);
        EXPECT_EQ(g->sol2, c.sol2);
        EXPECT_EQ(Jeux::finished, c.sol2);
        // The verdict leaves the board alone.
        for (int64_t i = 0; i < 3; ++i)
            for (int64_t j = 0; j < 3; ++j) EXPECT_EQ(g->cases(i, j), c.grid(i, j));
    }
}

// With distinct primes, a row product fixes the row's set and a column product fixes the column's
// set. The only prime the two share is the cell's, so no second arrangement can exist.
TEST_F(PrCroTest, WithPrimesOnlyTheHiddenArrangementMeetsTheProducts) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        auto g = game(3, 4, seed);
        plat::Array2<int64_t> other(4, 4);
        EXPECT_FALSE(findOtherSolution(*g, other));
    }
}

TEST_F(PrCroTest, RestartKeepsThePuzzleAndEmptiesGridReserveAndPanel) {
    auto g = game(4, 3, 3);
    const auto resu = g->resu;
    const auto lig = g->lig, col = g->col;
    // A number moved by hand: cell (0, 0) takes slot 0's number and the slot is emptied.
    g->cases(0, 0) = g->nombres(0);
    g->nombres(0) = Vide;
    wnd->EditF(2)->setText("360");
    // Panel field 2 is filled so that Reset has a factorisation text to clear.
    g->factoriser(2, plat::makeRef<Arith::Naturel>(360));
    ASSERT_FALSE(g->astring(2)->text.empty());

    // Reset keeps the hidden grid and its products. It empties every cell, refills the reserve in
    // ascending order and clears all seven panel fields, which stay visible and editable on this
    // 3x4 board.
    g->Reset();
    EXPECT_EQ(g->lig, lig);
    EXPECT_EQ(g->col, col);
    for (int64_t i = 0; i < 3; ++i)
        for (int64_t j = 0; j < 4; ++j) {
            EXPECT_EQ(g->resu(i, j), resu(i, j));
            EXPECT_EQ(g->cases(i, j), Vide);
        }
    EXPECT_EQ(reserve(*g), (std::vector<int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    for (int64_t i = 0; i <= 6; ++i) {
        EXPECT_TRUE(wnd->EditF(i)->visible());
        EXPECT_FALSE(wnd->EditF(i)->readOnly());
        EXPECT_EQ(wnd->EditF(i)->text(), "");
        EXPECT_EQ(g->astring(i)->text, "");
    }
}

}  // namespace

// The hexagon puzzle's grids, cell states, neighbourhoods, clues and verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "games/logic/jeuhexa.h"
#include "platform/recording_graphics.h"
#include "tests/games/logic/logic_fixture.h"

using Jeux::JeuHexa;

namespace {

using Cell = std::pair<int64_t, int64_t>;

// Fixture for the model tests; start stores the size and builds the menu before creating the game,
// as the game reads them.
class HexaTest : public logictest::LogicTest {
protected:
    plat::Ref<JeuHexa> start(int64_t size) {
        App().Taille = size;
        sizeMenu("JeuHexa");
        return JeuHexa::Nouveau();
    }

    // Colours every cell by clicks from white: the listed cells orange, the others grey.
    static void colour(JeuHexa& g, const std::set<Cell>& orange) {
        for (int64_t k = 0; k < g.nombreCases(); ++k) {
            const auto rc = g.caseDeIndex(k);
            while (g.datah(rc.first, rc.second) != JeuHexa::Blanc) g.ExecuterActionBut(k);
            g.ExecuterActionBut(k);
            if (orange.count(rc)) g.ExecuterActionBut(k);
        }
    }

    // The cells whose centres lie one cell pitch or less apart, read from the drawn player grid.
    static std::set<Cell> touching(const JeuHexa& g, Cell a) {
        std::set<Cell> out;
        // If a is not a cell, ka stays 0 and cell 0's neighbours are returned.
        int64_t ka = 0;
        for (int64_t k = 0; k < g.nombreCases(); ++k)
            if (g.caseDeIndex(k) == a) ka = k;
        const auto pa = g.Buts->bp0(ka);
        for (int64_t k = 0; k < g.nombreCases(); ++k)
            if (g.Buts->bp0(k)->Distance(pa) < 1.1 * g.largeur / 12.0) out.insert(g.caseDeIndex(k));
        return out;
    }
};

// Each row's jmax is its last column index, so size 5 rows of 3, 4, 5, 4 and 3 cells give 19
// cells. Stored values that name no grid, such as -1 or 7, are raised to size 3.
TEST_F(HexaTest, GridShapeBySizeValue) {
    struct Case { int64_t stored, size, nlig, ncol; std::vector<int64_t> jmax; int64_t cells; const char* caption; };
    const Case cases[] = {
        {-1, 3, 3, 3, {1, 2, 1}, 7, "Grille 2-3-2"},
        {3, 3, 3, 3, {1, 2, 1}, 7, "Grille 2-3-2"},
        {4, 4, 5, 4, {1, 2, 3, 2, 1}, 14, "Grille 2-3-4-3-2"},
        {5, 5, 5, 6, {2, 3, 4, 3, 2}, 19, "Grille 3-4-5-4-3"},
        {7, 3, 3, 3, {1, 2, 1}, 7, "Grille 2-3-2"},  // no such grid: raised like an unset value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored size " << c.stored);
        auto g = start(c.stored);
        EXPECT_EQ(App().Taille, c.size);
        EXPECT_EQ(g->taille, c.size);
        EXPECT_EQ(checkedSize(), c.size - 3);
        EXPECT_EQ(Menus::TailleMenu->item(c.size - 3)->caption(), c.caption);
        EXPECT_EQ(Jeux::nlig, c.nlig);
        EXPECT_EQ(Jeux::ncol, c.ncol);
        ASSERT_EQ(g->jmax.ubound() + 1, static_cast<int64_t>(c.jmax.size()));
        for (size_t r = 0; r < c.jmax.size(); ++r) EXPECT_EQ(g->jmax(static_cast<int64_t>(r)), c.jmax[r]);
        EXPECT_EQ(g->nombreCases(), c.cells);
        // At the start every cell is white, so the count of white cells equals the cell count.
        EXPECT_EQ(g->casesvides(), c.cells);
        EXPECT_EQ(g->Buts->Cardinal, c.cells);
        for (int64_t k = 0; k < c.cells; ++k) {
            const auto [r, col] = g->caseDeIndex(k);
            EXPECT_EQ(g->datah(r, col), JeuHexa::Blanc);
            EXPECT_EQ(g->col(r, col), JeuHexa::CouleurBlanc);
        }
        EXPECT_EQ(App().currentjeu.get(), g.get());
    }
}

TEST_F(HexaTest, CellIndexNamesRowAndColumn) {
    struct Case { int64_t size, k, r, c; };
    // Indexes run row by row. For size 4, rows of 2, 3 and 4 cells put index 8 at the end of row
    // 2, which is (2, 3).
    const Case cases[] = {
        {4, 0, 0, 0}, {4, 1, 0, 1}, {4, 2, 1, 0}, {4, 5, 2, 0}, {4, 8, 2, 3}, {4, 9, 3, 0}, {4, 13, 4, 1},
        {5, 3, 1, 0}, {5, 7, 2, 0}, {5, 11, 2, 4}, {5, 16, 4, 0}, {5, 18, 4, 2},
        {3, 2, 1, 0}, {3, 5, 2, 0}, {3, 6, 2, 1},
    };
    // One game per size is kept, and Reset after each press restores the all-white grid for the
    // next case of the same size.
    std::map<int64_t, plat::Ref<JeuHexa>> games;
    for (int64_t s : {3, 4, 5}) games[s] = start(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " index " << c.k);
        auto& g = *games[c.size];
        g.ExecuterActionBut(c.k);
        EXPECT_EQ(g.datah(c.r, c.c), JeuHexa::Gris);
        EXPECT_EQ(g.casesvides(), g.nombreCases() - 1);
        g.Reset();
    }
}

TEST_F(HexaTest, ClicksCycleWhiteGreyOrange) {
    auto g = start(4);
    const std::vector<std::pair<int64_t, uint32_t>> steps = {
        {JeuHexa::Gris, JeuHexa::CouleurGris}, {JeuHexa::Orange, JeuHexa::CouleurOrange},
        {JeuHexa::Blanc, JeuHexa::CouleurBlanc}, {JeuHexa::Gris, JeuHexa::CouleurGris}};
    const int before = wnd->paints;
    // Cell 8 of size 4 is (2, 3). Four clicks go grey, orange, white, grey, and each click
    // repaints once.
    for (const auto& [state, colour] : steps) {
        g->ExecuterActionBut(8);
        EXPECT_EQ(g->datah(2, 3), state);
        EXPECT_EQ(g->col(2, 3), colour);
    }
    EXPECT_EQ(wnd->paints, before + 4);
    // Cell 8 ends grey and the 13 other cells stay white, so casesvides still counts 13.
    EXPECT_EQ(g->casesvides(), 13);
    // Indexes that name no cell change nothing.
    g->ExecuterActionBut(-1);
    g->ExecuterActionBut(14);
    EXPECT_EQ(g->casesvides(), 13);
}

TEST_F(HexaTest, NeighbourhoodsAreTheTouchingCells) {
    // Each cell counts in its own neighbourhood, so a corner has 4 (itself and 3 others) and an
    // inner cell has 7.
    const std::map<int64_t, std::vector<int64_t>> sizes = {
        {3, {4, 4, 4, 7, 4, 4, 4}},
        {4, {4, 4, 5, 7, 5, 4, 7, 7, 4, 5, 7, 5, 4, 4}},
        {5, {4, 5, 4, 5, 7, 7, 5, 4, 7, 7, 7, 4, 5, 7, 7, 5, 4, 5, 4}},
    };
    for (const auto& [size, counts] : sizes) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        auto g = start(size);
        for (int64_t k = 0; k < g->nombreCases(); ++k) {
            const Cell c = g->caseDeIndex(k);
            const auto v = g->voisinage(c.first, c.second);
            // The neighbourhood must match the cells that touch on screen, and its size must match
            // the listed count.
            EXPECT_EQ(std::set<Cell>(v.begin(), v.end()), touching(*g, c)) << "cell " << k;
            EXPECT_EQ(static_cast<int64_t>(v.size()), counts[static_cast<size_t>(k)]) << "cell " << k;
        }
    }
}

TEST_F(HexaTest, GenerationDrawsEachCellAndCluesCountItsOrangeNeighbours) {
    // Scripted: row by row, a draw of one half or more is orange.
    App().r->Script({0.5, 0.49, 0.999, 0.0, 0.7, 0.2, 0.5});
    auto g = start(3);
    // Draws are used row by row: row 0 takes 0.5 and 0.49, giving 1 and 0; row 1 takes 0.999, 0.0
    // and 0.7, giving 1, 0 and 1; row 2 takes 0.2 and 0.5, giving 0 and 1. The unused third entry
    // of rows 0 and 2 is never read.
    const int64_t expected[3][3] = {{1, 0, 0}, {1, 0, 1}, {0, 1, 0}};
    for (int64_t r = 0; r < 3; ++r)
        for (int64_t c = 0; c <= g->jmax(r); ++c) EXPECT_EQ(g->resu(r, c), expected[r][c]) << r << "," << c;
    // With 4 orange cells in all, the centre's clue is 4.
    EXPECT_EQ(g->nomb(1, 1), 4);  // the centre sees the whole grid

    // Sixty seeds across all three sizes check that every hidden value is 0 or 1 and that every
    // clue is the orange count of the cell's touching set, the cell included.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        App().r = plat::makeRef<plat::Random>(seed);
        for (int64_t size : {3, 4, 5}) {
            auto h = start(size);
            for (int64_t k = 0; k < h->nombreCases(); ++k) {
                const Cell c = h->caseDeIndex(k);
                ASSERT_TRUE(h->resu(c.first, c.second) == 0 || h->resu(c.first, c.second) == 1);
                int64_t n = 0;
                for (const Cell& t : touching(*h, c)) n += h->resu(t.first, t.second);
                ASSERT_EQ(h->nomb(c.first, c.second), n) << "seed " << seed << " size " << size << " cell " << k;
            }
        }
    }
}

// Tests whether the clues decide the colouring. If two colourings give the same clues, distinct
// falls below 2^n.
TEST_F(HexaTest, ColouringsWithEqualCountsExistExceptInTheMiddleSize) {
    // Brute force over every colouring, each neighbourhood as a bit mask of cell indexes.
    for (int64_t size : {3, 4, 5}) {
        auto g = start(size);
        const int64_t n = g->nombreCases();
        std::map<Cell, int64_t> index;
        for (int64_t k = 0; k < n; ++k) index[g->caseDeIndex(k)] = k;
        std::vector<uint64_t> masks;
        for (int64_t k = 0; k < n; ++k) {
            uint64_t m = 0;
            const Cell c = g->caseDeIndex(k);
            // The neighbourhood is turned into a bit mask of cell indexes, so a colouring's count
            // at a cell is the popcount of bits & mask.
            for (const Cell& t : g->voisinage(c.first, c.second)) m |= uint64_t{1} << index.at(t);
            masks.push_back(m);
        }
        // Counts are at most 7: three bits each.
        std::vector<uint64_t> keys;
        // There are 2^7 = 128 colourings for size 3, 16384 for size 4 and 524288 for size 5. Each
        // count fits in 3 bits, so 19 cells need 57 bits of the key.
        for (uint64_t bits = 0; bits < (uint64_t{1} << n); ++bits) {
            uint64_t key = 0;
            for (uint64_t m : masks) key = (key << 3) | static_cast<uint64_t>(__builtin_popcountll(bits & m));
            keys.push_back(key);
        }
        std::sort(keys.begin(), keys.end());
        const auto distinct = static_cast<size_t>(std::unique(keys.begin(), keys.end()) - keys.begin());
        // Only size 4 gives each colouring its own clues. Sizes 3 and 5 have colourings with equal
        // clues, which is why the verdict has a separate message for a valid answer that differs
        // from the generated one.
        if (size == 4) EXPECT_EQ(distinct, size_t{1} << n);
        else EXPECT_LT(distinct, size_t{1} << n) << "size " << size;
    }
}

TEST_F(HexaTest, VerdictOnGeneratedOtherWrongAndIncompleteColourings) {
    // Hidden colouring: orange exactly at (1, 0) and (1, 2).
    App().r->Script({0, 0, 0.6, 0.1, 0.6, 0, 0});
    auto g = start(3);
    // These are the clues from the hidden orange cells (1, 0) and (1, 2), read with jmax, so rows
    // 0 and 2 have two entries each.
    const int64_t clues[3][3] = {{1, 1}, {1, 2, 1}, {1, 1}};
    for (int64_t r = 0; r < 3; ++r)
        for (int64_t c = 0; c <= g->jmax(r); ++c) EXPECT_EQ(g->nomb(r, c), clues[r][c]);

    const std::string right = "Félicitations, tout est correct";
    const std::string other = "Félicitations, votre solution est correcte et différente de la mienne!";
    const std::string wrong = "Désolé, la solution n'est pas correcte";
    struct Case { const char* name; std::set<Cell> orange; bool sol1, sol2; std::string text; };
    const Case cases[] = {
        {"generated", {{1, 0}, {1, 2}}, true, true, right},
        {"other valid", {{0, 1}, {2, 0}}, false, true, other},
        {"wrong", {{1, 1}}, false, false, wrong},
        {"all orange", {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}}, false, false, wrong},
        {"generated again", {{1, 0}, {1, 2}}, true, true, right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The global finished is cleared by hand, because a case with sol2 sets it and it would
        // otherwise carry over.
        g->Reset();
        Jeux::finished = false;
        colour(*g, c.orange);
        // Validating twice gives the same box and flags each time, and drapvalid is always false
        // once Valider returns.
        for (int twice = 0; twice < 2; ++twice) {
            const size_t before = boxes.count();
            g->Valider();
            ASSERT_EQ(boxes.count(), before + 1);
            EXPECT_EQ(boxes.boxes().back().text, c.text);
            EXPECT_EQ(g->sol1, c.sol1);
            EXPECT_EQ(g->sol2, c.sol2);
            EXPECT_FALSE(g->drapvalid);
            EXPECT_EQ(Jeux::finished, c.sol2);
        }
        EXPECT_EQ(g->casesvides(), 0);
    }

    // One white cell left: a box, and nothing else happens.
    colour(*g, {{1, 0}, {1, 2}});
    g->Valider();
    ASSERT_TRUE(g->sol1);
    // Cell (0, 0) was grey after colour, so two clicks take it through orange back to white.
    g->ExecuterActionBut(0);  // (0, 0) was grey: orange, then white
    g->ExecuterActionBut(0);
    ASSERT_EQ(g->casesvides(), 1);
    const size_t boxesBefore = boxes.count();
    const int paintsBefore = wnd->paints;
    // When a white cell is left, Valider shows only a non-dialog box. It does not repaint, and
    // sol1 and sol2 keep the values from the previous verdict.
    g->Valider();
    ASSERT_EQ(boxes.count(), boxesBefore + 1);
    EXPECT_EQ(boxes.boxes().back().text, "Il ne peut pas subsister de cases blanches !");
    EXPECT_FALSE(boxes.boxes().back().dialog);
    EXPECT_EQ(wnd->paints, paintsBefore);
    EXPECT_TRUE(g->sol1);
    EXPECT_TRUE(g->sol2);
}

TEST_F(HexaTest, ResetKeepsThePuzzleAndClearsTheAnswer) {
    auto g = start(5);
    // Copies of the hidden answer and clues are taken before play, so that Reset can be seen to
    // keep them.
    auto resu = g->resu;
    auto nomb = g->nomb;
    // Colouring every cell grey and then validating sets the verdict flags, which Reset must
    // clear.
    colour(*g, {});
    g->Valider();
    g->Reset();
    EXPECT_FALSE(g->sol1);
    EXPECT_FALSE(g->sol2);
    EXPECT_FALSE(g->drapvalid);
    EXPECT_EQ(g->casesvides(), 19);
    for (int64_t r = 0; r < 5; ++r)
        for (int64_t c = 0; c <= g->jmax(r); ++c) {
            EXPECT_EQ(g->resu(r, c), resu(r, c));
            EXPECT_EQ(g->nomb(r, c), nomb(r, c));
            EXPECT_EQ(g->col(r, c), JeuHexa::CouleurBlanc);
        }
}

// Records what the player grid shows while the verdict box is open.
class HexaSpy : public JeuHexa {
public:
    // Text drawn when bravo runs: the clues first, then any counts.
    std::vector<std::string> textsDuringVerdict;
    bool countsShown = false;
    bool squaresDrawn = false;
    // Valider calls bravo while its verdict is open, so painting here shows the board as it is
    // during the verdict, after which the base bravo runs as usual.
    void bravo() override {
        countsShown = drapvalid;
        plat::RecordingGraphics rg(1440, 900);
        paint(rg);
        for (const auto& c : rg.callsOf(plat::RecordingGraphics::Op::Text)) textsDuringVerdict.push_back(c.text);
        for (const auto& c : rg.callsOf(plat::RecordingGraphics::Op::Shape))
            if (c.shape == Buts.get()) squaresDrawn = true;
        JeuHexa::bravo();
    }
};

TEST_F(HexaTest, PlayerCountsShowOnlyWhileTheVerdictIsOpen) {
    App().Taille = 3;
    sizeMenu("JeuHexa");
    // The script is set before the game is built, because building the game draws the hidden
    // colouring.
    App().r->Script({0, 0, 0.6, 0.1, 0.6, 0, 0});
    auto g = plat::makeRef<HexaSpy>();
    colour(*g, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}});
    g->Valider();
    EXPECT_TRUE(g->countsShown);
    EXPECT_FALSE(g->squaresDrawn);
    // Clues first (1 1 / 1 2 1 / 1 1), then the player's counts: the neighbourhood sizes.
    EXPECT_EQ(g->textsDuringVerdict, (std::vector<std::string>{"1", "1", "1", "2", "1", "1", "1", "4", "4", "4",
                                                                "7", "4", "4", "4"}));
    EXPECT_FALSE(g->drapvalid);
    plat::RecordingGraphics after(1440, 900);
    g->paint(after);
    // After the verdict only the 7 clues are drawn again.
    EXPECT_EQ(after.callsOf(plat::RecordingGraphics::Op::Text).size(), 7u);
}

}  // namespace

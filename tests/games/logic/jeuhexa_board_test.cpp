// The hexagon puzzle's board: where the honeycombs and squares stand, what is drawn, and the presses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/logic/jeuhexa.h"
#include "platform/recording_graphics.h"
#include "tests/games/logic/logic_fixture.h"

using Jeux::JeuHexa;
using plat::RecordingGraphics;

namespace {

// Fixture for the board tests; each test builds its own puzzle through start, so no game state
// carries over between tests.
class HexaBoardTest : public logictest::LogicTest {
protected:
    // The size is stored and the size menu is built before the game is created, because the new
    // game reads its size from them; reversing the order would build the grid for the old size.
    plat::Ref<JeuHexa> start(int64_t size) {
        App().Taille = size;
        sizeMenu("JeuHexa");
        return JeuHexa::Nouveau();
    }
};

TEST_F(HexaBoardTest, GeometryAtWorkingSize1440By900) {
    struct Pt { double x, y; };
    struct Case { int64_t size, depa, depb; std::vector<int64_t> cells; std::vector<Pt> centres; };
    // Row centres step down by 103.923, which is 1.5 times the hexagon side 69.282 checked below,
    // so rows 1 to 4 sit at 328.923, 432.846, 536.769 and 640.692.
    const double r1 = 225 + 103.923, r2 = 225 + 2 * 103.923, r3 = 225 + 3 * 103.923, r4 = 225 + 4 * 103.923;
    // The player grid's origin depb is depa plus 720, half of the 1440 width. Within a row, cells
    // are 120 apart, and each lower row is shifted left by Vx, which is 60. For size 4, cell 5
    // starts row 2 at 1020 - 2*60 = 900.
    const Case cases[] = {
        {3, 300, 1020, {0, 1, 2, 3, 4, 5, 6},
         {{1020, 225}, {1140, 225}, {960, r1}, {1080, r1}, {1200, r1}, {1020, r2}, {1140, r2}}},
        {4, 300, 1020, {0, 2, 5, 6, 7, 8, 9, 12},
         {{1020, 225}, {960, r1}, {900, r2}, {1020, r2}, {1140, r2}, {1260, r2}, {960, r3}, {1020, r4}}},
        {5, 240, 960, {0, 2, 7, 11, 16, 18},
         {{960, 225}, {1200, 225}, {840, r2}, {1320, r2}, {960, r4}, {1200, r4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        auto g = start(c.size);
        // Side, row shift and Depy are the same for every size; only the horizontal origins
        // change, 300/1020 for sizes 3 and 4 and 240/960 for size 5.
        EXPECT_NEAR(g->cot, 69.282, 1e-3);
        EXPECT_NEAR(g->Vx, -60, 1e-6);
        EXPECT_NEAR(g->Vy, -103.923, 1e-3);
        EXPECT_EQ(g->depa, c.depa);
        EXPECT_EQ(g->depb, c.depb);
        EXPECT_DOUBLE_EQ(g->Depy, 225);
        for (size_t i = 0; i < c.cells.size(); ++i) {
            const auto& p = g->Buts->bp0(c.cells[i]);
            EXPECT_NEAR(p->x, c.centres[i].x, 1e-6) << "cell " << c.cells[i];
            EXPECT_NEAR(p->y, c.centres[i].y, 1e-3) << "cell " << c.cells[i];
        }
        // The press squares are 26 wide, so a press within 13 of a cell centre hits that cell.
        EXPECT_DOUBLE_EQ(g->Buts->cot, 26);
    }
}

TEST_F(HexaBoardTest, PaintDrawsOutlinedClueGridThenColouredPlayerGrid) {
    // Draws of one half or more make a cell orange, so 0.6 at draws 2 and 4 hides orange at (1, 0)
    // and (1, 2), which gives the clues shown.
    App().r->Script({0, 0, 0.6, 0.1, 0.6, 0, 0});  // clues 1 1 / 1 2 1 / 1 1
    auto g = start(3);
    // A click moves white to grey, so one click leaves cell 0 grey and two clicks leave cell 4
    // orange.
    g->ExecuterActionBut(0);                      // (0, 0) grey
    g->ExecuterActionBut(4);
    g->ExecuterActionBut(4);                      // (1, 2) orange

    logictest::SnapshotGraphics rg;
    g->paint(rg);
    const auto hexes = rg.of(g->Hexa.get());
    // The snapshots hold 7 clue hexagons first, then 7 player hexagons.
    ASSERT_EQ(hexes.size(), 14u);
    const double xs[] = {300, 420, 240, 360, 480, 300, 420};
    const double ys[] = {225, 225, 328.923, 328.923, 328.923, 432.846, 432.846};
    const uint32_t fills[] = {JeuHexa::CouleurGris, JeuHexa::CouleurBlanc, JeuHexa::CouleurBlanc,
                              JeuHexa::CouleurBlanc, JeuHexa::CouleurOrange, JeuHexa::CouleurBlanc,
                              JeuHexa::CouleurBlanc};
    for (size_t i = 0; i < 14; ++i) {
        SCOPED_TRACE(testing::Message() << "hexagon " << i);
        const auto& h = hexes[i];
        const bool clue = i < 7;
        // Player hexagons repeat the clue grid's centres shifted right by 720.
        EXPECT_NEAR(h.x, xs[i % 7] + (clue ? 0 : 720), 1e-3);
        EXPECT_NEAR(h.y, ys[i % 7], 1e-3);
        EXPECT_EQ(h.offsetX, 0);
        // Clue hexagons are unfilled outlines with a white 1.5 border, and player hexagons are
        // filled with a black 1.0 border; only player fills are compared.
        EXPECT_EQ(h.border, clue ? 0xFFFFFFu : 0x000000u);
        EXPECT_EQ(h.fillOpacity, clue ? 0 : 100);
        EXPECT_EQ(h.borderWidth, clue ? 1.5 : 1.0);
        if (!clue) {
            EXPECT_EQ(h.fill, fills[i % 7]);
        }
    }
    ASSERT_EQ(rg.of(g->Buts.get()).size(), 1u);
    // The squares are painted last, on top of every hexagon.
    EXPECT_EQ(rg.snaps.back().shape, g->Buts.get());  // the squares over everything

    const auto texts = rg.callsOf(RecordingGraphics::Op::Text);
    ASSERT_EQ(texts.size(), 7u);
    const std::vector<std::string> clues = {"1", "1", "1", "2", "1", "1", "1"};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(texts[i].text, clues[i]);
        // Each clue number is anchored 10 left of and 10 below its cell centre.
        EXPECT_NEAR(texts[i].numbers[0], xs[i] - 10, 1e-3);
        EXPECT_NEAR(texts[i].numbers[1], ys[i] + 10, 1e-3);
    }
    const auto pens = rg.callsOf(RecordingGraphics::Op::PenColor);
    ASSERT_FALSE(pens.empty());
    EXPECT_EQ(pens.front().color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(rg.callsOf(RecordingGraphics::Op::TextSize).front().numbers[0], 40);

    savePicture(*g, "hexa_size3");
    // The same picture is also rendered onto a real image with a green ground, so that actual
    // pixel colours can be checked.
    QImage img(1440, 900, QImage::Format_ARGB32);
    img.fill(QColor::fromRgb(0x00D000));
    {
        QPainter p(&img);
        plat::PainterGraphics pg(p, 1440, 900);
        g->paint(pg);
    }
    // The alpha byte is masked off so that pixels compare as plain RGB values.
    auto rgb = [&](double x, double y) { return img.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
    // Clue cells are empty outlines on the green; player cells are filled in their state colour.
    EXPECT_EQ(rgb(300 + 30, 225 + 30), 0x00D000u);
    EXPECT_EQ(rgb(1020 + 30, 225 + 30), JeuHexa::CouleurGris);
    EXPECT_EQ(rgb(1200 + 30, 328.9 + 30), JeuHexa::CouleurOrange);
    EXPECT_EQ(rgb(1140 + 30, 225 + 30), JeuHexa::CouleurBlanc);
    // The cell square sits white at each player cell's centre, also on a coloured cell.
    EXPECT_EQ(rgb(1020 + 5, 225 + 5), 0xFFFFFFu);
    // Between two clue cells of a row lies their shared white side.
    EXPECT_NE(rgb(360, 225), 0x00D000u);
}

TEST_F(HexaBoardTest, PressOnACellSquareAdvancesThatCellOnly) {
    auto g = start(4);
    struct Case { const char* name; int64_t x, y; int64_t cell; };
    const Case cases[] = {
        {"centre of cell 0", 1020, 225, 0},
        {"left edge of cell 5's square", 900 - 13, 433, 5},
        {"bottom right corner of cell 0's square", 1020 + 13, 225 + 13, 0},
        {"just beyond cell 0's square", 1020 + 14, 225, -1},
        {"inside cell 8's square", 1260 + 12, 420, 8},
        {"hexagon outside its square", 1020 + 30, 225 + 20, -1},
        {"clue grid", 300, 225, -1},
        {"background", 10, 10, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an all-white grid, so only the effect of this one press is seen.
        g->Reset();
        const int before = wnd->paints;
        // MouseDown is expected to return false both when a cell changes and when nothing is hit,
        // and to repaint at least once either way.
        EXPECT_FALSE(g->MouseDown(c.x, c.y));
        EXPECT_GE(wnd->paints, before + 1);
        for (int64_t k = 0; k < g->nombreCases(); ++k) {
            const auto [r, col] = g->caseDeIndex(k);
            EXPECT_EQ(g->datah(r, col), k == c.cell ? JeuHexa::Gris : JeuHexa::Blanc) << "cell " << k;
        }
    }
}

TEST_F(HexaBoardTest, SolvedPlayerGridLooksTheSameAndCountsReplaceSquares) {
    auto g = start(5);
    // One click makes each cell grey and a second makes it orange where the hidden answer is
    // Orange, so the player grid ends up equal to the generated solution.
    for (int64_t k = 0; k < g->nombreCases(); ++k) {
        const auto [r, c] = g->caseDeIndex(k);
        g->ExecuterActionBut(k);
        if (g->resu(r, c) == JeuHexa::Orange) g->ExecuterActionBut(k);
    }
    RecordingGraphics before(1440, 900);
    g->paint(before);
    g->Valider();
    ASSERT_TRUE(g->sol1);
    ASSERT_TRUE(g->sol2);
    RecordingGraphics after(1440, 900);
    g->paint(after);
    // A correct verdict leaves the board's drawing unchanged, compared call by call, because the
    // counts are gone again once Valider returns.
    ASSERT_EQ(before.calls().size(), after.calls().size());
    for (size_t i = 0; i < before.calls().size(); ++i) {
        EXPECT_EQ(before.calls()[i].op, after.calls()[i].op);
        EXPECT_EQ(before.calls()[i].numbers, after.calls()[i].numbers);
        EXPECT_EQ(before.calls()[i].text, after.calls()[i].text);
    }
    // Setting drapvalid by hand shows the counts. Because the grid is the solution, each count
    // equals its clue, drawn 720 further right, and the squares are left out.
    g->drapvalid = true;
    RecordingGraphics counts(1440, 900);
    g->paint(counts);
    const auto texts = counts.callsOf(RecordingGraphics::Op::Text);
    ASSERT_EQ(texts.size(), 38u);  // 19 clues, then 19 counts in the player grid
    for (size_t i = 0; i < 19; ++i) {
        EXPECT_EQ(texts[i + 19].text, texts[i].text);
        EXPECT_NEAR(texts[i + 19].numbers[0], texts[i].numbers[0] + 720, 1e-9);
    }
    for (const auto& c : counts.calls())
        EXPECT_FALSE(c.op == RecordingGraphics::Op::Shape && c.shape == g->Buts.get());
    savePicture(*g, "hexa_size5_counts");
}

}  // namespace

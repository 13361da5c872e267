// The medal-flipping puzzle's drawing and board: figures, thumbnails, squares and presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/logic/jeuret.h"
#include "tests/games/logic/logic_fixture.h"

using Jeux::JeuRet;
using plat::RecordingGraphics;

namespace {

// A point as plain doubles, used to compare drawn and computed positions.
struct P { double x, y; };

class RetBoardTest : public logictest::LogicTest {
protected:
    // The window size is stored before the menu and the game are built, because the layout of the
    // board and thumbnails depends on it.
    plat::Ref<JeuRet> start(int64_t size, int64_t w = 1440, int64_t h = 900) {
        App().wwidth = w;
        App().hheight = h;
        App().Taille = size;
        sizeMenu("JeuRet");
        return JeuRet::Nouveau();
    }
};

TEST_F(RetBoardTest, MainFigureMedalsAndOutline) {
    struct Case { int64_t size; std::vector<P> medals; std::vector<double> outline; size_t lines; };
    // The triangle has 6 medals with corners 0, 2 and 5 and no inner lines. The 3x3 square has 4
    // lines, and the pentagon has 11 medals and 5 lines.
    const Case cases[] = {
        {3, {{240, 450}, {360, 450}, {480, 450}, {300, 347}, {420, 347}, {360, 244}},
         {240, 450, 480, 450, 360, 244}, 0},
        {4, {{240, 450}, {360, 450}, {480, 450}, {240, 330}, {360, 330}, {480, 330}, {240, 210}, {360, 210}, {480, 210}},
         {240, 450, 480, 450, 480, 210, 240, 210}, 4},
        {5, {{240, 450}, {480, 450}, {554, 222}, {360, 80}, {165, 222}, {360, 450}, {517, 336}, {457, 151},
             {262, 151}, {202, 336}, {360, 284}},
         {240, 450, 480, 450, 554, 222, 360, 80, 165, 222}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        auto g = start(c.size);
        logictest::SnapshotGraphics rg;
        g->paint(rg);
        // The main figure comes last, just before the squares.
        const auto discs = rg.of(g->D.get());
        // Every figure is drawn once for each target thumbnail and once for the main board, so
        // there are Nsol + 1 copies of each disc, polygon and line set.
        ASSERT_EQ(discs.size(), c.medals.size() * static_cast<size_t>(g->Nsol + 1));
        // The main figure's discs are the last group, after all the thumbnails.
        const size_t first = discs.size() - c.medals.size();
        for (size_t j = 0; j < c.medals.size(); ++j) {
            const auto& d = discs[first + j];
            EXPECT_EQ(d.offsetX, c.medals[j].x) << "medal " << j;
            EXPECT_EQ(d.offsetY, c.medals[j].y) << "medal " << j;
            // Main-board medals are filled from row 0 of colsolu, the current pattern.
            EXPECT_EQ(d.fill, g->colsolu(0, static_cast<int64_t>(j)));
            EXPECT_EQ(d.border, 0xFFFFFFu);
        }
        const auto polygons = rg.callsOf(RecordingGraphics::Op::Polygon);
        ASSERT_EQ(polygons.size(), static_cast<size_t>(g->Nsol + 1));
        EXPECT_EQ(polygons.back().numbers, c.outline);
        EXPECT_EQ(rg.callsOf(RecordingGraphics::Op::Line).size(), c.lines * static_cast<size_t>(g->Nsol + 1));
        EXPECT_EQ(rg.callsOf(RecordingGraphics::Op::PenColor).front().color, 0xFFFFFFu);
        EXPECT_EQ(rg.snaps.back().shape, g->Buts.get());
        // The div expected for each shape at 1440x900 is 9, 6 or 7.
        EXPECT_EQ(g->div, c.size == 3 ? 9 : c.size == 4 ? 6 : 7);
        savePicture(*g, "ret_size" + std::to_string(c.size));
    }
}

TEST_F(RetBoardTest, ThumbnailsShowTheTargetsWhereTheWorkingSizePutsThem) {
    struct Case { int64_t size, w, h, div; std::vector<P> corners; };
    // coins gives one corner per target, the position of that thumbnail's medal 0. At 1000x1000
    // only their number is checked.
    const Case cases[] = {
        {3, 1440, 900, 9, {{613, 244}, {906, 244}, {1200, 244}, {613, 488}, {906, 488}, {1200, 488}, {760, 732}, {1053, 732}}},
        {4, 1440, 900, 6, {{800, 380}, {1120, 380}, {800, 760}, {1120, 760}}},
        {5, 1440, 900, 7, {{977, 405}, {977, 811}}},
        {3, 1000, 1000, 7, {}},
        {4, 1000, 1000, 6, {}},
        {5, 1000, 1000, 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " at " << c.w << "x" << c.h);
        auto g = start(c.size, c.w, c.h);
        const auto v = g->calculerVignettes();
        EXPECT_EQ(v.div, c.div);
        ASSERT_EQ(v.coins.size(), static_cast<size_t>(g->Nsol));
        for (size_t k = 0; k < c.corners.size(); ++k) {
            EXPECT_EQ(static_cast<int64_t>(v.coins[k].first), c.corners[k].x) << "target " << k + 1;
            EXPECT_EQ(static_cast<int64_t>(v.coins[k].second), c.corners[k].y) << "target " << k + 1;
        }
    }
    // Drawn: each thumbnail's medal 0 on its corner, coloured as its target.
    auto g = start(3);
    logictest::SnapshotGraphics rg;
    g->paint(rg);
    const auto discs = rg.of(g->D.get());
    // Medals in the first thumbnail are 80 apart, against 120 on the main board, and they start at
    // its corner (613, 244).
    const std::vector<P> firstThumb = {{613, 244}, {693, 244}, {773, 244}, {653, 175}, {733, 175}, {693, 106}};
    for (size_t j = 0; j < 6; ++j) {
        EXPECT_EQ(discs[j].offsetX, firstThumb[j].x);
        EXPECT_EQ(discs[j].offsetY, firstThumb[j].y);
    }
    // Thumbnails are drawn in target order, 6 discs each, and thumbnail k uses row k of colsolu.
    for (int64_t k = 1; k <= 8; ++k)
        for (int64_t j = 0; j <= 5; ++j)
            EXPECT_EQ(discs[static_cast<size_t>((k - 1) * 6 + j)].fill, g->colsolu(k, j)) << k << "," << j;
    EXPECT_EQ(discs[7 * 6].fill, JeuRet::Bleu);  // target 8: all blue
}

TEST_F(RetBoardTest, SquareCentresAtWorkingSize1440By900) {
    struct Case { int64_t size; std::vector<P> centres; };
    // Flip squares come first and choice squares after: 3 + 8 for the triangle, 8 + 4 for the
    // square and 10 + 2 for the pentagon. Values are rounded, hence the 0.06 tolerance.
    const Case cases[] = {
        {3, {{209, 450}, {505, 475}, {385, 217.2}, {624.3, 177}, {917.7, 177}, {1211, 177}, {624.3, 421},
             {917.7, 421}, {1211, 421}, {771, 665}, {1064.3, 665}}},
        {4, {{209, 450}, {209, 330}, {209, 210}, {240, 480}, {360, 480}, {480, 480}, {512, 192}, {512, 480},
             {833, 112}, {1153, 112}, {833, 492}, {1153, 492}}},
        {5, {{209, 450}, {475, 480}, {577.4, 245}, {384, 62.4}, {155.6, 191}, {360, 480}, {543.4, 352.2},
             {482, 121}, {236, 122}, {166.6, 352.2}, {947.1, 145.6}, {947.1, 551.2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        auto g = start(c.size);
        ASSERT_EQ(g->Buts->Cardinal, static_cast<int64_t>(c.centres.size()));
        for (size_t i = 0; i < c.centres.size(); ++i) {
            const auto& p = g->Buts->bp0(static_cast<int64_t>(i));
            EXPECT_NEAR(p->x, c.centres[i].x, 0.06) << "square " << i;
            EXPECT_NEAR(p->y, c.centres[i].y, 0.06) << "square " << i;
        }
        EXPECT_DOUBLE_EQ(g->Buts->cot, 26);
    }
}

// Squares are 26 wide, so two of them do not overlap when their centres differ by more than 26 on
// at least one axis; this is checked for every size over a range of screen sizes.
TEST_F(RetBoardTest, SquaresNeverOverlapOnCommonScreens) {
    for (int64_t w = 800; w <= 2560; w += 160)
        for (int64_t h = 600; h <= 1440; h += 120)
            for (int64_t size : {3, 4, 5}) {
                auto g = start(size, w, h);
                for (int64_t i = 0; i < g->Buts->Cardinal; ++i)
                    for (int64_t j = i + 1; j < g->Buts->Cardinal; ++j) {
                        const auto& a = g->Buts->bp0(i);
                        const auto& b = g->Buts->bp0(j);
                        ASSERT_TRUE(std::abs(a->x - b->x) > 26 || std::abs(a->y - b->y) > 26)
                            << "size " << size << " at " << w << "x" << h << ": squares " << i << " and " << j;
                    }
            }
}

TEST_F(RetBoardTest, PressesActOnTheSquareUnderThePoint) {
    auto g = start(4);
    // The start colours are kept so that flips can be found by comparing with them after each
    // press.
    const auto startRed = g->coul;
    struct Case { const char* name; double x, y; int64_t flips; bool claim; };
    const Case cases[] = {
        {"flip square 4, centre", 360, 480, 4, false},
        {"flip square 0, top edge", 209, 450 - 13, 0, false},
        {"choice square of target 3", 833, 492, -1, true},
        {"background", 700, 700, -1, false},
        {"a medal", 360, 330, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->Reset();
        const size_t boxesBefore = boxes.count();
        const int paintsBefore = wnd->paints;
        // Unlike the hexagon board, every press here returns true, even a press on the background,
        // and repaints at least once.
        EXPECT_TRUE(g->MouseDown(static_cast<int64_t>(c.x), static_cast<int64_t>(c.y)));
        EXPECT_GE(wnd->paints, paintsBefore + 1);
        EXPECT_EQ(boxes.count(), boxesBefore + (c.claim ? 1 : 0));
        // flips is -1 when no medal should turn, and groupe(-1) is expected to name no medal.
        const auto turned = g->groupe(c.flips);
        for (int64_t j = 0; j <= g->Nmax; ++j) {
            const bool flipped = std::find(turned.begin(), turned.end(), j) != turned.end();
            EXPECT_EQ(g->colsolu(0, j) != startRed(j), flipped) << "medal " << j;
        }
    }
}

}  // namespace

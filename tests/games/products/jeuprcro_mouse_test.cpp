// "Produits croisés": presses, drags and releases between the reserve and the grid.
#include <map>
#include <vector>

#include "games/products/jeuprcro.h"
#include "platform/text.h"
#include "products_fixture.h"

namespace {

using Jeux::JeuPrCro;
using Jeux::Vide;

// A place on the 3x3 board of 1440 x 900: cells of 80 from (360, 180), reserve of 40 from (360, 600).
struct Spot {
    double x, y;
};
// Centre of cell (r, c). For example, cell(1, 1) is (480, 300).
Spot cell(int64_t r, int64_t c) { return {360 + 40 + 80.0 * c, 180 + 40 + 80.0 * r}; }
// Centre of reserve slot k. For example, slot(4) is (540, 620).
Spot slot(int64_t k) { return {360 + 20 + 40.0 * k, 620}; }
// Inside the first column's product strip, which runs from y 420 to 500.
const Spot kColumnProducts{400, 460};
// Inside the first row's product at x 640 to 720, right of the grid.
const Spot kRowProducts{680, 220};
const Spot kNowhere{100, 100};

class PrCroMouseTest : public prodtest::ProductsTest {
protected:
    plat::Ref<JeuPrCro> g;
    // Each test gets a fresh 3x3 board of integers 1 to 9.
    void SetUp() override {
        ProductsTest::SetUp();
        g = start<JeuPrCro>("JeuPrCro", 3, 3);
    }
    void drag(Spot a, Spot b) { move(*g, a.x, a.y, b.x, b.y); }
    // Where each number is: -1 - k for reserve slot k, 3 r + c for a cell; each exactly once.
    std::map<int64_t, int64_t> places() const {
        std::map<int64_t, int64_t> where;
        for (int64_t k = 0; k < 9; ++k)
            if (g->nombres(k) != Vide) {
                // A reserve slot may hold only its own number prime(k), so a number dropped back
                // always returns to its home slot.
                EXPECT_EQ(g->nombres(k), g->prime(k)) << "slot " << k << " holds a stranger";
                // emplace fails on a number already seen, which flags a copy.
                EXPECT_TRUE(where.emplace(g->nombres(k), -1 - k).second);
            }

        for (int64_t r = 0; r < 3; ++r)
            for (int64_t c = 0; c < 3; ++c)
                if (g->cases(r, c) != Vide) {
                    EXPECT_TRUE(where.emplace(g->cases(r, c), 3 * r + c).second);
                }
        // Nine distinct places mean no number was lost.
        EXPECT_EQ(where.size(), 9u);
        return where;
    }
};

TEST_F(PrCroMouseTest, MovesFollowTheOutcomeTable) {
    struct Case {
        const char* name;
        std::vector<std::pair<Spot, Spot>> before;  // moves that set the scene
        std::pair<Spot, Spot> move;
        std::map<int64_t, int64_t> changed;  // number -> place after the move, as in places()
    };
    const Case cases[] = {
        {"reserve to empty cell", {}, {slot(4), cell(1, 1)}, {{5, 4}}},
        {"reserve to filled cell: the displaced number goes home",
         {{slot(6), cell(0, 0)}}, {slot(4), cell(0, 0)}, {{5, 0}, {7, -7}}},
        {"reserve to the product column", {}, {slot(4), kColumnProducts}, {}},
        {"reserve to the row products", {}, {slot(4), kRowProducts}, {}},
        {"reserve to another slot of the reserve", {}, {slot(4), slot(0)}, {}},
        {"reserve to nowhere", {}, {slot(4), kNowhere}, {}},
        {"cell to empty cell", {{slot(2), cell(0, 0)}}, {cell(0, 0), cell(2, 2)}, {{3, 8}}},
        {"cell to filled cell: the displaced number goes home, not to the first cell",
         {{slot(2), cell(0, 0)}, {slot(8), cell(1, 2)}}, {cell(0, 0), cell(1, 2)}, {{3, 5}, {9, -9}}},
        {"cell onto itself", {{slot(2), cell(0, 0)}}, {cell(0, 0), cell(0, 0)}, {{3, 0}}},
        {"cell to nowhere", {{slot(2), cell(0, 0)}}, {cell(0, 0), kNowhere}, {}},
        {"cell to the reserve: its own slot", {{slot(2), cell(0, 0)}}, {cell(0, 0), slot(7)}, {}},
        {"empty slot", {{slot(2), cell(0, 0)}}, {slot(2), cell(1, 1)}, {{3, 0}}},
        {"empty cell", {}, {cell(1, 1), cell(0, 0)}, {}},
        {"nowhere", {}, {kNowhere, cell(0, 0)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset between cases, so every case starts from a full reserve.
        g->Reset();
        for (const auto& m : c.before) drag(m.first, m.second);
        drag(c.move.first, c.move.second);
        std::map<int64_t, int64_t> want;
        for (int64_t v = 1; v <= 9; ++v) want[v] = -v;  // home slot of v is v - 1
        for (const auto& [v, p] : c.changed) want[v] = p;
        EXPECT_EQ(places(), want);
        // After every release, nothing may still be carried.
        EXPECT_EQ(g->travel, Vide);
    }
}

TEST_F(PrCroMouseTest, ThePressOnAnEdgeTakesTheUpperOrLeftCell) {
    drag(slot(0), cell(0, 0));
    drag(slot(1), cell(0, 1));
    drag(slot(2), cell(1, 0));
    // x 440 is the boundary 360 + 80 between columns 0 and 1, and the press picks (0, 0)'s number
    // 1.
    EXPECT_TRUE(g->MouseDown(440, 200));  // the line between cells (0, 0) and (0, 1)
    EXPECT_EQ(g->travel, 1);
    g->MouseUp(440, 200);
    EXPECT_EQ(g->cases(0, 0), 1);
    // y 260 is the boundary 180 + 80 between rows 0 and 1. The press takes (0, 0)'s 1, not (1,
    // 0)'s 3.
    EXPECT_TRUE(g->MouseDown(380, 260));  // the line between rows 0 and 1
    EXPECT_EQ(g->travel, 1);
    g->MouseUp(380, 260);
    EXPECT_EQ(g->cases(0, 0), 1);
    EXPECT_EQ(g->cases(1, 0), 3);
}

TEST_F(PrCroMouseTest, TheCarriedNumberShowsAtThePointerDuringTheDragOnly) {
    // Set as the current game so that wnd->seen records what this game draws.
    App().currentjeu = g;
    const Spot from = slot(6), to{900, 300};
    ASSERT_TRUE(g->MouseDown(static_cast<int64_t>(from.x), static_cast<int64_t>(from.y)));
    wnd->seen.clear();
    g->MouseDrag(900, 300);
    EXPECT_TRUE(wnd->showed("7", 900, 300));
    EXPECT_EQ(g->G1->st->text, "");
    wnd->seen.clear();
    // (900, 300) is on neither the grid nor the reserve, so 7 returns to slot 6, and the repaint
    // no longer shows it at the pointer.
    g->MouseUp(static_cast<int64_t>(to.x), static_cast<int64_t>(to.y));
    EXPECT_FALSE(wnd->seen.empty());
    EXPECT_FALSE(wnd->showed("7", 900, 300));
    EXPECT_EQ(g->nombres(6), 7);

    // Nothing carried: no label and no repaint from the drag.
    ASSERT_TRUE(g->MouseDown(100, 100));
    wnd->seen.clear();
    g->MouseDrag(900, 300);
    EXPECT_TRUE(wnd->seen.empty());
}

// Random presses and releases all over the board never lose or copy a number.
TEST_F(PrCroMouseTest, EveryNumberStaysInExactlyOnePlace) {
    plat::Random pick(42);
    for (int step = 0; step < 1500; ++step) {
        // The ranges cover the grid, both product strips, the reserve row (y 600 to 640) and the
        // margins around them.
        const double x1 = static_cast<double>(pick.InRange(300, 800));
        const double y1 = static_cast<double>(pick.InRange(150, 660));
        const double x2 = static_cast<double>(pick.InRange(300, 800));
        const double y2 = static_cast<double>(pick.InRange(150, 660));
        drag({x1, y1}, {x2, y2});
        ASSERT_EQ(g->travel, Vide);
        // places() is checked every hundred steps and once at the end.
        if (step % 100 == 0) places();
    }
    places();
}

TEST_F(PrCroMouseTest, SolvingByDraggingGivesTheVerdict) {
    for (int64_t r = 0; r < 3; ++r)
        for (int64_t c = 0; c < 3; ++c) drag(slot(g->resu(r, c) - 1), cell(r, c));
    for (int64_t k = 0; k < 9; ++k) EXPECT_EQ(g->nombres(k), Vide);
    g->Valider();
    EXPECT_TRUE(g->sol1);
    EXPECT_TRUE(g->sol2);
}

}  // namespace

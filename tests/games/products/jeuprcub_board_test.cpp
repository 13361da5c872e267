// "Produits en cube": the cube, net and reserve as drawn, and numbers dragged onto the vertices.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "games/products/jeuprcub.h"
#include "platform/text.h"
#include "products_fixture.h"
#include "shapes/tip_hexagone.h"

namespace {

using Jeux::JeuPrCub;
using Jeux::Vide;

class PrCubBoardTest : public prodtest::ProductsTest {};

TEST_F(PrCubBoardTest, CubeVerticesNetAndReserveOnA1440By900Area) {
    auto g = start<JeuPrCub>("JeuPrCub", 3, 3);
    // Cube vertex (i, j, k) is drawn at x = 770 + 250 i + 125 j and y = 500 - 125 j - 250 k. For
    // example, (0, 1, 0) is at (895, 375).
    EXPECT_EQ(g->cot, 90);
    EXPECT_EQ(g->cotecube, 250);
    EXPECT_EQ(g->KC->bp->x, 720);
    EXPECT_EQ(g->KC->bp->y, 450);
    struct V {
        int64_t i, j, k;
        double x, y;
    };
    for (const V v : {V{0, 0, 0, 770, 500}, V{1, 0, 0, 1020, 500}, V{0, 1, 0, 895, 375}, V{1, 1, 0, 1145, 375},
                      V{0, 0, 1, 770, 250}, V{1, 0, 1, 1020, 250}, V{0, 1, 1, 895, 125}, V{1, 1, 1, 1145, 125}}) {
        EXPECT_EQ(g->bp(v.i, v.j, v.k)->x, v.x);
        EXPECT_EQ(g->bp(v.i, v.j, v.k)->y, v.y);
    }
    // Reserve cell 0 centred at (596, 740).
    EXPECT_EQ(g->G2->MouseInLigne(576, 720), 0);
    // Eight slots of 40 end at x 896, so x 897 misses the reserve.
    EXPECT_EQ(g->G2->MouseInLigne(576 + 8 * 40 + 1, 740), -1);
    EXPECT_EQ(g->G2->Cardinal, 8);
}

TEST_F(PrCubBoardTest, TheThreeNets) {
    struct Case {
        int64_t size;
        std::vector<std::pair<double, double>> centres;
    };
    // 0.2 x 1440 = 288 and 0.4 x 900 = 360, squares of 90.
    const Case cases[] = {
        {3, {{288, 360}, {468, 360}, {378, 360}, {558, 360}, {378, 450}, {378, 270}}},
        {4, {{378, 360}, {558, 270}, {468, 360}, {288, 360}, {648, 270}, {468, 270}}},
        {5, {{288, 360}, {468, 270}, {378, 360}, {468, 180}, {558, 180}, {378, 270}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Sizes 3, 4 and 5 give the three nets at level 4, all from seed 3.
        auto g = start<JeuPrCub>("JeuPrCub", c.size, 4, 3);
        ASSERT_EQ(g->bq.count(), 6);
        for (int64_t s = 0; s <= 5; ++s) {
            EXPECT_EQ(g->bq(s)->x, c.centres[static_cast<size_t>(s)].first);
            EXPECT_EQ(g->bq(s)->y, c.centres[static_cast<size_t>(s)].second);
            // Square s of the net is labelled with val(s).
            EXPECT_EQ(g->Devel->snl(s)->text, plat::toText(g->val(s)));
        }
        // The top square sits right above the front square.
        EXPECT_EQ(g->bq(5)->x, g->bq(2)->x);
        EXPECT_EQ(g->bq(5)->y, g->bq(2)->y - 90);
        // The images are named type1 to type3 (size - 2).
        savePng(*g, "prcub_type" + std::to_string(c.size - 2));
    }
}

TEST_F(PrCubBoardTest, APaintDrawsDiscsLabelsArrowsAndTheCarriedNumberLast) {
    auto g = start<JeuPrCub>("JeuPrCub", 3, 3, 4);
    // Vertex (0, 1, 0) is numbered by hand, so its label has a known text and place.
    g->data(0, 1, 0) = 6;  // the hidden vertex gets its number like the others
    plat::RecordingGraphics rec(1440, 900);
    g->paint(rec);
    std::vector<const plat::Shape2D*> discs;
    std::vector<std::pair<double, double>> tips;
    std::pair<double, double> hiddenLabel{-1, -1};
    for (const auto& d : rec.drawnShapes()) {
        // Each vertex draws the shape g->D once, so eight draws are expected.
        if (d.shape == g->D.get()) discs.push_back(d.shape);
        if (dynamic_cast<const Shapes::Tip*>(d.shape)) {
            tips.push_back({d.x, d.y});
            // Only shapes of the Tip type are counted as arrow heads.
            EXPECT_LT(d.rotation, 0);  // both point up and to the right
        }
        if (d.shape == g->strdata(0, 1, 0).get()) hiddenLabel = {d.x, d.y};
    }
    EXPECT_EQ(discs.size(), 8u);
    ASSERT_EQ(tips.size(), 2u);
    // The cube's head 18.75 left of and 6.25 below vertex (1, 1, 1); the net's at square 5's corner.
    EXPECT_NEAR(tips[0].first, 1145 - 18.75, 1e-9);
    EXPECT_NEAR(tips[0].second, 125 + 6.25, 1e-9);
    EXPECT_EQ(tips[1].first, 378 + 45);
    // Square 5's centre (378, 270) moved by half a side of 45 gives its top-right corner (423,
    // 225).
    EXPECT_EQ(tips[1].second, 270 - 45);
    // The vertex number 10 pixels below its point; empty vertices show no number.
    EXPECT_EQ(hiddenLabel, (std::pair<double, double>{895, 385}));
    EXPECT_EQ(g->strdata(0, 1, 0)->text, "6");
    EXPECT_EQ(g->strdata(0, 0, 0)->text, "");
    EXPECT_EQ(rec.drawnShapes().back().shape, g->G2->snl(7).get());  // nothing carried: the reserve is last

    // Slot 0's centre picks up the number 1.
    ASSERT_TRUE(g->MouseDown(596, 740));
    g->MouseDrag(300, 700);
    rec.clear();
    g->paint(rec);
    // While a number is carried, its label is the last shape drawn, at the pointer's x.
    EXPECT_EQ(rec.drawnShapes().back().shape, g->st.get());
    EXPECT_EQ(g->st->text, "1");
    EXPECT_EQ(g->st->x, 300);
    savePng(*g, "prcub_carrying");
}

class PrCubMouseTest : public prodtest::ProductsTest {
protected:
    plat::Ref<JeuPrCub> g;
    void SetUp() override {
        ProductsTest::SetUp();
        g = start<JeuPrCub>("JeuPrCub", 3, 3);
    }
    struct Spot {
        double x, y;
    };
    // Centre of reserve slot n, from 596 in steps of 40.
    static Spot slot(int64_t n) { return {596 + 40.0 * static_cast<double>(n), 740}; }
    Spot vertex(int i, int j, int k) const { return {g->bp(i, j, k)->x, g->bp(i, j, k)->y}; }
    void drag(Spot a, Spot b) { move(*g, a.x, a.y, b.x, b.y); }
    // Where each number is: -1 - n for reserve slot n, i + 2j + 4k for a vertex; each exactly once.
    std::map<int64_t, int64_t> places() const {
        std::map<int64_t, int64_t> where;
        for (int64_t n = 0; n <= 7; ++n)
            if (g->nombres(n) != Vide) {
                // Each slot may hold only facteurs(n), its own number.
                EXPECT_EQ(g->nombres(n), g->facteurs(n));
                EXPECT_TRUE(where.emplace(g->nombres(n), -1 - n).second);
            }
        for (int64_t v = 0; v <= 7; ++v) {
            // Bits of v select the vertex: v = 5 gives (1, 0, 1).
            const int64_t x = g->data(v & 1, (v >> 1) & 1, v >> 2);
            if (x != Vide) {
                EXPECT_TRUE(where.emplace(x, v).second);
            }
        }
        // Eight distinct places mean no number was lost or copied.
        EXPECT_EQ(where.size(), 8u);
        return where;
    }
};

TEST_F(PrCubMouseTest, MovesFollowTheOutcomeTable) {
    const Spot v0 = vertex(0, 0, 0), v3 = vertex(1, 1, 0), v7 = vertex(1, 1, 1);
    struct Case {
        const char* name;
        std::vector<std::pair<Spot, Spot>> before;
        std::pair<Spot, Spot> move;
        std::map<int64_t, int64_t> changed;  // number -> place, as in places()
    };
    const Case cases[] = {
        {"reserve to empty vertex", {}, {slot(4), v3}, {{5, 3}}},
        {"reserve to numbered vertex: the displaced number to its own slot",
         {{slot(1), v3}}, {slot(4), v3}, {{5, 3}}},
        {"reserve to the reserve, even an empty slot", {{slot(0), v0}}, {slot(4), slot(0)}, {{1, 0}}},
        {"reserve to nowhere", {}, {slot(4), {100, 800}}, {}},
        {"vertex to empty vertex", {{slot(2), v0}}, {v0, v7}, {{3, 7}}},
        {"vertex to itself", {{slot(2), v0}}, {v0, v0}, {{3, 0}}},
        {"vertex to numbered vertex: no swap, the displaced number home",
         {{slot(2), v0}, {slot(5), v7}}, {v0, v7}, {{3, 7}}},
        {"vertex to nowhere", {{slot(2), v0}}, {v0, {100, 800}}, {}},
        {"empty slot", {{slot(2), v0}}, {slot(2), v7}, {{3, 0}}},
        {"empty vertex", {{slot(2), v0}}, {v3, v7}, {{3, 0}}},
        {"nowhere", {}, {{100, 100}, v7}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->Reset();
        for (const auto& m : c.before) drag(m.first, m.second);
        drag(c.move.first, c.move.second);
        std::map<int64_t, int64_t> want;
        for (int64_t v = 1; v <= 8; ++v) want[v] = -v;
        for (const auto& [v, p] : c.changed) want[v] = p;
        EXPECT_EQ(places(), want);
        EXPECT_EQ(g->travel, Vide);
    }
}

TEST_F(PrCubMouseTest, TheHitSquareIncludesItsBorderOnly) {
    // Vertex (0, 0, 0) at (770, 500): its square runs from 748 to 792 both ways.
    struct Case {
        int64_t x, y;
        bool hit;
    };
    // Each hit case lands on an edge of 770 ± 22 or 500 ± 22, and each miss is one pixel outside.
    for (const Case c : {Case{748, 478, true}, Case{792, 522, true}, Case{747, 500, false}, Case{793, 500, false},
                         Case{770, 523, false}, Case{770, 477, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g->Reset();
        drag(slot(0), {static_cast<double>(c.x), static_cast<double>(c.y)});
        // A hit moves 1 from slot 0 to vertex (0, 0, 0). A miss leaves it in slot 0.
        EXPECT_EQ(g->data(0, 0, 0), c.hit ? 1 : Vide);
        EXPECT_EQ(g->nombres(0), c.hit ? Vide : 1);
    }
}

TEST_F(PrCubMouseTest, TheCarriedNumberFollowsThePointerUntilTheRelease) {
    App().currentjeu = g;
    ASSERT_TRUE(g->MouseDown(static_cast<int64_t>(slot(3).x), 740));
    // Slot 3 holds the number 4.
    EXPECT_EQ(g->travel, 4);
    wnd->seen.clear();
    g->MouseDrag(600, 300);
    EXPECT_TRUE(wnd->showed("4", 600, 300));
    wnd->seen.clear();
    // (600, 300) is on no vertex or slot, so 4 returns to slot 3.
    g->MouseUp(600, 300);
    EXPECT_FALSE(wnd->showed("4", 600, 300));
    EXPECT_EQ(g->nombres(3), 4);

    // A press on nothing: no label, no change.
    ASSERT_TRUE(g->MouseDown(10, 10));
    wnd->seen.clear();
    g->MouseDrag(600, 300);
    EXPECT_TRUE(wnd->seen.empty());
    g->MouseUp(static_cast<int64_t>(vertex(0, 0, 0).x), static_cast<int64_t>(vertex(0, 0, 0).y));
    // The press carried nothing, so releasing on a vertex leaves it empty.
    EXPECT_EQ(g->data(0, 0, 0), Vide);
}

TEST_F(PrCubMouseTest, RandomMovesNeverLoseOrCopyANumber) {
    plat::Random pick(5);
    for (int step = 0; step < 1500; ++step) {
        // Half the ends on a vertex or a slot, half anywhere.
        auto spot = [&]() -> Spot {
            switch (pick.InRange(0, 2)) {
                // Each end is picked with equal odds among a random vertex, a random slot and any
                // point of the area.
                case 0: return vertex(static_cast<int>(pick.InRange(0, 1)), static_cast<int>(pick.InRange(0, 1)),
                                      static_cast<int>(pick.InRange(0, 1)));
                case 1: return slot(pick.InRange(0, 7));
                default: return {static_cast<double>(pick.InRange(0, 1440)), static_cast<double>(pick.InRange(0, 900))};
            }
        };
        const Spot a = spot(), b = spot();
        drag(a, b);
        // ASSERT stops at the first drag that leaves something carried.
        ASSERT_EQ(g->travel, Vide);
        if (step % 100 == 0) places();
    }
    places();
    g->Valider();  // the handlers keep working after a verdict
    // Slot 0 may be empty by now, in which case this drag carries nothing, and places() must hold
    // either way.
    drag(slot(0), vertex(0, 0, 0));
    places();
}

TEST_F(PrCubMouseTest, SolvingByDraggingGivesTheVerdict) {
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 1; ++j)
            for (int k = 0; k <= 1; ++k) drag(slot(g->resu(i, j, k) - 1), vertex(i, j, k));
    g->Valider();
    EXPECT_TRUE(g->sol1);
    EXPECT_TRUE(g->sol2);
}

}  // namespace

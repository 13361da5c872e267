// "Produits liés": placement of the board, what a paint shows, and copying numbers with the mouse.
#include <vector>

#include "games/products/jeuprlies.h"
#include "platform/text.h"
#include "products_fixture.h"

namespace {

using Jeux::JeuPrLies;
using Jeux::Vide;

class PrLiesBoardTest : public prodtest::ProductsTest {};

TEST_F(PrLiesBoardTest, PlacementOnA1200By900Area) {
    struct Case {
        int64_t size;
        double gx, gy;  // grid corner; the reserve starts at its opposite corner
    };
    for (const Case c : {Case{3, 240, 180}, Case{4, 240, 140}, Case{5, 240, 100}}) {
        SCOPED_TRACE(c.size);
        App().wwidth = 1200;
        auto g = start<JeuPrLies>("JeuPrLies", c.size, 3);
        const double end = 80.0 * static_cast<double>(c.size);
        EXPECT_EQ(g->cot, 80);
        EXPECT_EQ(g->bp0->x, c.gx);
        EXPECT_EQ(g->bp0->y, c.gy);
        EXPECT_EQ(g->bp1->x, c.gx + end);
        EXPECT_EQ(g->bp1->y, c.gy + end);
        for (int64_t i = 0; i < c.size; ++i) {
            EXPECT_EQ(g->bp3(i)->x, c.gx + end);
            EXPECT_EQ(g->bp3(i)->y, c.gy + 80.0 * static_cast<double>(i));
            EXPECT_EQ(g->bp4(i)->x, c.gx + 80.0 * static_cast<double>(i));
            EXPECT_EQ(g->bp4(i)->y, c.gy + end);
            EXPECT_EQ(g->G3(i)->cot, 48);
            EXPECT_EQ(g->G4(i)->cot, 48);
        }
        // Ten reserve cells of 40 from the grid's corner: the last ends 400 further right.
        EXPECT_EQ(g->G2->MouseInLigne(c.gx + end + 399, c.gy + end + 39), 9);
        EXPECT_EQ(g->G2->MouseInLigne(c.gx + end + 401, c.gy + end + 20), -1);
        // Grid cells of 80: the last cell ends at the reserve's corner.
        const auto last = g->G1->MouseInGrille(c.gx + end - 1, c.gy + end - 1, Jeux::nlig, Jeux::ncol);
        EXPECT_EQ(last->x, static_cast<double>(c.size - 1));
        EXPECT_EQ(last->y, static_cast<double>(c.size - 1));
    }
}

TEST_F(PrLiesBoardTest, APaintShowsProductsReserveAndPlacedNumbers) {
    auto g = start<JeuPrLies>("JeuPrLies", 3, 4, 11);
    g->data4(0, 0) = g->resu(0, 0);
    g->data4(2, 1) = g->resu(2, 1);
    g->G1->GarnirGrille(g->data4, 3, 3, 30, 0, "Helvetica", true, false);
    plat::RecordingGraphics rec(1440, 900);
    g->paint(rec);
    // Grid, reserve, three product rows and three product columns, in that order.
    const auto calls = rec.callsOf(plat::RecordingGraphics::Op::Shape);
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].shape, g->G1.get());
    EXPECT_EQ(calls[1].shape, g->G2.get());
    EXPECT_EQ(calls[2].shape, g->G3(0).get());
    EXPECT_EQ(calls[7].shape, g->G4(2).get());
    std::vector<std::string> texts;
    for (const auto& d : rec.drawnShapes())
        if (d.shape->kind() == plat::Shape2D::Kind::Text) {
            const auto& t = static_cast<const plat::TextShape&>(*d.shape);
            if (!t.text.empty()) texts.push_back(t.text);
        }
    // Two placed numbers, ten reserve numbers, 2 x 3 + 2 x 3 products.
    EXPECT_EQ(texts.size(), 2u + 10u + 12u);
    EXPECT_EQ(g->G3(1)->snl(1)->text, plat::toText(static_cast<int64_t>(g->prodli(1, 1))));
    EXPECT_EQ(g->G4(2)->snl(0)->text, plat::toText(static_cast<int64_t>(g->prodcol(0, 2))));
    savePng(*g, "prlies_3x3");
    auto big = start<JeuPrLies>("JeuPrLies", 5, 4, 12);
    savePng(*big, "prlies_5x5");
}

class PrLiesMouseTest : public prodtest::ProductsTest {
protected:
    plat::Ref<JeuPrLies> g;
    // 1440 x 900, size 3: cells of 80 from (288, 180); the reserve of 40 from (528, 420).
    static constexpr double kX = 288, kY = 180;
    void SetUp() override {
        ProductsTest::SetUp();
        g = start<JeuPrLies>("JeuPrLies", 3, 3);
    }
    static double cx(int64_t c) { return kX + 40 + 80.0 * static_cast<double>(c); }
    static double cy(int64_t r) { return kY + 40 + 80.0 * static_cast<double>(r); }
    static double sx(int64_t k) { return kX + 240 + 20 + 40.0 * static_cast<double>(k); }
    static constexpr double kSy = kY + 240 + 20;
    void reserveTo(int64_t k, int64_t r, int64_t c) { move(*g, sx(k), kSy, cx(c), cy(r)); }
    void expectReserveWhole() {
        for (int64_t k = 0; k <= 9; ++k) EXPECT_EQ(g->nombres(k), k + 1);
        EXPECT_EQ(g->travel, Vide);
    }
};

TEST_F(PrLiesMouseTest, ACopyFromTheReserveFollowsThePointerAndLandsInTheCell) {
    ASSERT_TRUE(g->MouseDown(static_cast<int64_t>(sx(6)), static_cast<int64_t>(kSy)));
    EXPECT_EQ(g->travel, 7);
    wnd->seen.clear();
    g->MouseDrag(700, 600);
    EXPECT_TRUE(wnd->showed("7", 700, 600));
    EXPECT_EQ(g->G1->st->text, "");
    wnd->seen.clear();
    g->MouseUp(static_cast<int64_t>(cx(2)), static_cast<int64_t>(cy(1)));
    EXPECT_EQ(g->data4(1, 2), 7);
    EXPECT_EQ(g->G1->sn(1, 2)->text, "7");
    EXPECT_FALSE(wnd->seen.empty());
    EXPECT_FALSE(wnd->showed("7", 700, 600));
    expectReserveWhole();
}

// Bounds left by a wider grid of another game: a press still finds this grid's cells, and its
// fill brings the columns back to this square grid's.
TEST_F(PrLiesMouseTest, AFillSetsTheModuleColumnsToThisGrid) {
    Jeux::ncol = 5;
    reserveTo(6, 1, 2);
    EXPECT_EQ(g->data4(1, 2), 7);
    EXPECT_EQ(Jeux::nlig, 3);
    EXPECT_EQ(Jeux::ncol, 3);
}

TEST_F(PrLiesMouseTest, PlacingReplacingClearingAndDroppingElsewhere) {
    reserveTo(6, 0, 0);
    reserveTo(6, 2, 2);  // the same number twice
    EXPECT_EQ(g->data4(0, 0), 7);
    EXPECT_EQ(g->data4(2, 2), 7);
    reserveTo(2, 0, 0);  // replaces
    EXPECT_EQ(g->data4(0, 0), 3);

    // Dropped on the reserve, on the products or nowhere: nothing changes.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{sx(0), kSy}, {560, 200}, {320, 460}, {50, 50}}) {
        move(*g, sx(4), kSy, x, y);
        EXPECT_EQ(g->data4(1, 1), Vide);
        EXPECT_EQ(g->data4(0, 0), 3);
    }

    // A press on a filled cell empties it; its drag shows nothing; its release writes nothing.
    ASSERT_TRUE(g->MouseDown(static_cast<int64_t>(cx(2)), static_cast<int64_t>(cy(2))));
    EXPECT_EQ(g->data4(2, 2), Vide);
    EXPECT_EQ(g->travel, Vide);
    wnd->seen.clear();
    g->MouseDrag(static_cast<int64_t>(cx(1)), static_cast<int64_t>(cy(1)));
    EXPECT_TRUE(wnd->seen.empty());
    g->MouseUp(static_cast<int64_t>(cx(1)), static_cast<int64_t>(cy(1)));
    EXPECT_EQ(g->data4(1, 1), Vide);
    EXPECT_EQ(g->G1->sn(2, 2)->text, "");

    // The very first press of a game on the empty area, then a release on a cell.
    g = start<JeuPrLies>("JeuPrLies", 3, 3, 2);
    move(*g, 50, 50, cx(0), cy(0));
    EXPECT_EQ(g->data4(0, 0), Vide);
    expectReserveWhole();
}

TEST_F(PrLiesMouseTest, APointOnACommonEdgeHitsTheEarlierCell) {
    move(*g, kX + 240 + 40, kSy, cx(0), cy(0));  // between reserve cells 0 and 1
    EXPECT_EQ(g->data4(0, 0), 1);
    move(*g, sx(4), kSy, kX + 80, kY + 80);  // the corner shared by four cells
    EXPECT_EQ(g->data4(0, 0), 5);
    move(*g, sx(5), kSy, kX + 160, cy(1));  // between (1, 1) and (1, 2)
    EXPECT_EQ(g->data4(1, 1), 6);
    EXPECT_EQ(g->data4(1, 2), Vide);
}

TEST_F(PrLiesMouseTest, SolvingByDraggingGivesTheVerdict) {
    for (int64_t r = 0; r < 3; ++r)
        for (int64_t c = 0; c < 3; ++c) reserveTo(g->resu(r, c) - 1, r, c);
    g->Valider();
    EXPECT_TRUE(g->sol1);
    EXPECT_TRUE(g->sol2);
    expectReserveWhole();
}

}  // namespace

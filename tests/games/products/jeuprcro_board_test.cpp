// "Produits croisés": board placement, the factorisation panel and what a paint draws.
#include <QTest>
#include <string>
#include <vector>

#include "games/products/jeuprcro.h"
#include "platform/text.h"
#include "products_fixture.h"

namespace {

using Jeux::JeuPrCro;

class PrCroBoardTest : public prodtest::ProductsTest {
protected:
    // 3x4 with primes, 37, 31 and 29 down the first column: a column product of 33263.
    plat::Ref<JeuPrCro> bigColumnGame() {
        chooseGame("JeuPrCro");
        App().Taille = 4;
        App().niveau = 4;
        App().r->Script({11, 0, 1, 2, 10, 3, 4, 5, 9, 6, 7, 8});
        auto g = plat::makeRef<JeuPrCro>(4);
        App().currentjeu = g;
        return g;
    }
    // The text in field i, then Return pressed there: the window reads the number and factorises.
    static void typeAndReturn(JeuPrCro&, int64_t i, const std::string& text) {
        App().wnd->EditF(i)->setText(text);
        QTest::keyClick(App().wnd->EditF(i)->widget(), Qt::Key_Return);
    }
};

TEST_F(PrCroBoardTest, ThreeByThreeWithIntegersPlacesTheBoardsAndHidesThePanel) {
    auto g = start<JeuPrCro>("JeuPrCro", 3, 3);
    EXPECT_EQ(g->cot, 80);
    EXPECT_EQ(g->w0, 360);
    EXPECT_EQ(g->h0, 180);
    // Column products from y 420 to 500, row products from x 640 to 720, reserve at (360, 600).
    EXPECT_EQ(g->G3->bp0->x, 360);
    EXPECT_EQ(g->G3->bp0->y, 420);
    EXPECT_EQ(g->G4->bp0->x, 640);
    EXPECT_EQ(g->G4->bp0->y, 180);
    EXPECT_EQ(g->G2->bp0->x, 360);
    EXPECT_EQ(g->G2->bp0->y, 600);
    EXPECT_EQ(g->G2->Cardinal, 9);
    EXPECT_EQ(g->G2->MouseInLigne(360 + 40 * 8 + 20, 620), 8);
    EXPECT_EQ(g->G2->MouseInLigne(360 + 40 * 9 + 20, 620), -1);
    for (int64_t i = 0; i <= 6; ++i) EXPECT_FALSE(wnd->EditF(i)->visible());

    wnd->seen.clear();
    wnd->refresh();
    ASSERT_FALSE(wnd->seen.empty());
    EXPECT_FALSE(wnd->showedAnywhere("Factorisations"));
    // The products and the reserve are on show.
    EXPECT_TRUE(wnd->showedAnywhere(plat::toText(g->col(0))));
    EXPECT_TRUE(wnd->showedAnywhere(plat::toText(g->lig(2))));
    EXPECT_TRUE(wnd->showedAnywhere("9"));
    savePng(*g, "prcro_3x3");
}

TEST_F(PrCroBoardTest, ThreeByFourWithALargeColumnProductGrowsTheCellsAndShowsThePanel) {
    auto g = bigColumnGame();
    ASSERT_EQ(g->col(0), 33263);
    EXPECT_EQ(g->cot, 100);
    EXPECT_EQ(g->w0, 360);
    EXPECT_EQ(g->h0, 100);
    EXPECT_EQ(g->G3->bp0->y, 400);
    EXPECT_EQ(g->G4->bp0->x, 810);
    EXPECT_EQ(g->G2->Cardinal, 12);
    EXPECT_EQ(g->w1, 1010);
    const int64_t tops[] = {100, 166, 233, 300, 366, 433, 500};
    for (int64_t i = 0; i <= 6; ++i) {
        SCOPED_TRACE(i);
        auto f = wnd->EditF(i);
        EXPECT_EQ(f->top(), tops[i]);
        EXPECT_EQ(f->left(), 1010);
        EXPECT_EQ(f->width(), 150);
        EXPECT_EQ(f->height(), 50);
        EXPECT_EQ(f->textSize(), 25);
        EXPECT_TRUE(f->visible());
        EXPECT_FALSE(f->readOnly());
        EXPECT_EQ(g->astring(i)->x, 1210);
        EXPECT_EQ(static_cast<int64_t>(g->astring(i)->y), tops[i]);
    }

    typeAndReturn(*g, 0, "360");
    wnd->seen.clear();
    wnd->refresh();
    EXPECT_TRUE(wnd->showed("Factorisations", 1010, 80));
    EXPECT_TRUE(wnd->showed("(2^3).(3^2).5", 1210, 100));
    savePng(*g, "prcro_3x4_primes");
}

TEST_F(PrCroBoardTest, FactorisationTexts) {
    auto g = start<JeuPrCro>("JeuPrCro", 4, 3);
    struct Case {
        std::string typed, shown;
    };
    const Case cases[] = {
        {"360", "(2^3).(3^2).5"},
        {"30", "2.3.5"},
        {"1024", "(2^10)"},
        {"7429", "17.19.23"},
        {"37", "37"},
        {"2.5", "2"},
        {"12abc", "(2^2).3"},
        // Fourteen distinct primes: more than thirteen columns of the factor tables.
        {"13082761331670030", "2.3.5.7.11.13.17.19.23.29.31.37.41.43"},
        {"9007199254740881", "9007199254740881"},  // a large prime answers at once
        {"9007199254740991", "6361.69431.20394401"},
        // Read digit by digit: beyond 2^53 no number is factorised as a neighbour of its own.
        {"9007199254740993", "3.107.28059810762433"},
        {"999999999999999989", "999999999999999989"},
        {"4611686018427387847", "4611686018427387847"},
        {"9223372036854775783", "9223372036854775783"},
        {"9223372036854775807", "(7^2).73.127.337.92737.649657"},
        {"9223372036854775808", ""},  // beyond the 64-bit range
        // No prime factors: nothing to show rather than the last number's first factor.
        {"1", ""},
        {"0", ""},
        {"-12", ""},
        {"abc", ""},
        {"1e30", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndReturn(*g, 3, c.typed);
        EXPECT_EQ(g->astring(3)->text, c.shown);
        EXPECT_EQ(g->astring(2)->text, "");  // the other fields' texts are untouched
    }
    typeAndReturn(*g, 1, "360");
    EXPECT_EQ(g->factor(1, 0), 2);
    EXPECT_EQ(g->expo(1, 0), 3);
    EXPECT_EQ(g->factor(1, 2), 5);
    EXPECT_EQ(g->expo(1, 2), 1);
    // Typing without Return changes nothing shown.
    wnd->EditF(1)->setText("30");
    EXPECT_EQ(g->astring(1)->text, "(2^3).(3^2).5");
    // Fields the panel does not have are ignored.
    g->factoriser(9, plat::makeRef<Arith::Naturel>(30));
}

}  // namespace

// The base class's window operations: verdict box, hidden answer buttons, clean-up at closing, square test.
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "play/factory.h"
#include "tests/play/work_window_fixture.h"

using namespace playtest;

namespace {
class JeuOpsTest : public GameWindowTest {};
}  // namespace

TEST_F(JeuOpsTest, VerdictBoxTellsTheOutcomeAndRepaintsOnlyARightAnswer) {
    struct Case {
        bool sol1, sol2;
        const char* message;
        bool repaint;
    };
    // sol2 alone decides the verdict: a correct answer is praised and repainted, and sol1 only
    // picks which praise; when sol2 is false both cases give the same regret and no repaint.
    const Case cases[] = {
        {true, true, "Félicitations, tout est correct", true},
        {false, true, "Félicitations, votre solution est correcte et différente de la mienne!", true},
        {true, false, "Désolé, la solution n'est pas correcte", false},
        {false, false, "Désolé, la solution n'est pas correcte", false},
    };
    auto w = open("JeuMurS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Reset for each case so a right answer can be seen setting finished.
        Jeux::finished = false;
        auto g = standIn();
        g->sol1 = c.sol1;
        g->sol2 = c.sol2;
        const int paints = w->paints;
        // Declared inside the loop so each case counts only its own box, exactly one.
        plat::BoxScript boxes;
        g->bravo();
        ASSERT_EQ(boxes.count(), 1u);
        const plat::BoxRecord& r = boxes.boxes()[0];
        EXPECT_TRUE(r.dialog);
        EXPECT_EQ(r.text, c.message);
        EXPECT_EQ(r.explanation, "");
        EXPECT_TRUE(r.caution);
        EXPECT_EQ(r.buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(w->paints > paints, c.repaint);
        EXPECT_EQ(Jeux::finished, c.repaint);
        // bravo reads sol1 and sol2 without changing either.
        EXPECT_EQ(g->sol1, c.sol1);
        EXPECT_EQ(g->sol2, c.sol2);
    }
}

TEST_F(JeuOpsTest, WrongAnswerLeavesFinishedAsItWas) {
    open("JeuMurS");
    auto g = standIn();
    // finished is set beforehand; a wrong answer must leave it as it was rather than clear it.
    Jeux::finished = true;
    plat::BoxScript boxes;
    g->bravo();
    EXPECT_TRUE(Jeux::finished);
}

TEST_F(JeuOpsTest, HidingTheAnswerButtons) {
    auto w = open("JeuSmileys");
    // The buttons are shown first so that hiding them is visible.
    for (int64_t i = 0; i <= 2; ++i) w->RepBut(i)->setVisible(true);
    standIn()->cacherboutons();
    for (int64_t i = 0; i <= 2; ++i) EXPECT_FALSE(w->RepBut(i)->visible());
}

TEST_F(JeuOpsTest, CleanUpHidesTheFactorFieldsOfTheLargeCrossProductsOnly) {
    struct Case {
        const char* key;
        int64_t size;
        bool hidesFirstSeven;
    };
    // Only the cross-product game at size 4 hides fields; the same game at size 3 and another game
    // at size 4 hide none.
    for (const Case& c : {Case{"JeuPrCro", 4, true}, Case{"JeuPrCro", 3, false}, Case{"JeuMurS", 4, false}}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.size));
        auto w = open(c.key);
        App().Taille = c.size;
        // The game of the key, as the factory makes it under the menus that choosing it builds.
        Menus::CreateTaiItem(c.key, 0);
        Menus::CreateNivItem(c.key, 1);
        Jeux::AfficherJeuAlea();
        plat::Ref<Jeux::Jeu> g = App().currentjeu;
        ASSERT_FALSE(g.isNil());
        for (int64_t i = 0; i <= 15; ++i) w->EditF(i)->setVisible(true);
        // Setting the game's own size to 4 does not make the size-3 case hide anything: the app's
        // Taille decides.
        g->taille = 4;  // the game's own copy is not what decides
        g->CloseGame();
        // A field stays visible unless the case hides and its index is 0 to 6, the first seven
        // fields.
        for (int64_t i = 0; i <= 15; ++i) EXPECT_EQ(w->EditF(i)->visible(), !(c.hidesFirstSeven && i <= 6)) << i;
        EXPECT_TRUE(App().currentjeu.isNil());
        w->close();
    }
}

TEST_F(JeuOpsTest, AFreshGameHasItsArraysAndTheBaseLayoutTakesTheWorkingSize) {
    StandIn g;
    // data4 runs from 0 to 4 on both dimensions, 25 entries, all zero.
    EXPECT_EQ(g.data4.ubound(1), 4);
    EXPECT_EQ(g.data4.ubound(2), 4);
    for (int64_t i = 0; i <= 4; ++i)
        for (int64_t j = 0; j <= 4; ++j) EXPECT_EQ(g.data4(i, j), 0);
    struct Row {
        const char* name;
        const plat::Array<int64_t>& array;
        int64_t ubound;
    };
    // nombres runs from 0 to 16 and the other three from 0 to 4; every entry starts at zero.
    for (const Row& r : {Row{"nombres", g.nombres, 16}, Row{"Procol", g.Procol, 4}, Row{"Prolig", g.Prolig, 4},
                         Row{"rep", g.rep, 4}}) {
        EXPECT_EQ(r.array.ubound(), r.ubound) << r.name;
        for (int64_t v : r.array) EXPECT_EQ(v, 0) << r.name;
    }
    EXPECT_EQ(g.coeff, 0.0);
    EXPECT_EQ(g.largeur, 0);
    EXPECT_EQ(g.hauteur, 0);
    EXPECT_FALSE(g.sol1 || g.sol2 || g.drapret || g.drapvalid);

    // The base layout sets the scale to 1 and the game's width and height to the working size.
    g.layout();
    EXPECT_EQ(g.coeff, 1.0);
    EXPECT_EQ(g.largeur, kWorkWidth);
    EXPECT_EQ(g.hauteur, kWorkHeight);
}

TEST(PointInSquare, AllFourBoundsIncluded) {
    playtest::StandIn g;
    struct Case {
        int64_t x, y;
        bool inside;
    };
    // A square at 10,20 with side 44 covers x 10 to 54 and y 20 to 64, both ends included; 9, 55,
    // 19 and 65 fall outside.
    for (const Case& c : {Case{10, 20, true}, Case{54, 64, true}, Case{30, 40, true}, Case{9, 20, false},
                          Case{55, 30, false}, Case{20, 19, false}, Case{20, 65, false}}) {
        EXPECT_EQ(g.PointInSquare(c.x, c.y, 10, 20, 44), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(JeuOpsTest, AGameWhoseOwnClosingFailsIsNoLongerCurrent) {
    struct FailsClosing : StandIn {
        // Dereferencing a nil reference makes the game's own Closing throw NilObjectException.
        void Closing() override { plat::Ref<Jeux::Jeu>()->Reset(); }
    };
    auto w = open("JeuMurS");
    auto g = plat::makeRef<FailsClosing>();
    App().currentjeu = g;
    EXPECT_THROW(g->CloseGame(), plat::NilObjectException);
    // Even when Closing throws, CloseGame leaves no current game.
    EXPECT_TRUE(App().currentjeu.isNil());
    w->close();
}

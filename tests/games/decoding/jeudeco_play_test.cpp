// The decoding puzzles played through the game window: "Nouveau", typing into the fields, "Valider".
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <vector>

#include "../game_window_fixture.h"
#include "games/decoding/jeudeco.h"

using Jeux::JeuDeco;
using Jeux::Vide;

namespace {

const char* const kAllRight = "Félicitations, tout est correct";
const char* const kOther = "Félicitations, votre solution est correcte et différente de la mienne!";
const char* const kWrong = "Désolé, la solution n'est pas correcte";

class DecoPlayTest : public gametest::GameWindowTest {
protected:
    // "Nouveau" in the game window with the given key, size, level and draws.
    plat::Ref<JeuDeco> nouveau(const std::string& key, int64_t size, int64_t level,
                               std::initializer_list<double> draws = {}) {
        if (App().wnd.isNil() || App().NomJeu != key) openWindow(key, 1440, 900);
        App().NomJeu = key;
        App().Taille = size;
        App().niveau = level;
        if (draws.size() > 0) App().r->Script(draws);
        command("JeuNouveau");
        return plat::as<JeuDeco>(App().currentjeu);
    }
    // Products 3 x 3, level 3, with D nowhere: A = 2, B = 3, C = 5, D = 7 on
    //   A B C / B C A / C A B   (every row and column 30; A, B and C can be exchanged).
    plat::Ref<JeuDeco> noD(int64_t level = 3) {
        return nouveau("JeuDecoP", 3, level, {2, 3, 5, 7, 0, 1, 2, 1, 2, 0, 2, 0, 1});
    }

    static bool inMenubar() { return qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr; }
    // With the keyboard alone, from the menubar that Alt reached: arrows to the menu, Down to open
    // it, Down to the item, Return.
    static void chooseFromMenubar(const QString& menu, const QString& item) {
        auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
        ASSERT_NE(bar, nullptr);
        for (int k = 0; k < 10 && !(bar->activeAction() && bar->activeAction()->text() == menu); ++k)
            QTest::keyClick(bar, Qt::Key_Right);
        ASSERT_TRUE(bar->activeAction() && bar->activeAction()->text() == menu);
        QTest::keyClick(bar, Qt::Key_Down);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (int k = 0; k < 10 && !(popup->activeAction() && popup->activeAction()->text() == item); ++k)
            QTest::keyClick(popup, Qt::Key_Down);
        ASSERT_TRUE(popup->activeAction() && popup->activeAction()->text() == item);
        QTest::keyClick(popup, Qt::Key_Return);
    }
};

const char* const kRange = "Pour rappel : les inconnues doivent être comprises entre 2 et  10";
const char* const kDistinct = "Les inconnues doivent être deux à deux différentes";

// A refusal still waiting in field A: a value below the range, or the value of B on the way to 10.
struct Waiting {
    const char* what;
    int64_t level;
    std::vector<std::pair<int64_t, std::string>> typed;  // field A last
    const char* reminder;
};
const Waiting kWaiting[] = {
    {"below the range", 3, {{0, "1"}}, kRange},
    {"equal to B", 4, {{1, "1"}, {0, "1"}}, kDistinct},
};

}  // namespace

TEST_F(DecoPlayTest, EachAnswerGetsItsVerdict) {
    struct Case {
        const char* what;
        std::vector<std::string> typed;  // A, B, C, D as typed
        const char* verdict;
    };
    const Case cases[] = {
        {"the generated answer", {"2", "3", "5", "7"}, kAllRight},
        {"another answer", {"5", "2", "3", "7"}, kOther},
        {"a value for the absent letter that is not the hidden one", {"2", "3", "5", "9"}, kOther},
        {"a wrong answer", {"2", "3", "6", "7"}, kWrong},
        {"a blank answer", {"2", "", "5", "7"}, kWrong},
        {"nothing typed", {"", "", "", ""}, kWrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = noD();
        ASSERT_FALSE(g.isNil());
        for (int64_t k = 0; k <= 3; ++k) type(k, c.typed[static_cast<size_t>(k)]);
        command("JeuValider");
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.verdict});
        EXPECT_EQ(Jeux::finished, c.verdict != kWrong);
        // The fields keep what was typed; a verdict does not end the puzzle.
        for (int64_t k = 0; k <= 3; ++k) EXPECT_EQ(field(k)->text(), c.typed[static_cast<size_t>(k)]);
    }
}

TEST_F(DecoPlayTest, TypingFillsTheValueGridLetterByLetter) {
    auto g = noD();
    type(1, "3");
    EXPECT_EQ(g->rep(1), 3);
    EXPECT_EQ(g->res(0, 1), 3);  // B's cells
    EXPECT_EQ(g->res(1, 0), 3);
    EXPECT_EQ(g->res(0, 0), Vide);
    // The same value for another letter of the grid is refused with its message, kept in rep.
    type(0, "3");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"Les inconnues doivent être deux à deux différentes"});
    EXPECT_EQ(g->rep(0), 3);
    EXPECT_EQ(g->res(0, 0), Vide);
    // Correcting it takes the new value into A's cells; erasing B blanks B's cells.
    erase(0);
    type(0, "2");
    EXPECT_EQ(g->res(0, 0), 2);
    erase(1);
    EXPECT_EQ(g->rep(1), Vide);
    EXPECT_EQ(g->res(0, 1), Vide);
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(DecoPlayTest, ProductsRemindOfTheRangeOnlyForAValueThatStaysOutside) {
    auto g = noD();
    // "10" passes through "1", which could still grow into the range: no reminder.
    type(0, "10");
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(g->rep(0), 10);
    // A lone 1, left as it is: reminded when the player leaves the field, and again not at the verdict.
    type(1, "1");
    EXPECT_TRUE(takeBoxes().empty());
    field(2)->setFocus();
    EXPECT_EQ(takeBoxes(),
              std::vector<std::string>{"Pour rappel : les inconnues doivent être comprises entre 2 et  10"});
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kWrong});
}

TEST_F(DecoPlayTest, SumsTakeNegativeValuesAsTyped) {
    // Sums 3 x 3, level 5: A = -3, B = 4, C = 0, D = 5 on A B C / D A B / C D A.
    auto g = nouveau("JeuDecoS", 3, 5, {-3, 4, 0, 5, 0, 1, 2, 3, 0, 1, 2, 3, 0});
    ASSERT_FALSE(g.isNil());
    type(0, "-");
    EXPECT_EQ(g->rep(0), Vide);  // a lone "-" is ignored
    type(0, "3");
    for (int64_t k = 1; k <= 3; ++k) type(k, std::to_string(g->resu(k)));
    EXPECT_EQ(g->rep(0), -3);
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kAllRight});
}

TEST_F(DecoPlayTest, EverySizeAndLevelStartsAPlayablePuzzle) {
    for (const char* key : {"JeuDecoP", "JeuDecoS"})
        for (int64_t size = 3; size <= 5; ++size)
            for (int64_t level = 3; level <= 5; ++level) {
                SCOPED_TRACE(testing::Message() << key << " size " << size << " level " << level);
                auto g = nouveau(key, size, level);
                ASSERT_FALSE(g.isNil());
                EXPECT_EQ(g->taille, size);
                std::vector<bool> sizeMarks(3, false), levelMarks(3, false);
                sizeMarks[static_cast<size_t>(size - 3)] = true;
                levelMarks[static_cast<size_t>(level - 3)] = true;
                EXPECT_EQ(marks(true), sizeMarks);
                EXPECT_EQ(marks(false), levelMarks);
                // Largest first, so that typing 10 never passes through another letter's 1.
                std::vector<int64_t> order = {0, 1, 2, 3};
                std::sort(order.begin(), order.end(), [&](int64_t x, int64_t y) { return g->resu(x) > g->resu(y); });
                for (int64_t k : order) type(k, std::to_string(g->resu(k)));
                command("JeuValider");
                EXPECT_EQ(takeBoxes(), std::vector<std::string>{kAllRight});
                command("JeuRecommencer");
                for (int64_t k = 0; k <= 3; ++k) EXPECT_EQ(field(k)->text(), "");
                EXPECT_FALSE(Jeux::finished);
            }
}

// Alt takes the keyboard to the menubar without leaving field A: nothing is told then, and the
// refusal waits until the player moves on to another field.
TEST_F(DecoPlayTest, ReachingTheMenubarIsNotLeavingTheField) {
    for (const Waiting& c : kWaiting) {
        SCOPED_TRACE(c.what);
        noD(c.level);
        for (const auto& [k, text] : c.typed) type(k, text);
        QTest::keyClick(field(0)->widget(), Qt::Key_Alt);
        ASSERT_TRUE(inMenubar());
        EXPECT_TRUE(takeBoxes().empty());
        QTest::mouseClick(field(2)->widget(), Qt::LeftButton);
        EXPECT_TRUE(field(2)->hasFocus());
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.reminder});
    }
}

// With the keyboard alone, "Jeu" > "Valider" after a refused value gives the refusal, then the verdict.
TEST_F(DecoPlayTest, KeyboardAloneReachesTheVerdict) {
    for (const Waiting& c : kWaiting) {
        SCOPED_TRACE(c.what);
        noD(c.level);
        for (const auto& [k, text] : c.typed) type(k, text);
        QTest::keyClick(field(0)->widget(), Qt::Key_Alt);
        EXPECT_TRUE(takeBoxes().empty());  // no box takes the menu keys
        chooseFromMenubar("Jeu", "Valider");
        EXPECT_EQ(takeBoxes(), (std::vector<std::string>{c.reminder, kWrong}));
    }
}

// C, B and A can be exchanged and D stands in no cell: with A, B and C right, the value of D takes
// part in no clash, whichever is typed first, and the answer is correct.
TEST_F(DecoPlayTest, ALetterInNoCellClashesWithNone) {
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, std::string>> typed;
    };
    const Case cases[] = {
        {"D = 2 after A = 2", {{0, "2"}, {1, "3"}, {2, "5"}, {3, "2"}}},
        {"D = 2 before A = 2", {{3, "2"}, {0, "2"}, {1, "3"}, {2, "5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = noD();
        for (const auto& [k, text] : c.typed) type(k, text);
        EXPECT_EQ(g->res(0, 0), 2);  // A's cells
        command("JeuValider");
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{kOther});
    }
}

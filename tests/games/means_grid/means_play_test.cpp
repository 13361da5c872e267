// The means and grid-window puzzles played with the keyboard in the real game window: typing,
// leaving a field, erasing and "Valider".
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "games/means_grid/jeugril.h"
#include "games/means_grid/jeumoy.h"
#include "means_fixture.h"
#include "tests/games/game_window_fixture.h"

namespace {

using meanstest::kAutre;
using meanstest::kBravo;
using meanstest::kFaux;

class MeansPlayTest : public gametest::GameWindowTest {
protected:
    // Opens the game window for the key, then builds a puzzle from the scripted draws.
    template <class G>
    plat::Ref<G> play(const std::string& key, int64_t size, int64_t level, std::deque<double> draws) {
        openWindow(key, 1440, 900);
        App().Taille = size;
        App().niveau = level;
        App().r->Script(draws);
        return start<G>();
    }
};

TEST_F(MeansPlayTest, AQuotientIsRewrittenWhenItsFieldIsLeftOrTheVerdictAsked) {
    // Values 1, 2, 3, 4, 5, -1, -2, -3 around the "2-4-4-2" figure, the inner cells 3, 4, 7, 8 hidden.
    auto g = play<Jeux::JeuMoy>("JeuMoy", 4, 5, {1, 2, 3, 4, 5, -1, -2, -3, 3, 4, 7, 8});
    ASSERT_FALSE(HasFatalFailure());
    type(3, "5/12");
    EXPECT_EQ(field(3)->text(), "5/12");
    type(4, "1/16");  // the focus leaves field 3
    EXPECT_EQ(field(3)->text(), "0,416_");
    EXPECT_EQ(field(4)->text(), "1/16");
    command("JeuValider");
    EXPECT_EQ(field(4)->text(), "0,0625");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kFaux});
    EXPECT_EQ(g->repo(3)->ToStringFrac(), "5/12");
    EXPECT_EQ(g->repo(4)->ToStringFrac(), "1/16");
}

// Alt, then Escape, is not leaving the field: 1/1 on the way to 1/16 stays as typed.
TEST_F(MeansPlayTest, GoingToTheMenubarAndBackIsNotLeavingTheField) {
    play<Jeux::JeuMoy>("JeuMoy", 4, 5, {1, 2, 3, 4, 5, -1, -2, -3, 3, 4, 7, 8});
    ASSERT_FALSE(HasFatalFailure());
    type(3, "1/1");
    QTest::keyClick(field(3)->widget(), Qt::Key_Alt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(field(3)->text(), "1/1");
    QTest::keyClicks(field(3)->widget(), "6");
    EXPECT_EQ(field(3)->text(), "1/16");
    command("JeuValider");
    EXPECT_EQ(field(3)->text(), "0,0625");
}

TEST_F(MeansPlayTest, AnErasedMeansCellIsNoAnswer) {
    // Cells 3, 4, 7, 8 are -1/24, 23/12, -1/12 and 65/24.
    auto g = play<Jeux::JeuMoy>("JeuMoy", 4, 4, {1, 2, 3, 4, 5, -1, -2, -3, 3, 4, 7, 8});
    ASSERT_FALSE(HasFatalFailure());
    type(3, "-1/24");
    type(4, "23/12");
    type(7, "-1/12");
    type(8, "65/24");
    erase(7);
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kFaux});
    App().wnd->refresh();
    EXPECT_EQ(field(7)->text(), "");

    type(7, "-1/12");
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kBravo});
    erase(7);
    App().wnd->refresh();  // a solved puzzle's repaint writes every answer it has
    EXPECT_EQ(field(7)->text(), "");
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kFaux});
    EXPECT_EQ(field(7)->text(), "");
}

TEST_F(MeansPlayTest, AnErasedGridAnswerIsNoAnswer) {
    auto g = play<Jeux::JeuGril>("JeuGril", 3, 3, {3, 6, 0, 0});
    ASSERT_FALSE(HasFatalFailure());
    type(0, "3");
    type(1, "6");
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kBravo});
    // 3 alone would name the divisor; with the other field erased it is no answer.
    erase(1);
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kFaux});
    type(1, "7");
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kAutre});
}

}  // namespace

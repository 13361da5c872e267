// The number walls played through the game window: "Nouveau", typing into the bricks, "Valider".
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../game_window_fixture.h"
#include "games/walls/jeumur.h"

using Jeux::JeuMur;

namespace {

// These are the three verdicts shown in a message box after JeuValider, compared word for word
// with what takeBoxes collects.
const char* const kAllRight = "Félicitations, tout est correct";
const char* const kOther = "Félicitations, votre solution est correcte et différente de la mienne!";
const char* const kWrong = "Désolé, la solution n'est pas correcte";

class WallPlayTest : public gametest::GameWindowTest {
protected:
    // Starts a wall through the JeuNouveau command. A 1000 by 700 window opens only when none is
    // open or another game's key is current. An empty draws list leaves the random source
    // unscripted.
    plat::Ref<JeuMur> nouveau(const std::string& key, int64_t size, std::deque<double> draws = {}) {
        if (App().wnd.isNil() || App().NomJeu != key) openWindow(key, 1000, 700);
        App().NomJeu = key;
        App().Taille = size;
        if (!draws.empty()) App().r->Script(draws);
        command("JeuNouveau");
        // The current game cast to JeuMur. Each test checks isNil before using it.
        return plat::as<JeuMur>(App().currentjeu);
    }
};

}  // namespace

TEST_F(WallPlayTest, EachAnswerGetsItsVerdict) {
    struct Case {
        const char* what;
        std::vector<std::string> typed;  // bricks 0, 1, 2 (the upper ones are given: 8, 12, 20)
        const char* verdict;
    };
    // Additive 3, 5, 7 / 8, 12 / 20 with the three upper bricks given: one base number is free.
    const Case cases[] = {
        {"the generated wall", {"3", "5", "7"}, kAllRight},
        {"another wall", {"2", "6", "6"}, kOther},
        {"a wrong wall", {"3", "5", "8"}, kWrong},
        {"a blank brick", {"3", "5", ""}, kWrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The draws are 3, 5, 7 for the base and 3, 4, 5 for the given positions, so only bricks 0
        // to 2 are open. The answer 2, 6, 6 also gives 8 and 12 below 20, which makes it a correct
        // wall other than the generated one.
        auto m = nouveau("JeuMurS", 3, {3, 5, 7, 3, 4, 5});
        ASSERT_FALSE(m.isNil());
        for (int64_t i = 0; i <= 2; ++i) type(i, c.typed[static_cast<size_t>(i)]);
        command("JeuValider");
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.verdict});
        // The typed texts here are plain numbers, so whatever the verdict they stay shown as
        // typed, and the given bricks keep their values.
        const std::vector<std::string> shown = {c.typed[0], c.typed[1], c.typed[2], "8", "12", "20"};
        for (int64_t i = 0; i <= 5; ++i) EXPECT_EQ(field(i)->text(), shown[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(WallPlayTest, UpperBricksAboveTheBaseRangeSurviveARepaint) {
    // Multiplicative 2, 8, 3 / 16, 24 / 384 with the base row given.
    auto m = nouveau("JeuMurP", 3, {2, 8, 3, 0, 1, 2});
    ASSERT_FALSE(m.isNil());
    // With the base row given, the player fills in 16, 24 and 384, all above the base range top of
    // 8. Typing 2 and then 4 into brick 4 makes 24, which the final verdict needs. The repaint in
    // between must not clear a partly typed value.
    type(3, "16");
    type(4, "2");
    App().wnd->refresh();  // a repaint while the player is still typing
    EXPECT_EQ(field(3)->text(), "16");
    EXPECT_EQ(field(4)->text(), "2");
    type(4, "4");
    type(5, "384");
    App().wnd->refresh();
    EXPECT_EQ(field(5)->text(), "384");
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kAllRight});
}

TEST_F(WallPlayTest, RecommencerEmptiesWhatWasTyped) {
    auto m = nouveau("JeuMurS", 3, {3, 5, 7, 3, 4, 5});
    type(0, "3");
    type(1, "99");
    // Starting over clears only the open bricks, while the given top keeps its 20.
    command("JeuRecommencer");
    for (int64_t i = 0; i <= 2; ++i) EXPECT_EQ(field(i)->text(), "") << i;
    EXPECT_EQ(field(5)->text(), "20");
    // A brick left blank after starting over is still no answer.
    type(0, "3");
    // Brick 2 stays blank.
    type(1, "5");
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kWrong});
}

TEST_F(WallPlayTest, EverySizeStartsAPlayableWall) {
    struct Case { const char* key; int64_t size, built; };
    // A five-row multiplicative wall does not fit its menu: it starts at three rows.
    const Case cases[] = {{"JeuMurS", 3, 3}, {"JeuMurS", 4, 4}, {"JeuMurS", 5, 5},
                          {"JeuMurP", 3, 3}, {"JeuMurP", 4, 4}, {"JeuMurP", 5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " size " << c.size);
        auto m = nouveau(c.key, c.size);
        ASSERT_FALSE(m.isNil());
        EXPECT_EQ(m->taille, c.built);
        EXPECT_EQ(App().Taille, c.built);
        // The additive menu has three size entries and the multiplicative menu two. Only the entry
        // of the size actually built may be ticked: a five-row multiplicative request ticks the
        // three-row entry.
        std::vector<bool> expected(std::string(c.key) == "JeuMurS" ? 3 : 2, false);
        expected[static_cast<size_t>(c.built - 3)] = true;
        EXPECT_EQ(marks(true), expected);
        // Every brick that is not given is typed with the generated number, which must earn the
        // all-right verdict.
        for (int64_t i = 0; i <= m->ndat; ++i)
            if (!m->isGiven(i)) type(i, std::to_string(m->resu(i)));
        command("JeuValider");
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{kAllRight});
        // Sixteen brick fields exist, and only indices up to ndat are visible: 0..14 for five
        // rows.
        for (int64_t i = 0; i <= 15; ++i) EXPECT_EQ(field(i)->visible(), i <= m->ndat) << i;
    }
}

TEST_F(WallPlayTest, AfterARightVerdictEachBrickShowsTheNumberReadFromIt) {
    struct Case {
        const char* what;
        std::vector<std::string> typed;  // bricks 0, 1, 2 (the upper ones are given: 8, 12, 20)
        const char* verdict;
        std::vector<std::string> shown;
    };
    // Additive 3, 5, 7 / 8, 12 / 20 with the three upper bricks given.
    const Case cases[] = {
        {"the generated wall", {"3abc", "5.9", "7"}, kAllRight, {"3", "5", "7"}},
        {"another wall", {"-3", "11.5", "1zz"}, kOther, {"-3", "11", "1"}},
        // A wrong wall is left as typed, for the player to mend.
        {"a wrong wall", {"3abc", "5.9", "8"}, kWrong, {"3abc", "5.9", "8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = nouveau("JeuMurS", 3, {3, 5, 7, 3, 4, 5});
        ASSERT_FALSE(m.isNil());
        // Each text counts as its leading integer, with fractions and trailing letters dropped.
        // -3, 11 and 1 sum to 8 and 12, a correct wall other than the generated one.
        for (int64_t i = 0; i <= 2; ++i) type(i, c.typed[static_cast<size_t>(i)]);
        command("JeuValider");
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.verdict});
        // A correct verdict rewrites the base bricks with the numbers read, while a wrong one
        // leaves them untouched.
        for (int64_t i = 0; i <= 2; ++i) EXPECT_EQ(field(i)->text(), c.shown[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(field(5)->text(), "20");
    }
}

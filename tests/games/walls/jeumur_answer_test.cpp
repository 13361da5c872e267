// Number wall: what the player types into the bricks, starting over, and the verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wall_fixture.h"

using Jeux::JeuMur;

namespace {

// Every brick's field text, as Valider reads them.
void typeWall(JeuMur& m, const std::vector<std::string>& texts) {
    ASSERT_EQ(static_cast<int64_t>(texts.size()), m.ndat + 1);
    for (int64_t i = 0; i <= m.ndat; ++i) m.setBrickText(i, texts[static_cast<size_t>(i)]);
}

}  // namespace

TEST_F(WallTest, VerdictOnTheTypedWall) {
    struct Case {
        const char* what;
        int64_t type;
        std::deque<double> draws;
        std::vector<std::string> texts;
        bool sol2, sol1;
    };
    const Case cases[] = {
        // Additive 3, 5, 7 with the three upper bricks given (8, 12, 20): one base number is free.
        {"the generated wall", 1, {3, 5, 7, 3, 4, 5}, {"3", "5", "7", "8", "12", "20"}, true, true},
        {"another wall obeying the rule", 1, {3, 5, 7, 3, 4, 5}, {"2", "6", "6", "8", "12", "20"}, true, false},
        {"a typed -1 is a number, not an empty brick", 1, {3, 5, 7, 3, 4, 5},
         {"9", "-1", "13", "8", "12", "20"}, true, false},
        {"texts read as their leading whole number", 1, {3, 5, 7, 3, 4, 5},
         {"3abc", "5.9", " 7", "8", "12", "20"}, true, true},
        {"a wrong wall", 1, {3, 5, 7, 3, 4, 5}, {"3", "5", "8", "8", "12", "20"}, false, false},
        {"an empty base brick", 1, {3, 5, 7, 3, 4, 5}, {"", "5", "7", "8", "12", "20"}, false, false},
        {"a blank brick is empty", 1, {3, 5, 7, 3, 4, 5}, {"3", "5", "7", "  ", "12", "20"}, false, false},
        // Multiplicative 2, 8, 3 (16, 24, 384) with bricks 0, 1 and 3 given: empties read as 0
        // would obey the rule, but an empty brick is never an answer.
        {"given bricks only", 0, {2, 8, 3, 0, 1, 3}, {"2", "8", "", "16", "", ""}, false, false},
        {"empty bricks around a typed 1", 0, {2, 8, 3, 0, 1, 3}, {"", "1", "", "", "", "1"}, false, false},
        {"zeros typed in the empty bricks", 0, {2, 8, 3, 0, 1, 3}, {"2", "8", "0", "16", "0", "0"}, true, false},
        {"the generated product wall", 0, {2, 8, 3, 0, 1, 3}, {"2", "8", "3", "16", "24", "384"}, true, true},
        // Products and sums beyond 64 bits never match, even where the wrapped result would.
        {"a product that wraps to 0", 0, {2, 8, 3, 0, 1, 3},
         {"4294967296", "4294967296", "1", "0", "4294967296", "0"}, false, false},
        {"a sum that wraps to 0", 1, {3, 5, 7, 3, 4, 5},
         {"-9223372036854775808", "-9223372036854775808", "0", "0", "-9223372036854775808",
          "-9223372036854775808"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JeuMur m = scripted(c.type, 3, c.draws);
        typeWall(m, c.texts);
        m.judge();
        EXPECT_EQ(m.sol2, c.sol2);
        EXPECT_EQ(m.sol1, c.sol1);
    }
}

TEST_F(WallTest, AVerdictCanBeAskedAgainAfterChanges) {
    JeuMur m = scripted(1, 3, {3, 5, 7, 3, 4, 5});
    typeWall(m, {"3", "5", "", "8", "12", "20"});
    m.judge();
    EXPECT_FALSE(m.sol2);
    m.setBrickText(2, "7");
    m.judge();
    EXPECT_TRUE(m.sol2);
    EXPECT_TRUE(m.sol1);
}

TEST_F(WallTest, ABrickHoldsWhatItsFieldShowsAndARepaintKeepsIt) {
    JeuMur m = scripted(1, 3, {3, 5, 7, 0, 1, 2});  // base bricks given, upper ones open
    struct Case { int64_t brick; std::string typed; int64_t value; bool empty; };
    const Case cases[] = {
        {3, "8", 8, false},
        {4, "120", 120, false},  // above b: an upper brick, kept all the same
        {5, "-", 0, false},      // a sign about to be followed by digits
        {4, "12abc", 12, false},
        {3, "-1", -1, false},
        {5, "", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m.setBrickText(c.brick, c.typed);
        EXPECT_EQ(m.data(c.brick), c.value);
        EXPECT_EQ(m.isEmpty(c.brick), c.empty);
        EXPECT_EQ(m.brickText(c.brick, c.typed), c.typed);
    }
    // Each key's text reaches the brick, the last digit included.
    m.setBrickText(3, "1");
    m.setBrickText(3, "12");
    EXPECT_EQ(m.data(3), 12);
    // A field out of step with its brick is brought back to it.
    EXPECT_EQ(m.brickText(3, "7"), "12");
    EXPECT_EQ(m.brickText(5, "7"), "");
    EXPECT_EQ(m.brickText(0, ""), "3");
    // A hidden field past the top brick holds no brick.
    m.setBrickText(6, "5");
    m.setBrickText(15, "5");
    EXPECT_EQ(m.data.ubound(), 5);
}

TEST_F(WallTest, ResetKeepsTheWallAndGivenBricksAndEmptiesTheOthers) {
    JeuMur m = scripted(0, 4, {2, 1, 3, 2, 9, 0, 4, 9, 7});
    const std::vector<int64_t> resu = m.resu.vec();
    const std::vector<int64_t> given = {9, 0, 4, 7};
    ASSERT_EQ(m.posdonnees.vec(), given);
    for (int64_t i = 0; i <= m.ndat; ++i) m.setBrickText(i, std::to_string(100 + i));
    m.sol1 = m.sol2 = m.drapvalid = true;

    m.Reset();

    EXPECT_FALSE(m.sol1);
    EXPECT_FALSE(m.sol2);
    EXPECT_FALSE(m.drapvalid);
    EXPECT_EQ(m.resu.vec(), resu);
    EXPECT_EQ(m.posdonnees.vec(), given);
    for (int64_t i = 0; i <= m.ndat; ++i) {
        SCOPED_TRACE(i);
        if (m.isGiven(i)) {
            EXPECT_EQ(m.data(i), resu[static_cast<size_t>(i)]);
            EXPECT_EQ(m.brickText(i, std::to_string(100 + i)), std::to_string(resu[static_cast<size_t>(i)]));
        } else {
            EXPECT_TRUE(m.isEmpty(i));
            EXPECT_EQ(m.data(i), -1);
            EXPECT_EQ(m.brickText(i, std::to_string(100 + i)), "");
        }
    }
}

// Tests for the means puzzle's answers: reading typed texts, "Recommencer" and the verdict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jeumoy_fixture.h"
#include "platform/recording_graphics.h"

namespace {

using meanstest::MoyTest;

TEST_F(MoyTest, TypedTextsBecomeExactAnswers) {
    struct Case {
        const char* text;
        const char* answer;  // Num/Den as stored; "6/1" is the answer before the text, "0/0" none
        const char* shownAtDecimals;  // once the field is left; nullptr: the field keeps the text
    };
    const Case cases[] = {
        {"6", "6/1", nullptr},          {"0,50", "50/100", nullptr},   {"-2,5", "-25/10", nullptr},
        {"0.50", "50/100", nullptr},    {"6/4", "3/2", "1,5"},         {"-6/4", "-3/2", "-1,5"},
        {"1/4", "1/4", "0,25"},         {"4/2", "2/1", "2"},           {"1/3", "1/3", "0,3_"},
        {"1/6", "1/6", "0,16_"},        {"0/5", "0/1", "0"},           {"/4", "0/1", "0"},
        {"3/4/5", "3/4", "0,75"},       {"1,9/2", "1/2", "0,5"},       {"7,9/2", "7/2", "3,5"},
        {"-3/-4", "-3/-4", "0,75"},
        // Both numbers are read exactly, not through a double.
        {"9007199254740993/2", "9007199254740993/2", "4503599627370496,5"},
        {"0,99999999999999999999/1", "0/1", "0"},
        {"3/", "6/1", nullptr},        {"3/0", "6/1", nullptr},
        {"3/x", "6/1", nullptr},        {"3/0,5", "6/1", nullptr},     {"/", "6/1", nullptr},
        {"abc", "6/1", nullptr},        {"-", "6/1", nullptr},         {"0,3_", "6/1", nullptr},
        // An erased field holds no answer.
        {"", "0/0", nullptr},           {"  ", "0/0", nullptr},
    };
    for (int64_t level : {4, 5}) {
        auto g = start(3, level, {1, 0, 0, 0, 2});  // centre hidden
        for (const auto& c : cases) {
            paste(*g, 2, "6");
            paste(*g, 2, c.text);
            EXPECT_EQ(answer(*g, 2), c.answer) << c.text;
            EXPECT_EQ(field(2)->text(), c.text) << c.text << " is rewritten while typing";
            g->leaveField(2);
            const std::string shown = level == 5 && c.shownAtDecimals ? c.shownAtDecimals : c.text;
            EXPECT_EQ(field(2)->text(), shown) << c.text << " at level " << level;
            EXPECT_EQ(answer(*g, 2), c.answer) << c.text << " after leaving the field";
        }
    }
}

// Every key is read, and the field is rewritten only when it is left or the verdict is asked for:
// rewritten at each key, 1/1 became 1 and the next digit made 16 of 1/16.
TEST_F(MoyTest, MultiDigitQuotientsAreRewrittenOnlyOnceTheFieldIsLeft) {
    struct Case {
        const char* typed;
        const char* answer;
        const char* shown;  // at "Décimaux", once left
    };
    const Case cases[] = {
        {"1/16", "1/16", "0,0625"}, {"1/10", "1/10", "0,1"}, {"3/16", "3/16", "0,1875"},
        {"5/12", "5/12", "0,416_"}, {"12/10", "6/5", "1,2"}, {"1/25", "1/25", "0,04"},
        {"-7/32", "-7/32", "-0,21875"},
    };
    for (int64_t level : {4, 5})
        for (bool byVerdict : {false, true})
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.typed) + " at level " + std::to_string(level) +
                             (byVerdict ? ", then Valider" : ", then leaving the field"));
                auto g = start(3, level, {1, 0, 0, 0, 2});
                std::string sofar;
                for (char ch : std::string(c.typed)) {
                    sofar += ch;
                    type(*g, 2, std::string(1, ch));
                    ASSERT_EQ(field(2)->text(), sofar);
                }
                EXPECT_EQ(answer(*g, 2), c.answer);
                if (byVerdict) g->Valider();
                else g->leaveField(2);
                EXPECT_EQ(field(2)->text(), level == 5 ? c.shown : c.typed);
                EXPECT_EQ(answer(*g, 2), c.answer);
                g->leaveField(2);  // a decimal text is left as it stands
                EXPECT_EQ(field(2)->text(), level == 5 ? c.shown : c.typed);
            }
}

TEST_F(MoyTest, AnswersFollowTheTyping) {
    auto g = start(3, 4, {1, 0, 0, 0, 2});
    std::vector<std::string> seen;
    for (char c : std::string("12/5")) {
        type(*g, 2, std::string(1, c));
        seen.push_back(answer(*g, 2));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1/1", "12/1", "12/1", "12/5"}));
    EXPECT_EQ(field(2)->text(), "12/5");

    // A given field is never read, nor a field the figure does not use.
    paste(*g, 0, "9");
    EXPECT_EQ(answer(*g, 0), "1/1");
    g->leaveField(0);
    EXPECT_EQ(field(0)->text(), "9");
    g->lirerepo(12);
    g->lirerepo(-1);
    g->leaveField(12);
}

// An erased cell is empty: the verdict does not count the number it held, and no repaint, before
// or after a right verdict, writes that number back.
TEST_F(MoyTest, AnErasedCellIsEmptyAndStaysEmpty) {
    plat::RecordingGraphics rec;
    for (int64_t level : {3, 4, 5}) {
        SCOPED_TRACE(level);
        auto g = start(3, level, {1, 2, 3, 4, 2});  // the centre hidden
        const std::string right = g->resu(2)->ToStringFrac();
        type(*g, 2, right);
        erase(*g, 2);
        EXPECT_EQ(g->repo(2)->Den, 0);
        g->Valider();
        EXPECT_EQ(lastBox(), meanstest::kFaux);
        g->paint(rec);
        EXPECT_EQ(field(2)->text(), "");

        type(*g, 2, right);
        g->Valider();
        ASSERT_EQ(lastBox(), meanstest::kBravo);
        erase(*g, 2);
        g->paint(rec);  // the puzzle is solved: every paint writes the answers
        EXPECT_EQ(field(2)->text(), "");
        g->Valider();
        EXPECT_EQ(lastBox(), meanstest::kFaux);
        g->paint(rec);
        EXPECT_EQ(field(2)->text(), "");
    }
}

TEST_F(MoyTest, NumbersPastSixtyFourBitsAreNeverRight) {
    for (const char* text : {"99999999999999999999", "1/99999999999999999999", "99999999999999999999/3",
                             "0,1234567890123456789012", "1e30"}) {
        auto g = start(3, 5, {0, 0, 0, 0, 2});  // centre 0
        paste(*g, 2, text);
        EXPECT_TRUE(g->repo(2)->overflow) << text;
        EXPECT_EQ(field(2)->text(), text);
        g->Valider();
        EXPECT_FALSE(g->sol1 || g->sol2) << text;
    }
    // Values that fit but whose sums do not: judged wrong, never wrapped into a match.
    auto g = start(3, 4, {0, 0, 0, 0, 0});  // cell 0 hidden, the others 0
    paste(*g, 0, "9223372036854775807/9223372036854775806");
    g->Valider();
    EXPECT_FALSE(g->sol2);
    paste(*g, 0, "-9223372036854775807");
    g->Valider();
    EXPECT_FALSE(g->sol2);
}

struct Verdict {
    bool sol1, sol2;
};

TEST_F(MoyTest, SmallFigureVerdicts) {
    struct Case {
        int64_t level;
        std::deque<double> draws;
        int64_t hidden;
        const char* text;  // nullptr: left empty
        Verdict want;
    };
    const Case cases[] = {
        // 2, 4, 6, 8 around a hidden 5.
        {3, {1, 2, 3, 4, 2}, 2, "5", {true, true}},
        {3, {1, 2, 3, 4, 2}, 2, "10/2", {true, true}},
        {3, {1, 2, 3, 4, 2}, 2, "5,0", {true, true}},
        {3, {1, 2, 3, 4, 2}, 2, "5.0", {true, true}},
        {3, {1, 2, 3, 4, 2}, 2, "6", {false, false}},
        // A hidden 3/4 in the centre.
        {4, {1, 2, 0, 0, 2}, 2, "3/4", {true, true}},
        {4, {1, 2, 0, 0, 2}, 2, "0,75", {true, true}},
        {4, {1, 2, 0, 0, 2}, 2, "6/8", {true, true}},
        {4, {1, 2, 0, 0, 2}, 2, "-3/-4", {true, true}},
        {4, {1, 2, 0, 0, 2}, 2, "3/-4", {false, false}},
        // A hidden boundary cell is fixed by the centre too.
        {4, {1, 2, 0, 0, 3}, 3, "2", {true, true}},
        {5, {1, 2, 0, 0, 3}, 3, "6,0", {true, true}},
        // An empty cell is never right, even where its value would be 0.
        {4, {1, -1, 0, 0, 2}, 2, nullptr, {false, false}},
        {4, {1, -1, 0, 0, 2}, 2, "0", {true, true}},
        {4, {0, 0, 0, 0, 1}, 1, nullptr, {false, false}},
        {4, {1, 2, 0, 0, 4}, 4, nullptr, {false, false}},
    };
    for (const auto& c : cases) {
        auto g = start(3, c.level, c.draws);
        ASSERT_FALSE(g->utilise(c.hidden));
        if (c.text) paste(*g, c.hidden, c.text);
        Jeux::finished = false;
        g->Valider();
        EXPECT_EQ(std::make_pair(g->sol1, g->sol2), std::make_pair(c.want.sol1, c.want.sol2))
            << (c.text ? c.text : "(empty)") << " in cell " << c.hidden;
        EXPECT_EQ(Jeux::finished, c.want.sol2);
        EXPECT_EQ(lastBox(), c.want.sol1 ? meanstest::kBravo : c.want.sol2 ? meanstest::kAutre : meanstest::kFaux);
    }
}

TEST_F(MoyTest, LargeFigureVerdicts) {
    // Values 1, 2, 3, 4, 5, -1, -2, -3 clockwise from the top left: cells 0..11 are
    // 1, 2, -3, -1/24, 23/12, 3, -2, -1/12, 65/24, 4, -1, 5.
    const std::deque<double> values = {1, 2, 3, 4, 5, -1, -2, -3};
    struct Case {
        std::vector<double> hidden;
        std::vector<std::string> texts;  // one per hidden cell, in the order above
        Verdict want;
    };
    const Case cases[] = {
        {{3, 4, 7, 8}, {"-1/24", "23/12", "-1/12", "65/24"}, {true, true}},
        {{0, 1, 2, 7}, {"1", "2", "-3", "-1/12"}, {true, true}},
        // Cells 0 and 2 only meet in the relation of cell 3: another split of their sum is right.
        {{0, 1, 2, 7}, {"2", "2", "-4", "-2/24"}, {false, true}},
        // Every relation but that of cell 8 holds, then that one alone.
        {{0, 1, 6, 11}, {"1", "2", "-2", "6"}, {false, false}},
        {{0, 1, 6, 11}, {"2", "3", "-1", "5"}, {false, false}},
        {{0, 1, 6, 11}, {"1", "2", "-2", "5"}, {true, true}},
        {{3, 4, 7, 8}, {"-1/24", "23/12", "-1/12", "2"}, {false, false}},
    };
    for (const auto& c : cases) {
        std::deque<double> draws = values;
        draws.insert(draws.end(), c.hidden.begin(), c.hidden.end());
        auto g = start(4, 4, draws);
        ASSERT_EQ(App().r->scriptLeft(), 0u);
        for (size_t k = 0; k < c.hidden.size(); ++k) paste(*g, static_cast<int64_t>(c.hidden[k]), c.texts[k]);
        g->Valider();
        EXPECT_EQ(std::make_pair(g->sol1, g->sol2), std::make_pair(c.want.sol1, c.want.sol2))
            << "hidden " << c.hidden[0] << "," << c.hidden[1] << "," << c.hidden[2] << "," << c.hidden[3]
            << " answered " << c.texts[0] << " " << c.texts[1] << " " << c.texts[2] << " " << c.texts[3];
    }
}

TEST_F(MoyTest, RecommencerKeepsThePuzzleAndClearsTheAnswers) {
    auto g = start(4, 4, {1, 2, 3, 4, 5, -1, -2, -3, 3, 4, 7, 8});
    for (auto [cell, text] : {std::pair{3, "-1/24"}, std::pair{4, "23/12"}, std::pair{7, "-1/12"},
                              std::pair{8, "65/24"}})
        paste(*g, cell, text);
    g->Valider();
    ASSERT_TRUE(g->sol1 && g->sol2);
    std::vector<std::string> before;
    for (int64_t i = 0; i <= 11; ++i) before.push_back(g->resu(i)->ToStringFrac());

    g->Reset();
    EXPECT_FALSE(g->sol1 || g->sol2);
    EXPECT_EQ(g->repo.count(), 12);
    plat::RecordingGraphics rec;
    g->paint(rec);
    for (int64_t i = 0; i <= 11; ++i) {
        EXPECT_EQ(g->resu(i)->ToStringFrac(), before[static_cast<size_t>(i)]);
        if (g->utilise(i)) {
            EXPECT_EQ(answer(*g, i), std::to_string(g->resu(i)->Num) + "/" + std::to_string(g->resu(i)->Den));
            EXPECT_EQ(field(i)->text(), g->resu(i)->ToStringFrac());
        } else {
            EXPECT_EQ(g->repo(i)->Den, 0) << i;
            EXPECT_EQ(field(i)->text(), "") << i;
        }
    }
    g->Valider();
    EXPECT_FALSE(g->sol2);
}

}  // namespace

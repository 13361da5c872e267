// The means and grid-window puzzles played with the keyboard in the real game window: typing,
// leaving a field, erasing and "Valider".
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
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

    // The player selects the whole text of field i and types over it.
    void typeOver(int64_t i, const std::string& keys) {
        field(i)->setFocus();
        QTest::keyClick(field(i)->widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field(i)->widget(), QString::fromStdString(keys));
    }

    // Repaints that the pupil did not ask for: a box closing over the window, and the window
    // taking another size and then its own back.
    static void repaintsOnItsOwn() {
        App().wnd->refresh();
        QWidget* top = App().wnd->topWidget();
        const QSize size = top->size();
        top->resize(size - QSize(40, 40));
        QCoreApplication::processEvents();
        top->resize(size);
        QCoreApplication::processEvents();
    }

    // How far the text of field i falls short of the room the line edit gives it (negative: part
    // of it is scrolled out of sight), from the font's metrics and the field's width.
    int spareWidth(int64_t i) const {
        auto* le = static_cast<QLineEdit*>(field(i)->widget());
        QStyleOptionFrame opt;
        opt.initFrom(le);
        opt.rect = le->rect();
        opt.lineWidth = le->hasFrame() ? le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, le) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        const QRect contents = le->style()->subElementRect(QStyle::SE_LineEditContents, &opt, le);
        EXPECT_EQ(le->width(), 150);
        // The line edit keeps 2 pixels on each side and one beside the text.
        return contents.width() - 2 * 2 - 1 - QFontMetrics(le->font()).horizontalAdvance(le->text());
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

// Typing over a hidden field of a solved or unsolved puzzle: no repaint between two keys turns the
// 1/1 on the way to 1/16 into 1, so the next key still makes 1/16 and never 16.
TEST_F(MeansPlayTest, ARepaintBetweenTwoKeysLeavesTheTypedText) {
    for (int64_t level : {3, 4, 5}) {
        for (bool solved : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << (solved ? ", solved" : ", unsolved"));
            auto g = play<Jeux::JeuMoy>("JeuMoy", 4, level, {1, 2, 3, 4, 5, -1, -2, -3, 3, 4, 7, 8});
            ASSERT_FALSE(HasFatalFailure());
            if (solved) {
                // Each answer typed as an unreduced quotient: the verdict writes its level's form.
                for (int64_t c : {3, 4, 7, 8}) {
                    const auto& r = *g->resu(c);
                    type(c, std::to_string(2 * r.Num) + "/" + std::to_string(2 * r.Den));
                }
                command("JeuValider");
                EXPECT_EQ(takeBoxes(), std::vector<std::string>{kBravo});
                for (int64_t c : {3, 4, 7, 8})
                    EXPECT_EQ(field(c)->text(), level < 5 ? g->resu(c)->ToStringFrac() : g->resu(c)->ToStringDeci());
            }
            typeOver(4, "1/1");
            repaintsOnItsOwn();
            EXPECT_EQ(field(4)->text(), "1/1");
            QTest::keyClicks(field(4)->widget(), "6");
            repaintsOnItsOwn();
            EXPECT_EQ(field(4)->text(), "1/16");
            EXPECT_EQ(g->repo(4)->ToStringFrac(), "1/16");
            type(7, "");  // leaving the field
            EXPECT_EQ(field(4)->text(), level < 5 ? "1/16" : "0,0625");
        }
    }
}

// At "Décimaux", every decimal the program writes, a pupil's quotient rewritten on leaving its
// field, a given value or the answers a correct verdict writes, stands whole in its 150-pixel field.
TEST_F(MeansPlayTest, AWrittenDecimalIsSeenWhole) {
    // All boundary values -15 but the fourth, -12: the inner cells are -14,875, -14,75, -14,75 and
    // -14,125, the widest these puzzles give. Cells 0, 1, 2 and 7 hidden; cell 3 is a given one.
    auto g = play<Jeux::JeuMoy>("JeuMoy", 4, 5, {-5, -5, -5, -4, -5, -5, -5, -5, 0, 1, 2, 7});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(field(3)->text(), "-14,875");
    EXPECT_GE(spareWidth(3), 0) << "font " << field(3)->textSize();

    const struct {
        const char* typed;
        const char* shown;
    } quotients[] = {{"1/16", "0,0625"},  {"5/12", "0,416_"},   {"-7/16", "-0,4375"},
                     {"13/80", "0,1625"}, {"-119/8", "-14,875"}, {"-1775/120", "-14,7916_"}};
    for (const auto& q : quotients) {
        typeOver(7, q.typed);
        type(0, "");  // leaving the field
        EXPECT_EQ(field(7)->text(), q.shown);
        EXPECT_GE(spareWidth(7), 0) << q.shown << ", font " << field(7)->textSize();
        // Smaller only where needed: still as large as the given values.
        EXPECT_GE(field(7)->textSize(), 30) << q.shown;
    }

    for (int64_t c : {0, 1, 2}) typeOver(c, "-15");
    typeOver(7, "-59/4");
    command("JeuValider");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{kBravo});
    for (int64_t c = 0; c < 12; ++c) EXPECT_GE(spareWidth(c), 0) << field(c)->text();
    EXPECT_EQ(field(7)->text(), "-14,75");
}

// "Valider" judges what the fields show: a field in which no number can be read is no answer,
// even when a right number was read from it before; a text that starts with a number is read as
// it is typed, by its integer part.
TEST_F(MeansPlayTest, AGridFieldShowingNoNumberIsNoAnswer) {
    const struct {
        int64_t a, b;
        const char *first0, *first1;  // typed into the empty fields
        const char* over1;            // then typed over field 1, or nullptr
        const std::string& verdict;
    } cases[] = {
        {4, 7, "7", "4", nullptr, kBravo}, {4, 7, "7", "4", "x", kFaux},   {4, 7, "7", "4", "abc", kFaux},
        {4, 7, "7", "4", "/", kFaux},      {4, 7, "7", "4", "-", kFaux},   {4, 7, "7", "4", "4,0", kBravo},
        {4, 7, "7", "4", "4.9", kBravo},   {4, 7, "7", "4", "4abc", kBravo},
        {3, 9, "3,0", "9.7", nullptr, kBravo}, {3, 6, "3", "x", nullptr, kFaux},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first0 << " " << c.first1 << " then " << (c.over1 ? c.over1 : "-"));
        play<Jeux::JeuGril>("JeuGril", 3, 3, {static_cast<double>(c.a), static_cast<double>(c.b), 0, 0});
        ASSERT_FALSE(HasFatalFailure());
        takeBoxes();
        type(0, c.first0);
        type(1, c.first1);
        if (c.over1) typeOver(1, c.over1);
        command("JeuValider");
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.verdict});
    }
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

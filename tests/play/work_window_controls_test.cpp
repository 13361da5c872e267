// The game window's 23 controls: creation order, design values, anchoring, accessors, state after opening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "play/work_window.h"
#include "shell/menubars.h"
#include "tests/play/work_window_fixture.h"

using namespace playtest;

namespace {

// The window as its design values leave it: no open handler of a control or of the window runs.
class DesignWindow : public CountingWindow {
public:
    // Builds the controls as CountingWindow does, then drops every control's open handler; with
    // the window's open, resize and maximise handlers empty, every control keeps its design
    // values.
    void CreateControls() override {
        CountingWindow::CreateControls();
        for (const auto& c : controls()) c->onOpen = nullptr;
    }
    void Event_Open() override {}
    void Event_Resized() override {}
    void Event_Maximize() override {}
};

// One row of the design table: index is -1 for a control outside any array, and rows follow
// creation order, so EditF 15 comes after ProgressBar1 and Timer1.
struct Design {
    const char* name;
    int64_t index, left, top, width, height;
    bool visible, tabStop;
};

// Creation order, which is also the tab order.
const Design kDesign[] = {
    {"RepBut", 0, 228, 357, 20, 20, false, true},
    {"RepBut", 1, 260, 357, 20, 20, false, true},
    {"RepBut", 2, 292, 357, 20, 20, false, true},
    {"EditF", 0, 37, 20, 80, 22, true, true},
    {"EditF", 1, 37, 54, 80, 22, true, true},
    {"EditF", 2, 37, 88, 80, 22, true, true},
    {"EditF", 3, 37, 122, 80, 22, true, true},
    {"EditF", 4, 37, 156, 80, 22, true, true},
    {"EditF", 5, 37, 190, 80, 22, false, true},
    {"EditF", 6, 37, 224, 80, 22, false, true},
    {"EditF", 7, 37, 258, 80, 22, false, true},
    {"EditF", 8, 37, 281, 80, 21, true, true},
    {"EditF", 9, 37, 314, 80, 22, false, true},
    {"EditF", 10, 37, 348, 80, 22, false, true},
    {"EditF", 11, 37, 380, 80, 22, false, true},
    {"EditF", 12, 37, 411, 80, 22, false, true},
    {"EditF", 13, 37, 444, 80, 22, false, true},
    {"EditF", 14, 37, 488, 80, 22, false, true},
    {"ProgressBar1", -1, 7, 879, 1000, 46, false, true},
    {"Timer1", -1, 0, 0, 80, 22, false, true},
    {"EditF", 15, 37, 635, 80, 22, false, true},
    {"PushButton1", -1, 194, 0, 100, 26, false, false},
    {"PushButton2", -1, 210, 38, 80, 20, false, false},
};

class ControlsTest : public GameWindowTest {};

}  // namespace

TEST_F(ControlsTest, ControlsStandInCreationOrderWithTheirDesignValues) {
    App().NomJeu = "JeuMurS";
    auto w = plat::Window::create<DesignWindow>();
    EXPECT_EQ(w->title(), "");
    // The design sets an 865 by 783 window on 0x00D100, with the shared WorkBar as its menu bar.
    EXPECT_EQ(w->width(), 865);
    EXPECT_EQ(w->height(), 783);
    EXPECT_EQ(w->backgroundColor(), 0x00D100u);
    EXPECT_EQ(w->menuBar().get(), WorkBar::WorkBar().get());

    const auto& cs = w->controls();
    // Exactly 23 controls, the k-th created matching the k-th row of the table.
    ASSERT_EQ(cs.size(), std::size(kDesign));
    for (size_t k = 0; k < cs.size(); ++k) {
        const Design& d = kDesign[k];
        const auto& c = cs[k];
        SCOPED_TRACE(std::string(d.name) + "(" + std::to_string(d.index) + ")");
        EXPECT_EQ(c->name(), d.name);
        EXPECT_EQ(c->index(), d.index);
        // Timer1 is checked only for its name and index.
        if (std::string(d.name) == "Timer1") continue;
        EXPECT_EQ(c->left(), d.left);
        EXPECT_EQ(c->top(), d.top);
        EXPECT_EQ(c->width(), d.width);
        EXPECT_EQ(c->height(), d.height);
        EXPECT_EQ(c->visible(), d.visible);
        EXPECT_EQ(c->enabled(), true);
        ASSERT_NE(c->widget(), nullptr);
        // As designed; where Tab really stops in a game is shown by the Tab walks through the games.
        EXPECT_EQ(c->tabStop(), d.tabStop);
    }

    for (int64_t i = 0; i <= 15; ++i) {
        SCOPED_TRACE("EditF(" + std::to_string(i) + ")");
        auto f = w->EditF(i);
        // Fields 14 and 15 are left-aligned, the rest centred; only field 15 lacks border and
        // bold, only field 0 is transparent, and only fields 0 to 3 have text size 20.
        EXPECT_EQ(f->alignment(), i >= 14 ? plat::TextAlign::Left : plat::TextAlign::Center);
        EXPECT_EQ(f->hasBorder(), i != 15);
        EXPECT_EQ(f->bold(), i != 15);
        EXPECT_EQ(f->transparent(), i == 0);
        EXPECT_EQ(f->textSize(), i <= 3 ? 20 : 0);
        EXPECT_EQ(f->backgroundColor(), 0xFFFFFFu);
        EXPECT_EQ(f->textColor(), 0x000000u);
        EXPECT_FALSE(f->readOnly());
        EXPECT_EQ(f->text(), "");
    }
    for (auto b : {w->PushButton1(), w->PushButton2()}) {
        EXPECT_EQ(b->textSize(), 10);
        EXPECT_FALSE(b->bold());
    }
    EXPECT_EQ(w->PushButton1()->caption(), "Noeuds");
    EXPECT_EQ(w->PushButton2()->caption(), "Recolorier");
    EXPECT_EQ(w->ProgressBar1()->maximum(), 100);
    EXPECT_EQ(w->ProgressBar1()->value(), 0);
    EXPECT_EQ(w->Timer1()->period(), 1000);
    EXPECT_TRUE(w->Timer1()->enabled());
}

TEST_F(ControlsTest, AnchoredFieldsFollowTheirEdgesAndTheRestStay) {
    App().NomJeu = "JeuMurS";
    auto w = plat::Window::create<DesignWindow>();
    QCoreApplication::processEvents();
    // Growing by 100 wide and 50 high moves EditF 0, anchored top and right, from 37 to 137 and
    // EditF 7, anchored left and bottom, from 258 to 308; EditF 15, the answer buttons and
    // PushButton1 do not move.
    w->setWidth(w->width() + 100);
    w->setHeight(w->height() + 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->EditF(0)->left(), 137);  // top and right: moves sideways
    EXPECT_EQ(w->EditF(0)->top(), 20);
    EXPECT_EQ(w->EditF(7)->left(), 37);  // left and bottom: moves down
    EXPECT_EQ(w->EditF(7)->top(), 308);
    EXPECT_EQ(w->EditF(15)->left(), 37);  // no edge
    EXPECT_EQ(w->EditF(15)->top(), 635);
    EXPECT_EQ(w->RepBut(1)->left(), 260);
    EXPECT_EQ(w->PushButton1()->left(), 194);
    EXPECT_EQ(w->PushButton1()->width(), 100);
}

TEST_F(ControlsTest, AccessorsGiveTheSameControlAndNilOutsideTheArrays) {
    auto w = open("JeuMurS");
    // RepBut runs from 0 to 2 and EditF from 0 to 15; any index outside gives a nil reference.
    EXPECT_TRUE(w->RepBut(3).isNil());
    EXPECT_TRUE(w->RepBut(-1).isNil());
    EXPECT_TRUE(w->EditF(16).isNil());
    EXPECT_TRUE(w->EditF(-1).isNil());
    EXPECT_EQ(w->RepBut(2)->index(), 2);
    EXPECT_EQ(w->EditF(15)->index(), 15);
    // EditF 15 is the 21st control created, after ProgressBar1 and Timer1, so it sits at position
    // 20.
    EXPECT_EQ(w->EditF(15).get(), w->controls()[20].get());
    EXPECT_EQ(w->EditF(7).get(), w->EditF(7).get());
    EXPECT_EQ(w->Timer1().get(), w->Timer1().get());
    EXPECT_EQ(w->Premier, 0);
    EXPECT_EQ(w->repet, 0);

    // A second window has its own controls, not those of the first.
    auto second = open("JeuMurS");
    EXPECT_NE(second->EditF(7).get(), w->EditF(7).get());
}

// After the window's real open handlers every field and answer button is hidden, fields are set to
// text size 30, both push buttons to Helvetica 25 at 100 by 60 with left and caption kept, and the
// background to the play-area green.
TEST_F(ControlsTest, AfterOpeningEveryFieldAndButtonIsHiddenAndRestyled) {
    for (const char* key : {"JeuMurS", "JeuSmileys"}) {
        SCOPED_TRACE(key);
        auto w = open(key);
        for (int64_t i = 0; i <= 2; ++i) EXPECT_FALSE(w->RepBut(i)->visible());
        for (int64_t i = 0; i <= 15; ++i) {
            EXPECT_FALSE(w->EditF(i)->visible());
            EXPECT_EQ(w->EditF(i)->textSize(), 30);
        }
        for (auto b : {w->PushButton1(), w->PushButton2()}) {
            EXPECT_FALSE(b->visible());
            EXPECT_EQ(b->fontName(), "Helvetica");
            EXPECT_EQ(b->textSize(), 25);
            EXPECT_EQ(b->width(), 100);
            EXPECT_EQ(b->height(), 60);
        }
        EXPECT_EQ(w->PushButton1()->left(), 194);
        EXPECT_EQ(w->PushButton1()->caption(), "Noeuds");
        EXPECT_EQ(w->backgroundColor(), WorkWindow::PlayAreaGreen);
        EXPECT_TRUE(w->hasBackgroundColor());
        EXPECT_TRUE(w->visible());
        w->close();
    }
}

TEST_F(ControlsTest, TheTurnBarAndItsTimerAreSetUpForTheSmileyGameOnly) {
    // Outside the smiley game the bar stays hidden at its design maximum of 100, the timer keeps
    // its design period of 1000, and the bar does not keep its active look.
    auto other = open("JeuMurP");
    EXPECT_FALSE(other->ProgressBar1()->visible());
    EXPECT_EQ(other->ProgressBar1()->maximum(), 100);
    EXPECT_EQ(other->Timer1()->period(), 1000);
    EXPECT_FALSE(other->ProgressBar1()->keepsActiveLook());
    other->close();

    auto w = open("JeuSmileys");
    // For the smiley game the bar is shown full working width at 20 high, 100 above the bottom of
    // the working height, counts to 1000, and its timer runs every 60.
    auto bar = w->ProgressBar1();
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(bar->enabled());
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->left(), 1);
    EXPECT_EQ(bar->width(), kWorkWidth);
    EXPECT_EQ(bar->top(), kWorkHeight - 100);
    EXPECT_EQ(bar->height(), 20);
    EXPECT_TRUE(bar->keepsActiveLook());  // the turn clock stays readable behind a verdict box
    EXPECT_EQ(w->Timer1()->period(), 60);
    EXPECT_TRUE(w->Timer1()->enabled());
}

// The keyboard alone reaches every field, in field order, the first and the ninth included.
TEST_F(ControlsTest, TabReachesEveryFieldInOrder) {
    App().NomJeu = "JeuMurS";
    auto w = plat::Window::create<DesignWindow>();
    // All 16 fields are shown first, since a hidden field cannot take focus.
    for (int64_t i = 0; i <= 15; ++i) w->EditF(i)->setVisible(true);
    // The window is made active so that focus can be given and hasFocus can report it.
    w->topWidget()->activateWindow();
    QApplication::setActiveWindow(w->topWidget());
    w->EditF(0)->setFocus();
    ASSERT_TRUE(w->EditF(0)->hasFocus());
    for (int64_t i = 1; i <= 15; ++i) {
        // One Tab from the focused widget must land on the next field by index, so no other
        // control may take focus between two fields.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(w->EditF(i)->hasFocus()) << "EditF(" << i << ")";
    }
}

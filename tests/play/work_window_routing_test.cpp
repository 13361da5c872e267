// The game window's routing: paint and mouse without a game, what reaches the current game, the invitation, size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "games/decoding/jeudeco.h"
#include "games/walls/jeumur.h"
#include "games/products/jeuprcro.h"
#include "platform/message_box.h"
#include "play/factory.h"
#include "platform/recording_graphics.h"
#include "tests/play/work_window_fixture.h"

using namespace playtest;

namespace {

// Gives the routing tests their own suite name while they share the game window set-up and
// clean-up.
class RoutingTest : public GameWindowTest {};

// The smallest int64_t. The cases below expect it to be stored for text too large to hold.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// A decoding puzzle that records the values passed to it and the reminders it shows.
class DecoSpy : public Jeux::JeuDeco {
public:
    // Builds the puzzle in model-only mode. type is 0 with the product key and 1 with the sum key.
    explicit DecoSpy(int64_t type) : JeuDeco(type, Jeux::ModelOnly) {}
    std::vector<std::pair<int64_t, int64_t>> passed;
    std::vector<std::string> shown;
    // Records each value, then passes it on, so rep() keeps the state the real puzzle would have.
    void transferer(int64_t i, int64_t v) override {
        passed.emplace_back(i, v);
        JeuDeco::transferer(i, v);
    }

protected:
    // Keeps the reminder text instead of showing it, so a test can read what would have been said.
    void showMessage(const std::string& text) override { shown.push_back(text); }
};

// The stand-in game, recording as well what the window passes on beyond the mouse press.
class Recorder : public StandIn {
public:
    void MouseDrag(int64_t x, int64_t y) override {
        calls.push_back("drag " + std::to_string(x) + " " + std::to_string(y));
    }
    void KeyDown(plat::TextField& f, const std::string& key) override {
        // The field's text is recorded as it stands when KeyDown runs, that is, before the key is
        // added.
        calls.push_back("key " + std::to_string(f.index()) + " " + key + " after \"" + f.text() + "\"");
    }
    void TextChange(plat::TextField& f) override {
        calls.push_back("text " + std::to_string(f.index()) + " \"" + f.text() + "\"");
    }
    void FieldFocusOut(plat::TextField& f) override { calls.push_back("leave " + std::to_string(f.index())); }
    void PushButton1Pressed() override { calls.push_back("push 1"); }
    void PushButton2Pressed() override { calls.push_back("push 2"); }
    void TimerTick() override { calls.push_back("tick"); }
};

}  // namespace

TEST_F(RoutingTest, WithoutAGameTheWindowPaintsGreenAndNothingReachesAGame) {
    auto w = open("JeuSmileys");
    // Paints into a recorder of the window's size and expects one pen colour and one fill covering
    // the whole area.
    plat::RecordingGraphics g(w->width(), w->height());
    w->Event_Paint(g);
    auto pens = g.callsOf(plat::RecordingGraphics::Op::PenColor);
    auto fills = g.callsOf(plat::RecordingGraphics::Op::FillRect);
    ASSERT_EQ(pens.size(), 1u);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(pens[0].color, WorkWindow::PlayAreaGreen);
    EXPECT_EQ(fills[0].numbers, (std::vector<double>{0, 0, static_cast<double>(w->width()),
                                                     static_cast<double>(w->height())}));

    // With no game the press is not taken, so no drag or release will follow.
    EXPECT_FALSE(w->Event_MouseDown(10, 10));
    w->ProgressBar1()->setValue(999);
    w->Timer1()->fire();
    // A tick with no game leaves the turn bar where it was.
    EXPECT_EQ(w->ProgressBar1()->value(), 999);
    w->RepBut(0)->setVisible(true);
    w->RepBut(0)->push();  // nothing to reach, no error
}

TEST_F(RoutingTest, TheGamesMouseDownAnswerDecidesWhetherDragAndReleaseFollow) {
    auto w = open("JeuMurS");
    auto g = standIn();
    for (bool answer : {false, true}) {
        g->calls.clear();
        g->answerDown = answer;
        // The window returns the game's own answer. StandIn does not record drags, so only "up"
        // shows whether the release went through.
        EXPECT_EQ(w->mouseDownAt(30, 40), answer);
        w->mouseDragAt(35, 45);
        w->mouseUpAt(35, 45);
        const std::vector<std::string> expected =
            answer ? std::vector<std::string>{"down", "up"} : std::vector<std::string>{"down"};
        EXPECT_EQ(g->calls, expected);
    }
}

// The game key picks nothing: the current game takes what it uses, and the base class ignores the rest.
TEST_F(RoutingTest, EveryInputReachesTheCurrentGameWithWhatItCarries) {
    // Several game keys, all routed the same way to a Recorder made current.
    for (const char* key : {"JeuHexa", "JeuSmileys", "JeuMurS", "JeuMoy", "JeuCompTre"}) {
        SCOPED_TRACE(key);
        auto w = open(key);
        w->Timer1()->setEnabled(false);  // ticks are fired by hand
        auto g = plat::makeRef<Recorder>();
        App().currentjeu = g;
        // Field 3 is shown holding "1", so the key record can prove it ran before the typed key
        // was added.
        auto f = w->EditF(3);
        f->setVisible(true);
        f->setText("1");
        // Drops anything recorded while the field was being set up.
        g->calls.clear();
        w->RepBut(2)->push();
        ASSERT_TRUE(w->mouseDownAt(30, 40));
        w->mouseDragAt(35, 45);
        w->mouseUpAt(35, 45);
        // False means the key is not consumed and goes on into the field.
        EXPECT_FALSE(f->onKeyDown(*f, "4"));
        f->playerEdited("14");
        w->EditF_FocusOut(*f);
        w->PushButton1()->push();
        w->PushButton2()->push();
        w->Timer1()->fire();
        // Each input arrives in order, carrying its button index, coordinates, field index and
        // text.
        EXPECT_EQ(g->calls, (std::vector<std::string>{"button 2", "down", "drag 35 45", "up", "key 3 4 after \"1\"",
                                                      "text 3 \"14\"", "leave 3", "push 1", "push 2", "tick"}));
        w->close();
    }
}

TEST_F(RoutingTest, AGameThatTakesNoneOfTheseInputsIgnoresThem) {
    App().Taille = 4;
    auto w = open("JeuMurS");
    // A real wall of size 4 that overrides none of these inputs.
    auto wall = plat::makeRef<Jeux::JeuMur>(1, Jeux::ModelOnly);
    App().currentjeu = wall;
    // Saved so the inputs can be shown to leave brick 4 unchanged.
    const int64_t brick = wall->data(4);
    w->RepBut(2)->push();
    w->PushButton1()->push();
    w->PushButton2()->push();
    w->ProgressBar1()->setMaximum(1000);
    w->ProgressBar1()->setValue(999);
    w->Timer1()->fire();
    EXPECT_EQ(w->ProgressBar1()->value(), 999);
    EXPECT_EQ(wall->data(4), brick);
    EXPECT_EQ(App().currentjeu.get(), wall.get());
}

// Each change of field 4 is written into brick 4 at once, with no Return needed.
TEST_F(RoutingTest, WallBrickHoldsWhatItsFieldShowsAtEveryChange) {
    App().Taille = 4;
    auto w = open("JeuMurS");
    auto wall = plat::makeRef<Jeux::JeuMur>(1, Jeux::ModelOnly);
    App().currentjeu = wall;
    // The brick at index 4 must exist before its field is edited.
    ASSERT_GE(wall->ndat, 4);
    auto f = w->EditF(4);
    f->setVisible(true);
    f->setFocus();
    QTest::keyClick(f->widget(), Qt::Key_1);
    EXPECT_EQ(wall->data(4), 1);
    QTest::keyClick(f->widget(), Qt::Key_2);
    EXPECT_EQ(wall->data(4), 12);  // no further key needed

    struct Case {
        const char* text;
        int64_t brick;
    };
    // Cases as the test expects them: "7.9" keeps 7, "abc" gives 0, "" gives -1, and a number too
    // large gives kMin.
    for (const Case& c : {Case{"7.9", 7}, Case{"16", 16}, Case{"abc", 0}, Case{"", -1},
                          Case{"99999999999999999999", kMin}}) {
        SCOPED_TRACE(c.text);
        f->playerEdited(c.text);
        EXPECT_EQ(wall->data(4), c.brick);
    }
    // Even the kMin value stored for overflow does not count as an empty brick.
    EXPECT_TRUE(wall->isEmpty(4) == false);
    // The wall no longer current is left alone.
    standIn();
    f->playerEdited("5");
    EXPECT_EQ(wall->data(4), kMin);
}

TEST_F(RoutingTest, DecodingFieldsPassTheirTypedValue) {
    struct Case {
        const char* key;
        int64_t type;
        const char* text;
        bool passes;
        int64_t value;
    };
    // For the product key, "-" passes 0; for the sum key it is not passed at all. Empty or blank
    // text passes Vide.
    const Case cases[] = {
        {"JeuDecoP", 0, "", true, Jeux::Vide},
        {"JeuDecoP", 0, " ", true, Jeux::Vide},
        {"JeuDecoP", 0, "-", true, 0},
        {"JeuDecoP", 0, "3.7", true, 3},
        {"JeuDecoP", 0, "  ", true, 0},
        {"JeuDecoP", 0, "-9223372036854775808", true, kMin},
        // Too large to hold: stored as -2^63, but not as a value typed.
        {"JeuDecoP", 0, "99999999999999999999", false, kMin},
        {"JeuDecoS", 1, "-", false, Jeux::Vide},
        {"JeuDecoS", 1, "-4", true, -4},
        {"JeuDecoS", 1, "-4.9", true, -4},
        {"JeuDecoS", 1, "", true, Jeux::Vide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " \"" + c.text + "\"");
        auto w = open(c.key);
        auto g = plat::makeRef<DecoSpy>(c.type);
        App().currentjeu = g;
        // Field 2 is one of the puzzle's letter fields.
        w->EditF(2)->playerEdited(c.text);
        if (c.passes) {
            ASSERT_EQ(g->passed.size(), 1u);
            EXPECT_EQ(g->passed[0], std::make_pair(int64_t{2}, c.value));
        } else {
            EXPECT_TRUE(g->passed.empty());
        }
        // rep(2) holds the value even when nothing was passed: kMin for the too-large text, and
        // Vide for the sum key's "-".
        EXPECT_EQ(g->rep(2), c.value);
        // Only the four letter fields are the puzzle's.
        w->EditF(4)->playerEdited("5");
        // Editing field 4 must pass nothing more.
        EXPECT_EQ(g->passed.size(), c.passes ? 1u : 0u);
        w->close();
    }
}

TEST_F(RoutingTest, LeavingADecodingFieldGivesTheReminderOfAWaitingValue) {
    App().Taille = 3;
    auto w = open("JeuDecoP");
    auto g = plat::makeRef<DecoSpy>(0);
    App().currentjeu = g;
    // a and b are given values before a digit is typed into field 1.
    g->a = 10;
    g->b = 20;
    for (int64_t i = 0; i <= 3; ++i) w->EditF(i)->setVisible(true);
    // The window must be active, or focus changes would not produce the focus-out event.
    w->topWidget()->activateWindow();
    QApplication::setActiveWindow(w->topWidget());
    w->EditF(1)->setFocus();
    ASSERT_TRUE(w->EditF(1)->hasFocus());
    QTest::keyClick(w->EditF(1)->widget(), Qt::Key_1);  // may still become 10 to 19
    EXPECT_TRUE(g->shown.empty());
    // Moving focus to field 2 shows the Range reminder exactly once.
    w->EditF(2)->setFocus();
    ASSERT_EQ(g->shown.size(), 1u);
    EXPECT_EQ(g->shown[0], g->messageText(Jeux::JeuDeco::Check::Range));
}


TEST_F(RoutingTest, KeyDownPassesEveryKeyOn) {
    for (const char* key : {"JeuMurS", "JeuDecoP", "JeuPrCro"}) {
        auto w = open(key);
        standIn();
        // Neither Return nor a digit is consumed by the window for any of these keys.
        EXPECT_FALSE(w->EditF_KeyDown(*w->EditF(1), "\r"));
        EXPECT_FALSE(w->EditF_KeyDown(*w->EditF(1), "7"));
        w->close();
    }
}

TEST_F(RoutingTest, PointerEnteringEmptiesTheLatticeAnswerFieldOnly) {
    // Only the lattice game empties field 0 when the pointer enters; the grid game leaves its text
    // alone.
    for (const auto& [key, emptied] : {std::pair{"JeuCompTre", true}, std::pair{"JeuGril", false}}) {
        auto w = open(key);
        w->EditF(0)->setText("x = ?");
        w->EditF(0)->mouseEntered();
        EXPECT_EQ(w->EditF(0)->text(), emptied ? "" : "x = ?") << key;
        w->close();
    }
}

TEST_F(RoutingTest, ResizingOrMaximisingKeepsTheWorkingSize) {
    auto w = open("JeuMurS");
    EXPECT_EQ(w->width(), kWorkWidth);
    EXPECT_EQ(w->height(), kWorkHeight);
    // Events are processed after each change so the window can restore the working size.
    w->setWidth(700);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), kWorkWidth);
    w->setHeight(500);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->height(), kWorkHeight);
    w->Event_Maximize();
    EXPECT_EQ(w->width(), kWorkWidth);
    EXPECT_EQ(w->height(), kWorkHeight);
}

TEST_F(RoutingTest, ReturnInACrossProductsFieldFactorisesItsNumber) {
    plat::BoxScript boxes;
    // Size and level items are made before a random puzzle of that size is shown.
    App().Taille = 4;  // 3x4: the factorisation panel is shown
    auto w = open("JeuPrCro");
    Menus::CreateTaiItem("JeuPrCro", 0);
    Menus::CreateNivItem("JeuPrCro", 1);
    Jeux::AfficherJeuAlea();
    auto g = plat::as<Jeux::JeuPrCro>(App().currentjeu);
    ASSERT_FALSE(g.isNil());
    w->EditF(2)->setText("360");
    // A digit key leaves the factorisation empty.
    w->EditF_KeyDown(*w->EditF(2), "7");
    EXPECT_TRUE(g->astring(2).isNil() || g->astring(2)->text.empty());
    // Return factorises the field's number: 360 = 8·9·5 gives "(2^3).(3^2).5".
    w->EditF_KeyDown(*w->EditF(2), "\r");
    ASSERT_FALSE(g->astring(2).isNil());
    EXPECT_EQ(g->astring(2)->text, "(2^3).(3^2).5");
    // The game current takes it, whatever the game key says.
    App().NomJeu = "JeuMurS";
    w->EditF(3)->setText("12");
    w->EditF_KeyDown(*w->EditF(3), "\r");
    ASSERT_FALSE(g->astring(3).isNil());
    // 12 = 4·3 gives "(2^2).3".
    EXPECT_EQ(g->astring(3)->text, "(2^2).3");
    // Removes the size and level items created above.
    Menus::DestroyTaiItem();
    Menus::DestroyNivItem();
}

TEST_F(RoutingTest, ControlsThatChangeDoNotRepaintTheGameBelowThem) {
    auto w = open("JeuSmileys");
    w->Timer1()->setEnabled(false);
    auto g = standIn();
    w->RepBut(0)->setVisible(true);
    w->EditF(1)->setVisible(true);
    QTest::qWait(100);  // the window's own first paints
    // Paint count once the window's first paints are done; the changing controls must not raise
    // it.
    const int before = w->paints;
    for (int i = 0; i < 5; ++i) {
        w->Timer1()->fire();  // the turn bar advances
        w->EditF(1)->setText(std::to_string(i));
        QCoreApplication::processEvents();
        EXPECT_EQ(w->paints, before) << i;
    }
    // A click on an answer button must not repaint the game either.
    QTest::mouseClick(w->RepBut(0)->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->paints, before);
}

// Text fields, buttons, bars and timers: key-down before the text, text-change from the player only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/control.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/window.h"

using namespace plat;

namespace {

// The window holds a single field and records key-downs and text changes in the order they fire.
// keepOut is what the key-down handler returns; true keeps the key out of the field.
struct FieldWindow : Window {
    Ref<TextField> field;
    std::vector<std::string> seen;  // "key:<key> text:<text>" and "change:<text>"
    bool keepOut = false;
    void CreateControls() override {
        field = makeRef<TextField>();
        addControl(field, "EditF", 0);
        field->onKeyDown = [this](TextField& f, const std::string& key) {
            // f.text() is read inside the handler, so the entry shows the text as it was before
            // this key.
            seen.push_back("key:" + key + " text:" + f.text());
            return keepOut;
        };
        field->onTextChange = [this](TextField& f) { seen.push_back("change:" + f.text()); };
    }
};

class FieldTest : public ::testing::Test {
protected:
    // A new window for each test, with focus in the field so QTest key events reach it.
    void SetUp() override {
        w = Window::create<FieldWindow>();
        w->field->setFocus();
    }
    void TearDown() override {
        Window::closeAll();
        // Flushing deferred deletes destroys the closed windows' widgets before the next test
        // builds its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Ref<FieldWindow> w;
};

}  // namespace

TEST_F(FieldTest, KeyDownSeesTheTextFromBeforeTheKey) {
    QTest::keyClicks(w->field->widget(), "12");
    QTest::keyClick(w->field->widget(), Qt::Key_Tab);
    // Each typed character gives its key-down, with the old text, then its change. Tab reaches
    // key-down as "\t" but changes nothing, so no change entry follows it.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"key:1 text:", "change:1", "key:2 text:1", "change:12",
                                                 "key:\t text:12"}));
    EXPECT_EQ(w->field->text(), "12");
}

TEST_F(FieldTest, ReturnArrivesAsCarriageReturn) {
    // setText raises no change, so the only entry is Return's key-down.
    w->field->setText("360");
    QTest::keyClick(w->field->widget(), Qt::Key_Return);
    ASSERT_EQ(w->seen.size(), 1u);
    EXPECT_EQ(w->seen[0], "key:\r text:360");
}

TEST_F(FieldTest, KeyDownAnsweredTrueKeepsTheKeyOut) {
    w->keepOut = true;
    QTest::keyClicks(w->field->widget(), "5");
    EXPECT_EQ(w->field->text(), "");
    // The key-down still fires, but the refused key neither enters the text nor raises a change.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"key:5 text:"}));
}

TEST_F(FieldTest, ProgramWritesRaiseNoTextChange) {
    w->field->setText("42");
    w->field->setText("");
    EXPECT_TRUE(w->seen.empty());
    EXPECT_EQ(w->field->text(), "");
    QTest::keyClick(w->field->widget(), Qt::Key_Backspace);  // nothing to delete: no edit
    QTest::keyClicks(w->field->widget(), "7");
    // seen.back() is checked because Backspace and "7" also log key-downs; the last entry is the
    // change from typing 7.
    EXPECT_EQ(w->seen.back(), "change:7");
}

// A throwing key handler adds one to the unhandled count, and the key is still inserted.
TEST_F(FieldTest, ErrorInAKeyHandlerIsReportedAndTheKeyStillArrives) {
    BoxScript boxes;
    w->field->onKeyDown = [](TextField&, const std::string&) -> bool { throw NilObjectException(); };
    int before = unhandledCount();
    QTest::keyClicks(w->field->widget(), "3");
    EXPECT_EQ(unhandledCount(), before + 1);
    EXPECT_EQ(w->field->text(), "3");
}

TEST(Controls, ProgressBarKeepsValuesBeyondItsRange) {
    struct W : Window {
        void CreateControls() override { addControl(makeRef<ProgressBar>(), "ProgressBar1"); }
    };
    auto w = Window::create<W>();
    auto bar = w->control<ProgressBar>("ProgressBar1");
    bar->setMaximum(1000);
    bar->setValue(999);
    // Values are not clamped to the maximum: 999 + 1 reaches 1000, and 5000 is kept above it.
    bar->setValue(bar->value() + 1);
    EXPECT_EQ(bar->value(), 1000);
    bar->setValue(5000);
    EXPECT_EQ(bar->value(), 5000);
    Window::closeAll();
}

TEST(Controls, ProgressBarCanKeepItsActiveLookInAWindowNotInFront) {
    struct W : Window {
        void CreateControls() override { addControl(makeRef<ProgressBar>(), "ProgressBar1"); }
    };
    auto w = Window::create<W>();
    auto bar = w->control<ProgressBar>("ProgressBar1");
    QWidget* q = bar->widget();
    ASSERT_NE(q, nullptr);
    // A style whose inactive windows are drawn grey.
    QPalette greyWhenInactive = q->palette();
    greyWhenInactive.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 255));
    greyWhenInactive.setColor(QPalette::Inactive, QPalette::Highlight, QColor(128, 128, 128));
    q->setPalette(greyWhenInactive);

    // The active highlight colour is copied into the inactive role, so the bar does not turn grey
    // when its window is not in front.
    bar->setKeepsActiveLook(true);
    bar->setValue(3);  // a later change keeps it
    EXPECT_EQ(q->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0, 0, 255));
    bar->setKeepsActiveLook(false);
    // Turning it off removes the copied blue from the inactive highlight.
    EXPECT_NE(q->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0, 0, 255));
    Window::closeAll();
}

TEST(Controls, TimerTicksWhileEnabledAndStopsWithItsWindow) {
    struct W : Window {
        int ticks = 0;
        void CreateControls() override {
            auto t = makeRef<Timer>();
            addControl(t, "Timer1");
            t->setPeriod(5);
            t->onAction = [this](Timer&) { ++ticks; };
        }
    };
    auto w = Window::create<W>();
    (void)QTest::qWaitFor([&] { return w->ticks >= 2; }, 2000);  // a timeout fails the check below
    EXPECT_GE(w->ticks, 2);
    auto t = w->control<Timer>("Timer1");
    // Disabling stops ticks: none may arrive during a 30 ms wait.
    t->setEnabled(false);
    int stopped = w->ticks;
    QTest::qWait(30);
    EXPECT_EQ(w->ticks, stopped);
    t->setEnabled(true);
    // Re-enabled first, so the stop seen below comes from closing the window, not from the
    // disabled state.
    w->close();
    int closed = w->ticks;
    QTest::qWait(30);
    EXPECT_EQ(w->ticks, closed);
}

TEST(Controls, ButtonPressRunsItsActionOnlyWhileEnabled) {
    struct W : Window {
        int pressed = 0;
        void CreateControls() override {
            auto b = makeRef<PushButton>();
            addControl(b, "PushButton1");
            b->setWidth(100);
            b->setHeight(30);
            b->onAction = [this](PushButton&) { ++pressed; };
        }
    };
    auto w = Window::create<W>();
    auto b = w->control<PushButton>("PushButton1");
    QTest::mouseClick(b->widget(), Qt::LeftButton);
    EXPECT_EQ(w->pressed, 1);
    b->setEnabled(false);
    // push() on a disabled button does not run onAction, so the count stays at the one real click.
    b->push();
    EXPECT_EQ(w->pressed, 1);
    Window::closeAll();
}

// The window's first field is marked transparent, yet the games that use it give it a white
// background: it must show white, not the green behind it.
TEST_F(FieldTest, TransparentFieldStillShowsItsBackgroundColour) {
    // The window's green must not show through: the field's widget is grabbed and its centre
    // pixel, with alpha masked off, must be white.
    w->setBackgroundColor(0x00D000);
    w->field->setTransparent(true);
    w->field->setBackgroundColor(0xFFFFFF);
    w->field->setLeft(10);
    w->field->setTop(10);
    w->field->setWidth(80);
    w->field->setHeight(40);
    w->field->setVisible(true);
    QImage img = w->field->widget()->grab().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2).rgb() & 0xFFFFFF, 0xFFFFFFu);
}

// Windows over Qt: building order, repaint inside the request, mouse presses, closing, control lookup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <optional>

#include "platform/control.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/screens.h"
#include "platform/window.h"
#include "tests/platform/two_monitors.h"

using namespace plat;

namespace {

// A window that writes each build step and event it receives into log as a string, counts its
// paints, lets a test choose the answer to a mouse press and run code from inside a paint.
struct Probe : Window {
    std::vector<std::string> log;
    int paints = 0;
    bool answerDown = false;
    // Run from inside Event_Paint after paints is counted; tests set it to call refresh again or
    // to throw from within a paint.
    std::function<void()> duringPaint;

    // The 300 by 200 size set here is what the building-order test reads back, and the "Layout"
    // entry shows this step runs first.
    void Layout() override {
        setWidth(300);
        setHeight(200);
        log.push_back("Layout");
    }
    void CreateControls() override {
        // Three fields share the name "EditF" with indexes 0 to 2, so a lookup at index 2 finds
        // one and index 3 finds nothing; each handler logs its control's own index, which gives
        // the "open EditF0".."open EditF2" entries in index order.
        for (int i = 0; i < 3; ++i) {
            auto f = makeRef<TextField>();
            addControl(f, "EditF", i);
            f->onOpen = [this](Control& c) { log.push_back("open EditF" + std::to_string(c.index())); };
            f->onClose = [this](Control& c) { log.push_back("close EditF" + std::to_string(c.index())); };
        }
        log.push_back("CreateControls");
    }
    void AddMenuHandlers() override { log.push_back("AddMenuHandlers"); }
    void Event_Open() override { log.push_back("Open"); }
    void Event_Close() override { log.push_back("Close"); }
    void Event_Paint(Graphics&) override {
        ++paints;
        if (duringPaint) duringPaint();
    }
    // The returned answer decides whether this window gets the drag and the release that follow;
    // false leaves only the press in the log.
    bool Event_MouseDown(int64_t x, int64_t y) override {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return answerDown;
    }
    void Event_MouseDrag(int64_t x, int64_t y) override { log.push_back("drag"); }
    void Event_MouseUp(int64_t x, int64_t y) override { log.push_back("up"); }
};

class WindowTest : public ::testing::Test {
protected:
    // Closing every window and flushing deferred deletes leaves no window open for the next test,
    // which the single-window count in the building test relies on.
    void TearDown() override {
        Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(WindowTest, BuildsThenOpensControlsBeforeTheWindowAndShowsIt) {
    auto w = Window::create<Probe>();
    // The controls open in index order after the three building steps, and the window's own Open
    // comes only after all of them.
    EXPECT_EQ(w->log, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "open EditF0",
                                                 "open EditF1", "open EditF2", "Open"}));
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->width(), 300);
    EXPECT_EQ(w->height(), 200);
    ASSERT_EQ(Window::openWindows().size(), 1u);
}

TEST_F(WindowTest, ControlLookupByNameAndIndexYieldsNothingOutside) {
    auto w = Window::create<Probe>();
    auto f = w->control<TextField>("EditF", 2);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->index(), 2);
    EXPECT_EQ(w->control<TextField>("EditF", 2), f);  // the same object each time
    EXPECT_FALSE(w->control<TextField>("EditF", 3));
    EXPECT_FALSE(w->control<TextField>("EditF", -1));
    EXPECT_FALSE(w->control<PushButton>("EditF", 0));  // wrong class is no control either
    // A lookup outside the array gives a nil reference, and calling through it raises
    // NilObjectException.
    EXPECT_THROW(w->control<TextField>("EditF", 3)->setText("x"), NilObjectException);
}

TEST_F(WindowTest, RepaintRequestPaintsBeforeItReturnsButNotInsideAPaint) {
    auto w = Window::create<Probe>();
    // Letting the first paint from showing happen here means before already counts it, so only
    // refresh's own paint is measured.
    QCoreApplication::processEvents();
    int before = w->paints;
    w->refresh();
    EXPECT_EQ(w->paints, before + 1);

    int nested = 0;
    w->duringPaint = [&] {
        ++nested;
        // Only the outer refresh may paint: nested stays at 1 and paints rises by exactly one for
        // this second request.
        w->refresh();  // would recurse
    };
    w->refresh();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(w->paints, before + 2);
}

TEST_F(WindowTest, MouseDownAnsweredFalseGetsNoDragNorRelease) {
    auto w = Window::create<Probe>();
    QWidget* s = w->surface();
    struct Case { bool answer; std::vector<std::string> expected; };
    // Answering false logs only "down 10,20"; answering true also logs the drag and the release of
    // the same press.
    for (const Case& c : {Case{false, {"down 10,20"}}, Case{true, {"down 10,20", "drag", "up"}}}) {
        w->log.clear();
        w->answerDown = c.answer;
        QTest::mousePress(s, Qt::LeftButton, {}, QPoint(10, 20));
        // The move carries LeftButton among the held buttons, so it arrives as a drag of the press
        // rather than as a plain move.
        QMouseEvent move(QEvent::MouseMove, QPointF(15, 25), s->mapToGlobal(QPointF(15, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s, &move);
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(15, 25));
        EXPECT_EQ(w->log, c.expected) << "answer " << c.answer;
    }
}

TEST_F(WindowTest, ClosingRaisesCloseEventsOnceAndLeavesAHarmlessObject) {
    auto w = Window::create<Probe>();
    auto f = w->control<TextField>("EditF", 0);
    w->log.clear();
    // The second close must add nothing: the expected log holds each close event once.
    w->close();
    w->close();
    // Closing runs in the reverse order of opening: the window's Close first, then its controls'
    // close handlers in index order.
    EXPECT_EQ(w->log, (std::vector<std::string>{"Close", "close EditF0", "close EditF1", "close EditF2"}));
    EXPECT_TRUE(w->isClosed());
    EXPECT_TRUE(Window::openWindows().empty());
    // Still usable as data: the closed window's controls keep their values.
    w->refresh();
    w->setTitle("x");
    f->setText("7");
    EXPECT_EQ(f->text(), "7");
    EXPECT_FALSE(w->visible());
}

TEST_F(WindowTest, CloseBoxRunsTheSameClosing) {
    auto w = Window::create<Probe>();
    w->log.clear();
    // Closing the top-level Qt widget, as the system's close box does, must go through the same
    // closing: the window is closed and its Close is logged first.
    w->topWidget()->close();
    EXPECT_TRUE(w->isClosed());
    EXPECT_EQ(w->log.front(), "Close");
}

TEST_F(WindowTest, ErrorInAPaintIsReportedAfterThePaintAndTheWindowGoesOn) {
    BoxScript boxes;
    auto w = Window::create<Probe>();
    QCoreApplication::processEvents();
    // The throw happens inside the paint that refresh runs before it returns; the error must not
    // be counted until the event loop runs again.
    w->duringPaint = [] { throw OutOfBoundsException("paint"); };
    int before = unhandledCount();
    w->refresh();
    EXPECT_EQ(unhandledCount(), before);  // not inside the paint
    // Clearing the callback keeps the later paints from throwing, so the count rises by exactly
    // one.
    w->duringPaint = nullptr;
    QCoreApplication::processEvents();
    EXPECT_EQ(unhandledCount(), before + 1);
    EXPECT_TRUE(w->isOpen());
}

TEST_F(WindowTest, AnchoredControlsKeepTheirDistanceToTheirEdges) {
    struct Anchored : Window {
        void Layout() override {
            setWidth(400);
            setHeight(300);
        }
        void CreateControls() override {
            auto right = makeRef<TextField>();
            addControl(right, "R");
            right->setLeft(300);
            right->setTop(20);
            // Anchored to the top and the right edge: when the window grows from 400 to 500 wide,
            // left moves from 300 to 400 and top stays at 20.
            right->setAnchors(false, true, true, false);
            auto bottom = makeRef<TextField>();
            addControl(bottom, "B");
            bottom->setLeft(37);
            bottom->setTop(250);
            // Anchored to the left and the bottom edge: when the window grows from 300 to 350
            // high, top moves from 250 to 300 and left stays at 37.
            bottom->setAnchors(true, false, false, true);
        }
    };
    auto w = Window::create<Anchored>();
    // Letting the first layout settle before resizing means the anchor distances are measured from
    // the 400 by 300 size.
    QCoreApplication::processEvents();
    w->setWidth(500);
    w->setHeight(350);
    QCoreApplication::processEvents();
    auto r = w->findControl("R");
    auto b = w->findControl("B");
    EXPECT_EQ(r->left(), 400);
    EXPECT_EQ(r->top(), 20);
    EXPECT_EQ(b->left(), 37);
    EXPECT_EQ(b->top(), 300);
}

TEST_F(WindowTest, MaximisingRaisesTheMaximiseEventOnce) {
    struct Max : Window {
        int maximised = 0;
        // Maximising from inside the open event must raise Event_Maximize exactly once, even while
        // the window is still being shown.
        void Event_Open() override { maximize(); }
        void Event_Maximize() override { ++maximised; }
    };
    auto w = Window::create<Max>();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->maximised, 1);
}

TEST_F(WindowTest, AskedPlaceKeepsTheWholeWindowOnTheFreeAreaOfItsScreen) {
    // A panel over the top of the first screen; the second screen is free whole.
    FakeScreens screens({{0, 0, 1000, 700, {0, 30, 1000, 670}}, {1000, 0, 800, 600}});
    struct Placed : Window {
        std::optional<int64_t> askLeft, askTop;
        Placed(std::optional<int64_t> l, std::optional<int64_t> t) : askLeft(l), askTop(t) {}
        void Layout() override {
            setWidth(400);
            setHeight(300);
            setResizable(false);
        }
        void Event_Open() override {
            if (askLeft) setLeft(*askLeft);
            if (askTop) setTop(*askTop);
        }
    };
    // A place is expected as a distance from the free area's near edge, or (negative) as the
    // frame's own size against its far edge; nothing: wherever the system put it.
    struct Case {
        std::optional<int64_t> left, top, wantLeft, wantTop;
        int64_t screenIndex;
    };
    // Marks a case where the frame is expected flush against the far edge of the free area, not at
    // a distance from the near edge.
    constexpr int64_t farEdge = -1;
    // Traced: {100, 0} gives top 30 + 0 = 30, just below the panel; {-50, 200} gives left 0 + 0 =
    // 0 and top 30 + 170 = 200, so the asked top stands and only the left is pulled in.
    const Case cases[] = {
        {100, std::nullopt, 100, std::nullopt, 0},  // only the left edge is asked
        {100, 0, 100, 0, 0},                        // under the panel: moved below it
        {700, 500, farEdge, farEdge, 0},            // past the right and bottom edges: slid back in
        {-50, 200, 0, 170, 0},
        {1700, 0, farEdge, 0, 1},                   // on the second screen, against its own edges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left.value_or(-1)) + "," + std::to_string(c.top.value_or(-1)));
        auto w = Window::create<Placed>(c.left, c.top);
        QCoreApplication::processEvents();
        const Area free = screen(c.screenIndex).available;
        const QSize frame = w->topWidget()->frameGeometry().size();
        // For a far-edge case the expected place is start + room - size; with a frame 410 wide on
        // the first screen that is 0 + 1000 - 410 = 590, otherwise it is start + want.
        auto expected = [](int64_t want, int64_t start, int64_t room, int64_t size) {
            return want == farEdge ? start + room - size : start + want;
        };
        if (c.wantLeft) {
            EXPECT_EQ(w->left(), expected(*c.wantLeft, free.left, free.width, frame.width()));
        }
        if (c.wantTop) {
            EXPECT_EQ(w->top(), expected(*c.wantTop, free.top, free.height, frame.height()));
        }
        // Whatever the case, the whole frame must lie within the free area's height.
        EXPECT_GE(w->top(), free.top);
        EXPECT_LE(w->top() + frame.height(), free.top + free.height);
        // Here left and top report the frame's own top-left corner, not the inside of the window.
        EXPECT_EQ(w->topWidget()->frameGeometry().topLeft(), QPoint(w->left(), w->top()));
        // Asked again once on screen, the place is taken at once.
        const int64_t before = w->left();
        w->setLeft(before - 10);
        // Once on screen the new place is applied without waiting for events, and never lands left
        // of the free area: from a left of 0 the asked -10 becomes 0.
        EXPECT_EQ(w->left(), std::max(before - 10, free.left));
        w->close();
    }
}

TEST_F(WindowTest, AWindowStaysWholeOnTheScreenItIsMeantForWhenItsBorderTouchesTheNeighbour) {
    struct Wide : Window {
        int64_t w, askLeft;
        Wide(int64_t width, int64_t left) : w(width), askLeft(left) {}
        void Layout() override {
            setWidth(w);
            setHeight(300);
            setResizable(false);
        }
        void Event_Open() override {
            setLeft(askLeft);
            setTop(0);
        }
    };
    // Each desk is run with each screen as the target, once with that screen chosen and once with
    // none chosen.
    for (const auto& desk : twomonitors::desks()) {
        FakeScreens screens(desk.screens);
        for (int64_t target : {0, 1}) {
            // Meant for the screen in use, or, with none chosen yet, for the one holding its middle.
            for (bool chosen : {true, false}) {
                SCOPED_TRACE(desk.name + ", screen " + std::to_string(target) + (chosen ? " chosen" : " by its middle"));
                // Holds the target screen in use for this pass; -1 chooses none, so the screen
                // holding the window's middle decides.
                twomonitors::UsingScreen using_(chosen ? target : -1);
                const Area free = screen(target).available;
                // Nearly as wide as the screen, its frame one pixel over the near edge...
                auto w = Window::create<Wide>(free.width - 8, free.left - 1);
                QCoreApplication::processEvents();
                const int64_t frameWidth = w->topWidget()->frameGeometry().width();
                EXPECT_EQ(w->left(), free.left);
                EXPECT_EQ(w->top(), free.top);
                // ... then one pixel over the far edge, onto the neighbour or off the desktop.
                w->setLeft(free.left + free.width - frameWidth + 1);
                EXPECT_EQ(w->left(), free.left + free.width - frameWidth);
                const QRect frame = w->topWidget()->frameGeometry();
                EXPECT_GE(frame.left(), free.left);
                // QRect::right is the last pixel inside the frame, hence the -1 on the far edge.
                EXPECT_LE(frame.right(), free.left + free.width - 1);
                EXPECT_LE(frame.bottom(), free.top + free.height - 1);
                w->close();
            }
        }
    }
}

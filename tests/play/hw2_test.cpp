// The figures window: its size and canvas from the working size, where its pictures land, missing pictures.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/recording_graphics.h"
#include "play/hw2.h"
#include "shell/app.h"
#include "tests/platform/two_monitors.h"

using plat::RecordingGraphics;

namespace {

// A white picture of the given size; only its proportions matter to where the window draws it.
plat::Picture blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return plat::Picture(img);
}

struct Rect {
    double x, y, w, h;
};

// Paints the canvas into a 2000 by 2000 recording and gives each picture call's x, y, width and
// height in drawing order; a picture that is not drawn leaves no entry.
std::vector<Rect> pictureRects(HW2::HW2& win) {
    RecordingGraphics g(2000, 2000);
    win.Canvas1()->paintOn(g);
    std::vector<Rect> out;
    for (const auto& c : g.callsOf(RecordingGraphics::Op::Picture))
        out.push_back({c.numbers.at(0), c.numbers.at(1), c.numbers.at(2), c.numbers.at(3)});
    return out;
}

void expectRect(const Rect& got, const Rect& want, const char* which) {
    SCOPED_TRACE(which);
    // The tolerance allows for fractional heights such as 268.5.
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.w, want.w, 1e-9);
    EXPECT_NEAR(got.h, want.h, 1e-9);
}

class FiguresWindow : public ::testing::Test {
protected:
    // The app state is reset before and after each test so a working size or screen set by one
    // test does not reach the next.
    void SetUp() override { resetAppForTests(); }
    void TearDown() override {
        plat::Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetAppForTests();
    }
    // The working size is set before the window is created because the window takes its size from
    // it while building.
    plat::Ref<HW2::HW2> open(int64_t wwidth, int64_t hheight) {
        App().wwidth = wwidth;
        App().hheight = hheight;
        return plat::Window::create<HW2::HW2>();
    }
    // Three proportions: landscape 4:3, portrait 1:2, square.
    static void giveTestPictures(HW2::HW2& win) {
        win.Pic1 = blank(400, 300);
        win.Pic2 = blank(100, 200);
        win.Pic3 = blank(300, 300);
    }
};

// Traced for 1440 by 900: w = 1440 / 4 - 2 = 358, so Pic1 is 358 by 358 * 300 / 400 = 268.5, Pic2
// starts at w + 4 = 362 and is 716 high, and Pic3 stands at w / 3 + 40 across and 900 / 3 + 80 =
// 380 down; the window is half the working width, 720.
struct SizeCase {
    int64_t wwidth, hheight;
    int64_t windowWidth;
    Rect pic1, pic2, pic3;
};

// w = working width / 4 - 2 truncated; h = working height / 3 truncated.
const SizeCase kSizes[] = {
    {1440, 900, 720, {0, 0, 358, 268.5}, {362, 0, 358, 716}, {358.0 / 3 + 40, 380, 358, 358}},
    {1365, 768, 682, {0, 0, 339, 254.25}, {343, 0, 339, 678}, {153, 336, 339, 339}},
};

}  // namespace

TEST_F(FiguresWindow, TakesHalfTheWorkingWidthAndItsCanvasCoversIt) {
    for (const auto& s : kSizes) {
        SCOPED_TRACE(std::to_string(s.wwidth) + " x " + std::to_string(s.hheight));
        auto win = open(s.wwidth, s.hheight);
        EXPECT_EQ(win->title(), "Figures");
        EXPECT_EQ(win->kind(), plat::WindowKind::Floating);
        EXPECT_TRUE(win->visible());
        // At the screen's left edge: the platform may keep the frame there and the drawing area
        // just inside it.
        EXPECT_LE(win->topWidget()->frameGeometry().left(), 0);
        EXPECT_GE(win->left(), 0);
        EXPECT_LE(win->left(), win->topWidget()->frameGeometry().left() + 8);
        // The window is half the working width and the full working height, and its canvas fills
        // it from 0,0.
        EXPECT_EQ(win->width(), s.windowWidth);
        EXPECT_EQ(win->height(), s.hheight);
        auto c = win->Canvas1();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->left(), 0);
        EXPECT_EQ(c->top(), 0);
        EXPECT_EQ(c->width(), s.windowWidth);
        EXPECT_EQ(c->height(), s.hheight);
        win->close();
    }
}

TEST_F(FiguresWindow, StandsAtTheLeftEdgeOfTheChosenScreen) {
    for (const auto& desk : twomonitors::desks()) {
        plat::FakeScreens screens(desk.screens);
        for (int64_t ecran : {0, 1}) {
            SCOPED_TRACE(desk.name + ", screen " + std::to_string(ecran));
            twomonitors::UsingScreen using_(ecran);
            // The app's screen choice and the screen in use are set alike; the window's left must
            // equal that screen's left and its frame must stay within it.
            App().ecran = ecran;
            const plat::Screen s = plat::screen(ecran);
            // The working height is 30 less than the screen's, so the window fits on the screen
            // vertically.
            auto win = open(s.width, s.height - 30);
            QCoreApplication::processEvents();
            const QRect frame = win->topWidget()->frameGeometry();
            EXPECT_EQ(win->left(), s.left);
            EXPECT_GE(frame.left(), s.left);
            EXPECT_LE(frame.right(), s.left + s.width - 1);
            win->close();
        }
    }
}

TEST_F(FiguresWindow, ReadsTheThreeShippedPicturesWhenItOpens) {
    auto win = open(1440, 900);
    const plat::Picture* pics[] = {&win->Pic1, &win->Pic2, &win->Pic3};
    const char* names[] = {"Gri1.png", "Gri2.png", "Gri3.png"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        // Each picture the window read when it opened must equal the same file read afresh here.
        auto file = plat::Picture::fromFile(plat::besideFile(names[i]));
        ASSERT_FALSE(file.isNull());
        EXPECT_FALSE(pics[i]->isNull());
        EXPECT_EQ(pics[i]->image(), file.image());
    }
    EXPECT_EQ(pictureRects(*win).size(), 3u);
}

TEST_F(FiguresWindow, DrawsEachPictureAtWidthWKeepingItsProportions) {
    for (const auto& s : kSizes) {
        SCOPED_TRACE(std::to_string(s.wwidth) + " x " + std::to_string(s.hheight));
        auto win = open(s.wwidth, s.hheight);
        giveTestPictures(*win);
        auto rects = pictureRects(*win);
        ASSERT_EQ(rects.size(), 3u);
        expectRect(rects[0], s.pic1, "Pic1");
        expectRect(rects[1], s.pic2, "Pic2");
        expectRect(rects[2], s.pic3, "Pic3");
        win->close();
    }
}

TEST_F(FiguresWindow, ResizingMovesAndScalesNothing) {
    auto win = open(1440, 900);
    giveTestPictures(*win);
    const auto before = pictureRects(*win);
    // Shrinking the window leaves the canvas at 720 by 900 and every picture where it was: the
    // layout follows the working size only.
    win->setWidth(300);
    win->setHeight(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(win->Canvas1()->width(), 720);
    EXPECT_EQ(win->Canvas1()->height(), 900);
    const auto after = pictureRects(*win);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) expectRect(after[i], before[i], "after resize");
}

TEST_F(FiguresWindow, MissingPicturesAreLeftOutWithoutAnyError) {
    plat::BoxScript boxes;
    const int errorsBefore = plat::unhandledCount();
    auto win = open(1440, 900);
    giveTestPictures(*win);
    win->Pic2 = plat::Picture();
    auto rects = pictureRects(*win);
    // Only drawn pictures are recorded, so the second entry is Pic3, still in its own place.
    ASSERT_EQ(rects.size(), 2u);  // Pic1 and Pic3 in their places
    expectRect(rects[0], kSizes[0].pic1, "Pic1");
    expectRect(rects[1], kSizes[0].pic3, "Pic3");

    // None at all, painted for real by Qt, several times.
    win->Pic1 = win->Pic3 = plat::Picture();
    EXPECT_TRUE(pictureRects(*win).empty());
    // Qt paints the canvas three times with nothing to draw; no error is counted and no message
    // box appears.
    for (int i = 0; i < 3; ++i) {
        QImage shot = win->Canvas1()->widget()->grab().toImage();
        EXPECT_FALSE(shot.isNull());
    }
    EXPECT_EQ(plat::unhandledCount(), errorsBefore);
    EXPECT_EQ(boxes.count(), 0u);
}

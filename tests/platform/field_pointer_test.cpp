// Text fields report the pointer really coming onto them, and the player taking the keyboard focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEnterEvent>
#include <QTest>

#include "platform/control.h"
#include "platform/window.h"

using namespace plat;

namespace {

struct PointerWindow : Window {
    std::vector<std::string> seen;  // "enter i" and "focus i"
    void Layout() override {
        setWidth(300);
        setHeight(200);
    }
    void CreateControls() override {
        for (int64_t i = 0; i <= 1; ++i) {
            auto f = makeRef<TextField>();
            addControl(f, "EditF", i);
            f->setLeft(40);
            f->setTop(40 + 60 * i);
            f->setWidth(100);
            f->setHeight(30);
            f->setTabStop(true);
            f->onMouseEnter = [this](TextField& t) { seen.push_back("enter " + std::to_string(t.index())); };
            f->onFocusIn = [this](TextField& t) { seen.push_back("focus " + std::to_string(t.index())); };
        }
    }
    Ref<TextField> field(int64_t i) const { return control<TextField>("EditF", i); }
};

class FieldPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        restore = QCursor::pos();
        w = Window::create<PointerWindow>();
        QApplication::setActiveWindow(w->topWidget());
        moveTo(QPoint(2000, 2000));  // away from every window
        w->seen.clear();
    }
    void TearDown() override {
        QCursor::setPos(restore);
        Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* widget(int64_t i) const { return w->field(i)->widget(); }
    QPoint inside(int64_t i, QPoint local = QPoint(10, 10)) const { return widget(i)->mapToGlobal(local); }

    // The pointer moved by the player; Qt's own enter and leave events follow.
    static void moveTo(QPoint global) {
        QCursor::setPos(global);
        QCoreApplication::processEvents();
    }
    // What Qt sends a field when a box or a menu opens over a resting pointer, and when it closes.
    void coveredAndUncovered(int64_t i) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget(i), &leave);
        const QPoint at = QCursor::pos();
        QEnterEvent enter(widget(i)->mapFromGlobal(QPointF(at)), widget(i)->mapFromGlobal(QPointF(at)), QPointF(at));
        QApplication::sendEvent(widget(i), &enter);
    }

    QPoint restore;
    Ref<PointerWindow> w;
};

}  // namespace

TEST_F(FieldPointerTest, ThePointerComingOntoAFieldIsReportedEachTime) {
    moveTo(inside(0));
    moveTo(inside(0, QPoint(30, 12)));  // moving over it is no new arrival
    moveTo(inside(1));

    moveTo(QPoint(2000, 2000));
    moveTo(inside(0, QPoint(50, 5)));
    EXPECT_EQ(w->seen, (std::vector<std::string>{"enter 0", "enter 1", "enter 0"}));
}

TEST_F(FieldPointerTest, TheEnterThatFollowsABoxOrMenuClosingIsNoArrival) {
    moveTo(inside(0));
    w->seen.clear();
    coveredAndUncovered(0);
    moveTo(inside(0, QPoint(40, 20)));  // and the pointer then moving over it
    coveredAndUncovered(0);
    EXPECT_TRUE(w->seen.empty());

    // A box that really opens and closes, modal, over the resting pointer.
    QDialog box(w->topWidget());
    box.setModal(true);
    box.setGeometry(QRect(inside(0, QPoint(-20, -20)), QSize(200, 120)));
    box.show();
    QCoreApplication::processEvents();
    box.hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->seen.empty());

    // Once the pointer has really left, coming back is an arrival again.
    moveTo(QPoint(2000, 2000));
    moveTo(inside(0));
    EXPECT_EQ(w->seen, std::vector<std::string>{"enter 0"});
}

TEST_F(FieldPointerTest, AFieldAppearingUnderTheRestingPointerIsNoArrival) {
    w->field(1)->setVisible(false);
    moveTo(inside(1));
    w->field(1)->setVisible(true);
    QCoreApplication::processEvents();
    w->field(0)->setTop(100);  // field 0 now lies under the pointer too (field 1 hidden again)
    w->field(1)->setVisible(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->seen.empty());
}

TEST_F(FieldPointerTest, TakingTheFocusIsReportedButGettingItBackIsNot) {
    QTest::mouseClick(widget(1), Qt::LeftButton);
    QTest::keyClick(widget(1), Qt::Key_Backtab);
    QTest::keyClick(widget(0), Qt::Key_Tab);
    // The program's own focus is not the player's.
    w->field(0)->setFocus();
    w->field(1)->setFocus();
    EXPECT_EQ(w->seen, (std::vector<std::string>{"focus 1", "focus 0", "focus 1"}));

    w->seen.clear();
    auto other = Window::create<PointerWindow>();
    QApplication::setActiveWindow(other->topWidget());
    QApplication::setActiveWindow(w->topWidget());
    ASSERT_TRUE(w->field(1)->hasFocus());
    QTest::mouseClick(widget(1), Qt::LeftButton);  // already has it
    EXPECT_TRUE(w->seen.empty());
}

// A field that holds the focus and goes away makes Qt hand the focus to the next field with the
// Tab reason; the player pressed no Tab.
TEST_F(FieldPointerTest, TheFocusQtMovesOnFromAFieldThatGoesIsNotTaken) {
    const std::pair<const char*, std::function<void(TextField&)>> ways[] = {
        {"hidden", [](TextField& f) { f.setVisible(false); }},
        {"disabled", [](TextField& f) { f.setEnabled(false); }},
    };
    for (const auto& [name, goAway] : ways) {
        SCOPED_TRACE(name);
        w->field(0)->setVisible(true);
        w->field(0)->setEnabled(true);
        QTest::mouseClick(widget(0), Qt::LeftButton);
        ASSERT_TRUE(w->field(0)->hasFocus());
        w->seen.clear();
        goAway(*w->field(0));
        ASSERT_TRUE(w->field(1)->hasFocus());
        EXPECT_TRUE(w->seen.empty());
        // A Tab pressed afterwards is the player's again.
        w->field(0)->setVisible(true);
        w->field(0)->setEnabled(true);
        QTest::keyClick(widget(1), Qt::Key_Tab);
        EXPECT_EQ(w->seen, std::vector<std::string>{"focus 0"});
    }
}

TEST_F(FieldPointerTest, AClickIntoAFieldOfAWindowInTheBackgroundTakesTheFocus) {
    auto other = Window::create<PointerWindow>();
    QApplication::setActiveWindow(other->topWidget());
    w->seen.clear();
    QTest::mousePress(widget(1), Qt::LeftButton);
    QApplication::setActiveWindow(w->topWidget());  // the click brings the window forward
    QTest::mouseRelease(widget(1), Qt::LeftButton);
    EXPECT_EQ(w->seen, std::vector<std::string>{"focus 1"});
}

// When a box closes, Qt gives a window without a focus widget's focus to its first field, which
// the player never chose: the focus the window took stays off the fields.
TEST_F(FieldPointerTest, TheFocusTheWindowTookStaysOffTheFieldsWhenItComesBack) {
    QTest::mouseClick(widget(1), Qt::LeftButton);
    w->takeFocus();
    EXPECT_FALSE(w->field(1)->hasFocus());
    auto box = Window::create<PointerWindow>();
    QApplication::setActiveWindow(box->topWidget());
    box->close();
    QApplication::setActiveWindow(w->topWidget());
    EXPECT_FALSE(w->field(0)->hasFocus());
    EXPECT_FALSE(w->field(1)->hasFocus());
    EXPECT_EQ(w->seen, std::vector<std::string>{"focus 1"});
}

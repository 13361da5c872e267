// Text fields report losing the keyboard focus within their window, not when another window comes forward.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/control.h"
#include "platform/menu_item.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/window.h"

using namespace plat;

namespace {

struct TwoFields : Window {
    std::vector<int64_t> left;  // indexes of the fields that lost the focus
    std::vector<std::string> chosen;  // menu commands, with the field that held the focus then
    void Layout() override {
        auto bar = makeRef<MenuItem>();
        auto file = makeRef<MenuItem>("File");
        auto open = makeRef<MenuItem>("Open");
        open->setName("Open");
        file->append(open);
        bar->append(file);
        setMenuBar(bar);
    }
    void AddMenuHandlers() override {
        bindMenuHandler("Open", [this] {
            chosen.push_back(std::string("Open in ") + (field(0)->hasFocus() ? "0" : field(1)->hasFocus() ? "1" : "none"));
            return true;
        });
    }
    void CreateControls() override {
        for (int64_t i = 0; i <= 1; ++i) {
            auto f = makeRef<TextField>();
            addControl(f, "EditF", i);
            f->setTop(30 * i);
            f->onFocusOut = [this](TextField& t) { left.push_back(t.index()); };
        }
    }
    Ref<TextField> field(int64_t i) const { return control<TextField>("EditF", i); }
};

class FieldFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = Window::create<TwoFields>();
        QApplication::setActiveWindow(w->topWidget());
        w->field(0)->setFocus();
        ASSERT_TRUE(w->field(0)->hasFocus());
    }
    void TearDown() override {
        Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Ref<TwoFields> w;
};

}  // namespace

TEST_F(FieldFocusTest, MovingToAnotherFieldOrToTheWindowReportsTheFieldLeft) {
    QTest::keyClick(w->field(0)->widget(), Qt::Key_Tab);
    EXPECT_TRUE(w->field(1)->hasFocus());
    EXPECT_EQ(w->left, std::vector<int64_t>{0});
    w->takeFocus();
    EXPECT_EQ(w->left, (std::vector<int64_t>{0, 1}));
}

TEST_F(FieldFocusTest, AnotherWindowComingForwardIsNotLeavingTheField) {
    auto other = Window::create<TwoFields>();
    QApplication::setActiveWindow(other->topWidget());
    EXPECT_TRUE(w->left.empty());
}

TEST_F(FieldFocusTest, AnErrorInTheHandlerIsReported) {
    BoxScript boxes;
    const int before = unhandledCount();
    w->field(0)->onFocusOut = [](TextField&) { throw NilObjectException(); };
    w->field(1)->setFocus();
    EXPECT_EQ(unhandledCount(), before + 1);
    EXPECT_TRUE(w->field(1)->hasFocus());
}

// Alt takes the keyboard to the menubar: the field is not left, and a command chosen there finds
// the focus where it was. Going on from the menubar to the other field leaves the first one, once.
TEST_F(FieldFocusTest, ReachingTheMenubarIsNotLeavingTheField) {
    QWidget* first = w->field(0)->widget();
    const auto inMenubar = [] { return qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr; };

    QTest::keyClick(first, Qt::Key_Alt);
    ASSERT_TRUE(inMenubar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(w->field(0)->hasFocus());
    EXPECT_TRUE(w->left.empty());

    // "File" > "Open" from the keyboard.
    QTest::keyClick(first, Qt::Key_Alt);
    ASSERT_TRUE(inMenubar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->setActiveAction(menu->actions().value(0));
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(w->chosen, std::vector<std::string>{"Open in 0"});
    EXPECT_TRUE(w->left.empty());

    QTest::keyClick(first, Qt::Key_Alt);
    ASSERT_TRUE(inMenubar());
    QTest::mouseClick(w->field(1)->widget(), Qt::LeftButton);
    EXPECT_TRUE(w->field(1)->hasFocus());
    EXPECT_EQ(w->left, std::vector<int64_t>{0});
    w->takeFocus();
    EXPECT_EQ(w->left, (std::vector<int64_t>{0, 1}));
}

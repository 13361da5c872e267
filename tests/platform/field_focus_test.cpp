// Text fields report losing the keyboard focus within their window, not when another window comes forward.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/control.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/window.h"

using namespace plat;

namespace {

struct TwoFields : Window {
    std::vector<int64_t> left;  // indexes of the fields that lost the focus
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

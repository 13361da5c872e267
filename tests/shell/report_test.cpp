// The unhandled-error report, line by line, and the program going on after it.
#include <gtest/gtest.h>

#include "platform/guard.h"
#include "platform/message_box.h"
#include "shell/app.h"

using namespace plat;

namespace {

// A subclass of OutOfBoundsException, used to show the report names the listed base kind.
struct IndexKind : OutOfBoundsException {
    IndexKind() : OutOfBoundsException("derived") {}
};
// A RuntimeException subclass with no name of its own in the report, so it comes out as "Autre
// erreur".
struct Unlisted : RuntimeException {
    Unlisted() : RuntimeException("unlisted") {}
};

// Sets the stack on the passed copy and returns it, so an exception with a stack can be built
// inside one expression.
template <class E>
E withStack(E e, std::vector<std::string> stack) {
    e.setStack(std::move(stack));
    return e;
}

}  // namespace

// Each report holds a header, the kind, a stack header, the error number, one line per frame, then
// a space and ErrorType. The error number is 7 from RuntimeException("x", 7) and 0 in the other
// cases. ErrorType is the second frame, or the only one, cut at "%". For example,
// "Jeux.JeuMur.valider%(long)" gives "Jeux.JeuMur.valider", and an empty stack gives "".
TEST(ErrorReport, ReportLinesByKindAndStack) {
    struct Case {
        std::function<bool()> report;
        std::string expected;
        std::string errorType;
    };
    const std::vector<std::string> three = {"plat.throwNilObject%()", "Jeux.JeuMur.valider%(long)",
                                            "WorkWindow.WorkWindow._JeuValider_Action%()"};
    const std::vector<Case> cases = {
        {[&] { return App().Event_UnhandledException(withStack(NilObjectException(), three)); },
         "**** Debug message ****\n\nNilObjectException\n**** Error Stack ****\n\n0\n"
         "plat.throwNilObject%()\nJeux.JeuMur.valider%(long)\nWorkWindow.WorkWindow._JeuValider_Action%()\n"
         " Jeux.JeuMur.valider",
         "Jeux.JeuMur.valider"},
        {[&] { return App().Event_UnhandledException(withStack(IndexKind(), {"a%(int)", "b"})); },
         "**** Debug message ****\n\nOutOfBoundsException\n**** Error Stack ****\n\n0\na%(int)\nb\n b", "b"},
        {[&] { return App().Event_UnhandledException(withStack(RuntimeException("x", 7), {"f%()", "g%(x)"})); },
         "**** Debug message ****\n\nAutre erreur\n**** Error Stack ****\n\n7\nf%()\ng%(x)\n g", "g"},
        {[&] { return App().Event_UnhandledException(withStack(Unlisted(), {"only%(int)"})); },
         "**** Debug message ****\n\nAutre erreur\n**** Error Stack ****\n\n0\nonly%(int)\n only", "only"},
        {[&] { return App().Event_UnhandledException(withStack(OutOfMemoryException(), {})); },
         "**** Debug message ****\n\nOutOfMemoryException\n**** Error Stack ****\n\n0\n ", ""},
    };
    // Reset happens only once. The Log check below then shows that each report replaces the last
    // one rather than adding to it.
    resetAppForTests();
    for (size_t i = 0; i < cases.size(); ++i) {
        // A fresh box script per case, so exactly one box is expected each time.
        BoxScript boxes;
        EXPECT_TRUE(cases[i].report()) << "case " << i;
        EXPECT_EQ(App().Log, cases[i].expected) << "case " << i;  // nothing of the previous report
        EXPECT_EQ(App().ErrorType, cases[i].errorType) << "case " << i;
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, App().Log);
        // The report is shown as a plain message box, not a dialog.
        EXPECT_FALSE(boxes.boxes()[0].dialog);
    }
}

// Kept out of line so the function has its own frame and its name shows in the captured stack.
__attribute__((noinline)) void failsWithNil() {
    // A nil Ref. Using it through -> raises the NilObjectException that the report must show.
    plat::Ref<app> none;
    none->Log = "x";
}

TEST(ErrorReport, AGuardedFailureReachesTheReportWithItsRealStack) {
    resetAppForTests();
    BoxScript boxes;
    // guard catches the failure and hands it to the report. Its second use shows a std::bad_alloc
    // reported as OutOfMemoryException.
    guard([] { failsWithNil(); });
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_NE(App().Log.find("NilObjectException\n"), std::string::npos);
    EXPECT_NE(App().Log.find("failsWithNil"), std::string::npos);
    guard([] { throw std::bad_alloc(); });
    EXPECT_NE(boxes.boxes()[1].text.find("OutOfMemoryException\n"), std::string::npos);
}

// The guard: every kind of escaping exception reaches the application's handler, and nothing escapes.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/application.h"
#include "platform/guard.h"

using namespace plat;

namespace {

// Sorts each exception the handler receives by its dynamic type: out-of-memory is checked first,
// then nil, and anything else is logged as "other:" followed by its text.
struct Catcher : Application {
    std::vector<std::string> kinds;
    bool Event_UnhandledException(const RuntimeException& e) override {
        if (dynamic_cast<const OutOfMemoryException*>(&e)) kinds.push_back("memory");
        else if (dynamic_cast<const NilObjectException*>(&e)) kinds.push_back("nil");
        else kinds.push_back(std::string("other:") + e.what());
        return true;
    }
};

}  // namespace

// A std::bad_alloc arrives as the memory kind, a thrown int arrives with the text "unknown error",
// and a body that does not throw adds nothing. Once the Catcher is gone, the current application
// is back to what it was.
TEST(Guard, EveryEscapingErrorReachesTheApplicationOnce) {
    Application* before = Application::current();
    {
        Catcher c;
        guard([] { throw NilObjectException(); });
        guard([] { throw std::bad_alloc(); });
        guard([] { throw std::runtime_error("plain"); });
        guard([] { throw 42; });
        guard([] {});
        EXPECT_EQ(c.kinds, (std::vector<std::string>{"nil", "memory", "other:plain", "other:unknown error"}));
        // guardBool gives the fallback when the body throws, and the body's own value otherwise.
        EXPECT_FALSE(guardBool([]() -> bool { throw NilObjectException(); }, false));
        EXPECT_TRUE(guardBool([] { return true; }, false));
    }
    EXPECT_EQ(Application::current(), before);
}

// Here the handler itself throws, and guard must still return normally.
TEST(Guard, AFailingHandlerDoesNotEscapeEither) {
    struct Failing : Application {
        bool Event_UnhandledException(const RuntimeException&) override { throw std::runtime_error("again"); }
    } f;
    EXPECT_NO_THROW(guard([] { throw OutOfBoundsException(); }));
}

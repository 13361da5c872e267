// The guard: converts every escaping exception into a report to the application object.
#include "platform/guard.h"

#include <cstdio>
#include <new>

#include "platform/application.h"

namespace plat {

namespace {
int reported = 0;
}

int unhandledCount() { return reported; }

void reportUnhandled(const RuntimeException& error) noexcept {
    ++reported;
    try {
        Application* a = Application::current();
        if (a && a->Event_UnhandledException(error)) return;
        std::fprintf(stderr, "Unhandled error: %s\n", error.what());
    } catch (...) {
        // The report itself failed: nothing more can be done safely from here.
        std::fprintf(stderr, "Unhandled error while reporting: %s\n", error.what());
    }
}

bool guardBool(const std::function<bool()>& fn, bool fallback) noexcept {
    try {
        return fn();
    } catch (const RuntimeException& e) {
        reportUnhandled(e);
    } catch (const std::bad_alloc&) {
        reportUnhandled(OutOfMemoryException("out of memory"));
    } catch (const std::exception& e) {
        reportUnhandled(RuntimeException(e.what()));
    } catch (...) {
        reportUnhandled(RuntimeException("unknown error"));
    }
    return fallback;
}

void guard(const std::function<void()>& fn) noexcept {
    guardBool([&] { fn(); return true; }, false);
}

}  // namespace plat

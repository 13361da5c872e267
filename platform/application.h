// The framework side of the application object: open and unhandled-error events, version, menubar, quit.
#pragma once
#include <cstdint>
#include <string>

#include "platform/exceptions.h"
#include "platform/ref.h"

namespace plat {

class MenuItem;

enum class ReleaseStage { Development, Alpha, Beta, Final };

struct VersionInfo {
    int64_t major = 0, minor = 0, revision = 0, nonRelease = 0;
    ReleaseStage stage = ReleaseStage::Development;
    std::string shortVersion, longVersion, packageInfo;
    // "5.0.1"
    std::string text() const;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application object (the newest one alive), or null.
    static Application* current();

    virtual void Event_Open() {}
    // True: the error is handled and the program goes on.
    virtual bool Event_UnhandledException(const RuntimeException& error) { return false; }

    VersionInfo Version;
    // The application's menubar; windows without one of their own show it.
    Ref<MenuItem> MenuBar;

    // Runs the open event inside the guard.
    void open();
    // Runs the event loop until quit; returns the exit status.
    static int run();
    // Leaves the event loop with this status.
    static void Quit(int status = 0);
    // Tests: whether Quit was asked for since the last reset, and with which status.
    static bool quitRequested();
    static int quitStatus();
    static void resetQuitRequest();
};

}  // namespace plat

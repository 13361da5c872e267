// A laptop and a classroom projector side by side on one desktop, the laptop the main screen.
#pragma once
#include <string>
#include <vector>

#include "platform/screens.h"

namespace twomonitors {

struct Desk {
    std::string name;
    std::vector<plat::Screen> screens;  // screen 0, the laptop, first
};

// The main screen on either side; the projector is taller than the laptop.
inline const std::vector<Desk>& desks() {
    static const std::vector<Desk> all = {
        {"laptop left", {{0, 0, 1440, 900}, {1440, 0, 1280, 1024}}},
        {"laptop right", {{1280, 0, 1440, 900}, {0, 0, 1280, 1024}}},
    };
    return all;
}

// The screen in use for the length of a scope, none afterwards.
struct UsingScreen {
    explicit UsingScreen(int64_t i) { plat::useScreen(i); }
    ~UsingScreen() { plat::useScreen(-1); }
    UsingScreen(const UsingScreen&) = delete;
    UsingScreen& operator=(const UsingScreen&) = delete;
};

}  // namespace twomonitors

// Screens (0 is the main one, full sizes) and time: tick counter and local date.
#pragma once
#include <cstdint>
#include <vector>

class QScreen;

namespace plat {

struct Area {
    int64_t left = 0, top = 0, width = 0, height = 0;
};

struct Screen {
    Screen() = default;
    // A screen without panels or docks: free whole.
    Screen(int64_t l, int64_t t, int64_t w, int64_t h) : Screen(l, t, w, h, Area{l, t, w, h}) {}
    Screen(int64_t l, int64_t t, int64_t w, int64_t h, Area free)
        : left(l), top(t), width(w), height(h), available(free) {}

    int64_t left = 0, top = 0, width = 0, height = 0;
    // The part that panels and docks leave free.
    Area available;
};

int64_t screenCount();
// Full geometry (left, top, width, height) and the free area; a screen that does not exist
// raises the index error.
Screen screen(int64_t i);

// The screen that the program's windows and boxes stand on, chosen at start-up. Until one is
// chosen (-1), a window keeps to the screen that holds its middle and a box goes where the
// system puts it.
void useScreen(int64_t i);
int64_t screenInUse();
// The screen a window whose frame is `outer` is meant for: the one in use; else the one holding
// the frame's middle, else the one it overlaps most, else screen 0. -1 when there is no screen.
int64_t screenFor(const Area& outer);
// The layer: Qt's screen of that number; null for faked screens or a number with no screen.
QScreen* qtScreen(int64_t i);

// Tests: while one exists, these are the screens.
class FakeScreens {
public:
    explicit FakeScreens(std::vector<Screen> screens);
    ~FakeScreens();
    FakeScreens(const FakeScreens&) = delete;
    FakeScreens& operator=(const FakeScreens&) = delete;
    const std::vector<Screen>& screens() const { return screens_; }

private:
    std::vector<Screen> screens_;
    FakeScreens* previous_;
};

// Sixtieths of a second since the computer started.
int64_t ticks();

struct Date {
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// The local date and time now.
Date now();

// Tests: while one exists, now() answers this date.
class FakeDate {
public:
    explicit FakeDate(Date d);
    ~FakeDate();
    FakeDate(const FakeDate&) = delete;
    FakeDate& operator=(const FakeDate&) = delete;
    const Date& date() const { return date_; }

private:
    Date date_;
    FakeDate* previous_;
};

}  // namespace plat

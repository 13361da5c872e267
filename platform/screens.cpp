// Screens from QGuiApplication, time from the steady and system clocks; both can be faked in tests.
#include "platform/screens.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>

#include "platform/array.h"

namespace plat {

namespace {
// The newest FakeScreens; each remembers the one before it and restores it when destroyed, so
// nested fakes unwind in reverse order of creation.
FakeScreens* fakeScreens = nullptr;
FakeDate* fakeDate = nullptr;
// Stays -1 until useScreen is called.
int64_t inUse = -1;

// The primary screen first, then the others in the platform's order.
std::vector<QScreen*> ordered() {
    // Rebuilt from Qt's current list on every call, so numbers follow whichever screen is primary
    // at that moment.
    std::vector<QScreen*> out;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) out.push_back(primary);
    for (QScreen* s : QGuiApplication::screens())
        if (s != primary) out.push_back(s);
    return out;
}
}  // namespace

FakeScreens::FakeScreens(std::vector<Screen> screens) : screens_(std::move(screens)), previous_(fakeScreens) {
    fakeScreens = this;
}
FakeScreens::~FakeScreens() { fakeScreens = previous_; }

int64_t screenCount() {
    if (fakeScreens) return static_cast<int64_t>(fakeScreens->screens().size());
    return static_cast<int64_t>(ordered().size());
}

Screen screen(int64_t i) {
    // With no screens, the error reports an upper bound of -1.
    if (i < 0 || i >= screenCount()) throwOutOfBounds(i, screenCount() - 1);
    if (fakeScreens) return fakeScreens->screens()[static_cast<size_t>(i)];
    const QScreen* s = ordered()[static_cast<size_t>(i)];
    const QRect g = s->geometry(), a = s->availableGeometry();
    return Screen{g.x(), g.y(), g.width(), g.height(), Area{a.x(), a.y(), a.width(), a.height()}};
}

// Any number is stored; screenFor honours it only while it names an existing screen.
void useScreen(int64_t i) { inUse = i; }
int64_t screenInUse() { return inUse; }

int64_t screenFor(const Area& outer) {
    const int64_t n = screenCount();
    if (n == 0) return -1;
    if (inUse >= 0 && inUse < n) return inUse;
    // Integer halves: a frame at left 1900 and width 100 has its middle at 1950, which lies in a
    // screen spanning 1920 to 3839.
    const int64_t midX = outer.left + outer.width / 2, midY = outer.top + outer.height / 2;
    int64_t best = 0, bestOverlap = 0;
    for (int64_t i = 0; i < n; ++i) {
        const Screen s = screen(i);
        if (midX >= s.left && midX < s.left + s.width && midY >= s.top && midY < s.top + s.height) return i;
        // A non-positive width or height means no overlap; the strict comparison keeps the earlier
        // screen on a tie, and screen 0 stays chosen when nothing overlaps.
        const int64_t w = std::min(outer.left + outer.width, s.left + s.width) - std::max(outer.left, s.left);
        const int64_t h = std::min(outer.top + outer.height, s.top + s.height) - std::max(outer.top, s.top);
        if (w > 0 && h > 0 && w * h > bestOverlap) {
            best = i;
            bestOverlap = w * h;
        }
    }
    return best;
}

QScreen* qtScreen(int64_t i) {
    // Faked screens have no Qt screen behind them.
    if (fakeScreens || i < 0) return nullptr;
    const std::vector<QScreen*> all = ordered();
    return i < static_cast<int64_t>(all.size()) ? all[static_cast<size_t>(i)] : nullptr;
}

int64_t ticks() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Milliseconds from the steady clock, which wall-clock changes do not affect, become sixtieths
    // after multiplying: 1000 ms gives 60 ticks and 16 ms gives 0.
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000;
}

// Stacks like FakeScreens: the previous fake answers again once this one is destroyed.
FakeDate::FakeDate(Date d) : date_(d), previous_(fakeDate) { fakeDate = this; }
FakeDate::~FakeDate() { fakeDate = previous_; }

Date now() {
    if (fakeDate) return fakeDate->date();
    QDateTime t = QDateTime::currentDateTime();
    QDate d = t.date();
    QTime h = t.time();
    return Date{d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

}  // namespace plat

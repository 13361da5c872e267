// Screens from QGuiApplication, time from the steady and system clocks; both can be faked in tests.
#include "platform/screens.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <chrono>

#include "platform/array.h"

namespace plat {

namespace {
FakeScreens* fakeScreens = nullptr;
FakeDate* fakeDate = nullptr;

// The primary screen first, then the others in the platform's order.
std::vector<QScreen*> ordered() {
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
    if (i < 0 || i >= screenCount()) throwOutOfBounds(i, screenCount() - 1);
    if (fakeScreens) return fakeScreens->screens()[static_cast<size_t>(i)];
    const QScreen* s = ordered()[static_cast<size_t>(i)];
    const QRect g = s->geometry(), a = s->availableGeometry();
    return Screen{g.x(), g.y(), g.width(), g.height(), Area{a.x(), a.y(), a.width(), a.height()}};
}

int64_t ticks() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000;
}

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

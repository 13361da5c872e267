// Shared set-up of the shell's window tests: a fresh application object opened on faked screens
// and date, and both shared menubars back to their fixed menus before and after each test.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/menu_item.h"
#include "platform/screens.h"
#include "platform/window.h"
#include "shell/app.h"
#include "shell/menubars.h"
#include "shell/menus.h"

namespace shelltest {

// The captions of the menus directly below a menubar or menu.
inline std::vector<std::string> captions(const plat::MenuItem& m) {
    std::vector<std::string> out;
    for (int64_t i = 0; i < m.count(); ++i) out.push_back(m.item(i)->caption());
    return out;
}

inline void clearSharedMenus() {
    auto home = MainMenu::MainMenu();
    while (home->count() > 1) home->remove(int64_t{0});  // "A propos" stays, last
    auto bar = WorkBar::WorkBar();
    for (int64_t i = bar->count() - 1; i >= 0; --i) {
        const std::string& n = bar->item(i)->name();
        if (n != "Jeu" && n != "HelpMenu") bar->remove(i);
    }
    Menus::TailleMenu = Menus::tai1 = Menus::tai2 = Menus::Tai3 = nullptr;
    Menus::NivMenu = Menus::Niv1 = Menus::Niv2 = Menus::Niv3 = nullptr;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Window::closeAll();
        clearSharedMenus();
        resetAppForTests();
        App().Event_Open();
        plat::Application::resetQuitRequest();
    }
    void TearDown() override {
        plat::Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearSharedMenus();
        plat::Application::resetQuitRequest();
    }

    plat::FakeScreens screens{{{0, 0, 1440, 900}}};
    plat::FakeDate date{plat::Date{2019, 3, 5, 10, 0, 0}};
};

}  // namespace shelltest

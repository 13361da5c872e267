// Shared set-up for the game window's tests: a fresh application, a counting window, a stand-in game.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "platform/menu_item.h"
#include "platform/random.h"
#include "platform/screens.h"
#include "platform/window.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace playtest {

// The game window, counting its paints.
class CountingWindow : public WorkWindow::WorkWindow {
public:
    int paints = 0;
    void Event_Paint(plat::Graphics& g) override {
        ++paints;
        WorkWindow::Event_Paint(g);
    }
};

// A game standing in for any game class: records what the window passes to it.
class StandIn : public Jeux::Jeu {
public:
    std::vector<std::string> calls;
    bool answerDown = true;
    bool MouseDown(int64_t x, int64_t y) override {
        calls.push_back("down");
        return answerDown;
    }
    void MouseUp(int64_t, int64_t) override { calls.push_back("up"); }
    void ExecuterActionBut(int64_t i) override { calls.push_back("button " + std::to_string(i)); }
    void passer() override { calls.push_back("passer"); }
    void Valider() override { calls.push_back("Valider"); }
    void Reset() override { calls.push_back("Reset"); }
    void lirerepo(int64_t i) override { calls.push_back("lirerepo " + std::to_string(i)); }
    void transferer(int64_t i, int64_t v) override {
        calls.push_back("transferer " + std::to_string(i) + " " + std::to_string(v));
    }
    void paint(plat::Graphics&) override { calls.push_back("paint"); }
};

class GameWindowTest : public ::testing::Test {
protected:
    static constexpr int64_t kWorkWidth = 1000;
    static constexpr int64_t kWorkHeight = 700;

    void SetUp() override {
        closeEverything();
        resetAppForTests();
        App().wwidth = kWorkWidth;
        App().hheight = kWorkHeight;
        App().r = plat::makeRef<plat::Random>(7);
        App().Taille = -1;
        App().niveau = -1;
        Menus::TailleMenu = nullptr;
        Menus::NivMenu = nullptr;
        Jeux::finished = false;
    }
    void TearDown() override {
        closeEverything();
        Menus::TailleMenu = nullptr;
        Menus::NivMenu = nullptr;
        resetAppForTests();
    }

    // A game choice: the key first, then the window, then app.wnd.
    plat::Ref<CountingWindow> open(const std::string& key) {
        App().NomJeu = key;
        auto w = plat::Window::create<CountingWindow>();
        App().wnd = w;
        QCoreApplication::processEvents();  // shown and sized: a repaint request paints from here on
        return w;
    }

    // A stand-in game made current.
    plat::Ref<StandIn> standIn() {
        auto g = plat::makeRef<StandIn>();
        App().currentjeu = g;
        return g;
    }

    // Closing a game window may open the home window: close until nothing is left.
    static void closeEverything() {
        for (int round = 0; round < 4 && !plat::Window::openWindows().empty(); ++round) plat::Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace playtest

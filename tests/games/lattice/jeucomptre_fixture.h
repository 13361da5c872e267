// Shared set-up for the lattice game's tests: a game window, scripted boxes and draws.
#pragma once
#include <gtest/gtest.h>

#include <deque>

#include "games/lattice/jeucomptre.h"
#include "platform/message_box.h"
#include "play/jeux_state.h"
#include "play/work_window.h"
#include "shell/menus.h"
#include "tests/lattice/lattice_fixture.h"

namespace comptretest {

using namespace latticetest;

class CompTreTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppForTests();
        Jeux::finished = false;  // a game played before may have set it
        App().r = plat::makeRef<plat::Random>(11u);
        App().wwidth = 1440;
        App().hheight = 900;
        App().NomJeu = "JeuCompTre";
        App().Taille = -1;
        Menus::TailleMenu = nullptr;
        // A game choice: the window, then its size menu "Dimension du treillis".
        App().wnd = plat::Window::create<WorkWindow::WorkWindow>();
        Menus::CreateTaiItem("JeuCompTre", 0);
    }
    void TearDown() override {
        App().currentjeu = nullptr;
        closeEverything();
        Menus::TailleMenu = nullptr;
        resetAppForTests();
    }

    // The item of the size menu that carries the check mark; -1 for none.
    static int64_t checkedSize() {
        const plat::Ref<plat::MenuItem>* items[] = {&Menus::tai1, &Menus::tai2, &Menus::Tai3};
        for (int64_t i = 0; i < 3; ++i)
            if ((*items[i])->checked()) return i;
        return -1;
    }

    // A puzzle of the given size value, made current as the factory does; draws scripted when given.
    plat::Ref<Jeux::JeuCompTre> start(int64_t size, std::deque<double> draws = {}) {
        App().Taille = size;
        if (!draws.empty()) App().r->Script(draws);
        auto g = plat::makeRef<Jeux::JeuCompTre>(size);
        App().currentjeu = g;
        return g;
    }
    // x = 12 = 2^2 * 3: exponents 2 and 1, then the primes 2 and 3.
    plat::Ref<Jeux::JeuCompTre> twelve() { return start(4, {2, 1, 2, 3}); }

    static plat::TextField& field() { return *App().wnd->EditF(0); }
    static bool buttonShown() { return App().wnd->PushButton1()->visible(); }

    // A press at a node's centre, as the game window passes it.
    static bool press(Jeux::JeuCompTre& g, const Node& n) {
        const auto c = centreOf(*g.T, n);
        return g.MouseDown(static_cast<int64_t>(std::lround(c->x)), static_cast<int64_t>(std::lround(c->y)));
    }

    plat::BoxScript boxes;
};

}  // namespace comptretest

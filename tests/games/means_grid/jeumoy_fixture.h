// Shared set-up for the means puzzle's tests: scripted puzzles and typing into their fields.
#pragma once
#include <deque>
#include <string>

#include "games/means_grid/jeumoy.h"
#include "means_fixture.h"

namespace meanstest {

class MoyTest : public GameWindowTest {
protected:
    MoyTest() : GameWindowTest("JeuMoy") {}

    // A puzzle of that size and level; the draws, when given, are the boundary values (raw, before
    // the level's multiplier) and then the hidden cells.
    plat::Ref<Jeux::JeuMoy> start(int64_t size, int64_t level, std::deque<double> draws = {}) {
        App().Taille = size;
        App().niveau = level;
        if (!draws.empty()) script(draws);
        return plat::makeRef<Jeux::JeuMoy>();
    }

    static plat::Ref<plat::TextField> field(int64_t i) { return App().wnd->EditF(i); }

    // Types the text one character at a time after what the field holds, reading each change.
    static void type(Jeux::JeuMoy& g, int64_t i, const std::string& text) {
        for (char c : text) {
            field(i)->setText(field(i)->text() + c);
            g.lirerepo(i);
        }
    }
    // Erases the field one character at a time from its end, as Backspace would, reading each change.
    static void erase(Jeux::JeuMoy& g, int64_t i) {
        while (!field(i)->text().empty()) {
            std::string t = field(i)->text();
            t.pop_back();
            field(i)->setText(t);
            g.lirerepo(i);
        }
    }
    // Replaces the field's text in one change, as a paste would.
    static void paste(Jeux::JeuMoy& g, int64_t i, const std::string& text) {
        field(i)->setText(text);
        g.lirerepo(i);
    }
    static std::string answer(const Jeux::JeuMoy& g, int64_t i) {
        const auto& f = *g.repo(i);
        return std::to_string(f.Num) + "/" + std::to_string(f.Den);
    }
};

}  // namespace meanstest

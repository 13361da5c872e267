// Shared set-up for the games against the computer: a game window, scripted boxes and draws.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "games/duel/jeu_grundy.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/recording_graphics.h"
#include "platform/window.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace dueltest {

inline void closeEverything() {
    for (int round = 0; round < 4 && !plat::Window::openWindows().empty(); ++round) plat::Window::closeAll();
}

// The texts of the shapes drawn, in drawing order (empty texts left out).
inline std::vector<std::string> textsDrawn(const plat::RecordingGraphics& rec) {
    std::vector<std::string> out;
    for (const auto& d : rec.drawnShapes())
        if (d.shape->kind() == plat::Shape2D::Kind::Text) {
            const auto& t = static_cast<const plat::TextShape&>(*d.shape);
            if (!t.text.empty()) out.push_back(t.text);
        }
    return out;
}

// Which of the four turn and result messages a paint drew; empty for none.
inline std::string messageOf(const plat::RecordingGraphics& rec) {
    const std::string all[] = {Jeux::JeuGrundy::TexteAVous, Jeux::JeuGrundy::TexteGagne,
                               Jeux::JeuGrundy::TexteOrdiJoue, Jeux::JeuGrundy::TexteOrdiGagne};
    std::string found;
    for (const auto& t : textsDrawn(rec))
        for (const auto& m : all)
            if (t == m) found = t;
    return found;
}

// The message a paint of g draws now, and where.
struct Placed {
    std::string text;
    double x, y;
    bool operator==(const Placed&) const = default;
    friend void PrintTo(const Placed& p, std::ostream* os) { *os << '"' << p.text << "\" at " << p.x << ", " << p.y; }
};
template <class G>
Placed messagePlacedNow(G& g) {
    plat::RecordingGraphics rec(App().wwidth, App().hheight);
    g.paint(rec);
    const std::string text = messageOf(rec);
    for (const auto& d : rec.drawnShapes())
        if (d.shape->kind() == plat::Shape2D::Kind::Text &&
            static_cast<const plat::TextShape&>(*d.shape).text == text)
            return {text, d.x, d.y};
    return {text, -1, -1};
}

template <class G>
std::string messageNow(G& g) {
    plat::RecordingGraphics rec(App().wwidth, App().hheight);
    g.paint(rec);
    return messageOf(rec);
}

class DuelTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppForTests();
        App().r = plat::makeRef<plat::Random>(7u);
        App().wwidth = 1440;
        App().hheight = 900;
        App().oldnmax = -1;
        App().niveau = 0;
        Jeux::finished = false;
        Menus::NivMenu = nullptr;
        App().wnd = plat::Window::create<WorkWindow::WorkWindow>();
        QCoreApplication::processEvents();  // shown and sized: a repaint request paints from here on
    }
    void TearDown() override {
        App().currentjeu = nullptr;
        closeEverything();
        Menus::NivMenu = nullptr;
        resetAppForTests();
    }

    // The game as the factory makes it current; draws scripted when given.
    template <class G>
    plat::Ref<G> start(std::deque<double> draws = {}) {
        if (!draws.empty()) App().r->Script(draws);
        auto g = plat::makeRef<G>();
        App().currentjeu = g;
        return g;
    }

    plat::BoxScript boxes;
};

// A game whose paints are recorded, to see what each repaint of a move showed.
template <class G>
class Watched : public G {
public:
    std::vector<std::string> messages;
    void paint(plat::Graphics& g) override {
        plat::RecordingGraphics rec(App().wwidth, App().hheight);
        G::paint(rec);
        messages.push_back(messageOf(rec));
        G::paint(g);
    }
};

}  // namespace dueltest

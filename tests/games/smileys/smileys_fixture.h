// Shared set-up for the smiley game tests: a fresh application, a real game window, scripted boxes.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "games/smileys/jeusmileys.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/recording_graphics.h"
#include "platform/window.h"
#include "play/jeux_state.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menubars.h"
#include "shell/menus.h"

namespace smileystest {

// The game window, keeping the texts of every paint, and where the last one put each shape,
// instead of drawing them.
class RecordingWindow : public WorkWindow::WorkWindow {
public:
    std::vector<std::vector<std::string>> paints;
    std::vector<plat::RecordingGraphics::Drawn> lastDrawn;
    void Event_Paint(plat::Graphics&) override {
        plat::RecordingGraphics rec(width(), height());
        WorkWindow::Event_Paint(rec);
        lastDrawn = rec.drawnShapes();
        std::vector<std::string> texts;
        for (const auto& d : rec.drawnShapes())
            if (d.shape->kind() == plat::Shape2D::Kind::Text)
                texts.push_back(static_cast<const plat::TextShape*>(d.shape)->text);
        paints.push_back(texts);
    }
};

// Independent triplet rule: three base-3 digits are all equal or all different exactly when
// their sum is a multiple of 3.
inline bool isTriplet(int64_t a, int64_t b, int64_t c) {
    for (int i = 0; i < 4; ++i, a /= 3, b /= 3, c /= 3)
        if ((a % 3 + b % 3 + c % 3) % 3 != 0) return false;
    return true;
}

class SmileysTest : public ::testing::Test {
public:
    void SetUp() override { start(1440, 900); }
    void TearDown() override {
        closeEverything();
        resetAppForTests();
    }

    // A fresh application and game window of the given working size, with its level menu.
    void start(int64_t width, int64_t height) {
        closeEverything();
        resetAppForTests();
        App().wwidth = width;
        App().hheight = height;
        App().r = plat::makeRef<plat::Random>(11u);
        App().NomJeu = "JeuSmileys";
        App().niveau = 0;
        Jeux::finished = false;
        wnd = plat::Window::create<RecordingWindow>();
        App().wnd = wnd;
        Menus::CreateNivItem("JeuSmileys", 0);  // as the game choice does
        QCoreApplication::processEvents();
    }

    // A game made the way the factory makes it: current only once built. No event loop runs
    // afterwards, so the only ticks are those a test fires.
    plat::Ref<Jeux::JeuSmileys> game(int64_t level = 3, std::optional<uint64_t> seed = std::nullopt) {
        App().niveau = level;
        if (seed) App().r = plat::makeRef<plat::Random>(*seed);
        App().currentjeu = nullptr;
        auto g = plat::makeRef<Jeux::JeuSmileys>();
        App().currentjeu = g;
        return g;
    }

    // The draws of a game: who starts, then the codes drawn in order.
    plat::Ref<Jeux::JeuSmileys> scripted(int64_t level, int64_t first, const std::vector<int64_t>& codes) {
        std::deque<double> draws{static_cast<double>(first)};
        for (int64_t c : codes) draws.push_back(static_cast<double>(c));
        App().r->Script(draws);
        return game(level);
    }

    // A press and release at the centre of a slot, through the game.
    static bool click(Jeux::JeuSmileys& g, int64_t slot) {
        const auto& c = g.G1->bp0(slot);
        const int64_t x = static_cast<int64_t>(c->x), y = static_cast<int64_t>(c->y);
        if (!g.MouseDown(x, y)) return false;
        g.MouseUp(x, y);
        return true;
    }

    // The first triplet on the table in slot order, by the independent rule.
    static std::optional<std::array<int64_t, 3>> firstTriplet(const Jeux::JeuSmileys& g) {
        for (int64_t i = 0; i <= 11; ++i)
            for (int64_t j = i + 1; j <= 11; ++j)
                for (int64_t k = j + 1; k <= 11; ++k)
                    if (!g.Smileys(i).isNil() && !g.Smileys(j).isNil() && !g.Smileys(k).isNil() &&
                        isTriplet(g.code(i), g.code(j), g.code(k)))
                        return std::array<int64_t, 3>{i, j, k};
        return std::nullopt;
    }

    static std::vector<int64_t> tableCodes(const Jeux::JeuSmileys& g) {
        std::vector<int64_t> v;
        for (int64_t i = 0; i <= 11; ++i)
            if (!g.Smileys(i).isNil()) v.push_back(g.code(i));
        return v;
    }

    // Closing the game window may open the home window; the shared level menu goes back to none.
    static void closeEverything() {
        for (int round = 0; round < 4 && !plat::Window::openWindows().empty(); ++round) plat::Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto bar = WorkBar::WorkBar();
        for (int64_t i = bar->count() - 1; i >= 0; --i) {
            const std::string& n = bar->item(i)->name();
            if (n != "Jeu" && n != "HelpMenu") bar->remove(i);
        }
        Menus::NivMenu = Menus::Niv1 = Menus::Niv2 = Menus::Niv3 = nullptr;
    }

    plat::BoxScript boxes;
    plat::Ref<RecordingWindow> wnd;
};

}  // namespace smileystest

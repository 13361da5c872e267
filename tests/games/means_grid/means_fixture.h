// Shared set-up for the means and grid-window puzzles: a fresh application with a real game window.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/painter_graphics.h"
#include "platform/menu_item.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/screens.h"
#include "platform/window.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menubars.h"
#include "shell/menus.h"
#include "tests/shell/shell_fixture.h"

namespace meanstest {

inline const std::string kBravo = "Félicitations, tout est correct";
inline const std::string kAutre = "Félicitations, votre solution est correcte et différente de la mienne!";
inline const std::string kFaux = "Désolé, la solution n'est pas correcte";

// A game choice of one key: the game window with that game's size and level menus.
class GameWindowTest : public ::testing::Test {
protected:
    explicit GameWindowTest(std::string key) : key_(std::move(key)) {}

    void SetUp() override {
        closeEverything();
        resetAppForTests();
        App().wwidth = 1440;
        App().hheight = 900;
        App().r = plat::makeRef<plat::Random>(7u);
        App().NomJeu = key_;
        App().wnd = plat::Window::create<WorkWindow::WorkWindow>();
        App().wnd->setWidth(1440);
        App().wnd->setHeight(900);
        Menus::CreateTaiItem(key_, 0);
        Menus::CreateNivItem(key_, Menus::TailleMenu ? 1 : 0);
        Jeux::finished = false;
    }
    void TearDown() override {
        App().currentjeu = nullptr;
        closeEverything();
        resetAppForTests();
    }

    // Closing the game window may open the home window; the shared menus go back to none.
    static void closeEverything() {
        for (int round = 0; round < 4 && !plat::Window::openWindows().empty(); ++round) plat::Window::closeAll();
        shelltest::clearSharedMenus();
    }

    // Which items of a size or level menu carry the check mark.
    static std::vector<bool> marks(std::initializer_list<plat::Ref<plat::MenuItem>> items) {
        std::vector<bool> out;
        for (const auto& m : items) out.push_back(m->checked());
        return out;
    }

    // The text of the last box shown, or empty when none was.
    std::string lastBox() const { return boxes.count() == 0 ? std::string() : boxes.boxes().back().text; }

    void script(std::deque<double> draws) { App().r->Script(draws); }

    // Renders the game once into a PNG under /tmp, for a person to look at.
    static void renderTo(Jeux::Jeu& g, const std::string& path) {
        QImage img(static_cast<int>(App().wwidth), static_cast<int>(App().hheight), QImage::Format_RGB32);
        img.fill(QColor(0x00, 0xD0, 0x00));
        {
            QPainter p(&img);
            plat::PainterGraphics pg(p, img.width(), img.height());
            g.paint(pg);
        }
        img.save(QString::fromStdString(path));
    }

    plat::FakeScreens screens{{{0, 0, 1440, 900}}};
    plat::BoxScript boxes;

private:
    std::string key_;
};

}  // namespace meanstest

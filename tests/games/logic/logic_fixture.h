// Shared set-up for the logic puzzles' tests: a real game window that counts its paints, scripted boxes.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/painter_graphics.h"
#include "platform/random.h"
#include "platform/recording_graphics.h"
#include "platform/shapes2d.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace logictest {

// Keeps each drawn shape's position and style as they were at the call, for shapes that a game
// moves and recolours between calls.
class SnapshotGraphics : public plat::RecordingGraphics {
public:
    struct Snap {
        const plat::Shape2D* shape;
        double x, y, offsetX, offsetY;
        uint32_t fill, border;
        double fillOpacity, borderWidth, scale;
    };
    SnapshotGraphics() : plat::RecordingGraphics(1440, 900) {}
    void drawShape(const plat::Shape2D& s, double x, double y) override {
        snaps.push_back({&s, s.x, s.y, x, y, s.fillColor, s.borderColor, s.fillOpacity, s.borderWidth, s.scale});
        plat::RecordingGraphics::drawShape(s, x, y);
    }
    std::vector<Snap> of(const plat::Shape2D* shape) const {
        std::vector<Snap> out;
        for (const auto& sn : snaps)
            if (sn.shape == shape) out.push_back(sn);
        return out;
    }
    std::vector<Snap> snaps;
};

class CountingWindow : public WorkWindow::WorkWindow {
public:
    int paints = 0;
    void Event_Paint(plat::Graphics& g) override {
        ++paints;
        WorkWindow::WorkWindow::Event_Paint(g);
    }
};

class LogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppForTests();
        App().wwidth = 1440;
        App().hheight = 900;
        App().r = plat::makeRef<plat::Random>(7);
        wnd = plat::Window::create<CountingWindow>();
        wnd->setWidth(1440);
        wnd->setHeight(900);
        QCoreApplication::processEvents();
        App().wnd = wnd;
        Jeux::finished = false;
    }
    void TearDown() override {
        if (!Menus::TailleMenu.isNil()) Menus::DestroyTaiItem();
        Menus::tai1 = Menus::tai2 = Menus::Tai3 = nullptr;
        resetAppForTests();
        plat::Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The game's size menu in the game menubar, as choosing the game builds it.
    static void sizeMenu(const std::string& key) {
        App().NomJeu = key;
        if (Menus::TailleMenu.isNil()) Menus::CreateTaiItem(key, 0);
    }

    // Which item of the size menu carries the check mark, -1 for none.
    static int64_t checkedSize() {
        int64_t found = -1;
        for (int64_t i = 0; i < Menus::TailleMenu->count(); ++i)
            if (Menus::TailleMenu->item(i)->checked()) found = found == -1 ? i : -2;
        return found;
    }

    // Draws the game as the window would, into an image saved under /tmp for a person to look at.
    static void savePicture(Jeux::Jeu& g, const std::string& name) {
        QImage img(1440, 900, QImage::Format_ARGB32);
        img.fill(QColor::fromRgb(0x00D000));
        {
            QPainter p(&img);
            plat::PainterGraphics pg(p, img.width(), img.height());
            g.paint(pg);
        }
        img.save(QString::fromStdString("/tmp/ludorix_" + name + ".png"));
    }

    plat::BoxScript boxes;
    plat::Ref<CountingWindow> wnd;
};

}  // namespace logictest

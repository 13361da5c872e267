// Shared set-up for the means and grid-window puzzles: a fresh application with a real game window.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <deque>
#include <string>

#include "platform/message_box.h"
#include "platform/painter_graphics.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/window.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace meanstest {

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppForTests();
        App().wwidth = 1440;
        App().hheight = 900;
        App().r = plat::makeRef<plat::Random>(7u);
        App().wnd = plat::Window::create<WorkWindow::WorkWindow>();
        App().wnd->setWidth(1440);
        App().wnd->setHeight(900);
        Jeux::finished = false;
    }
    void TearDown() override {
        App().currentjeu = nullptr;
        plat::Window::closeAll();
        resetAppForTests();
    }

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

    plat::BoxScript boxes;
};

}  // namespace meanstest

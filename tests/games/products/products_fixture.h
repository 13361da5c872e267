// Shared set-up for the number-placing puzzles' tests: a real game window that records each paint.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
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

namespace prodtest {

// A text as it was on screen at one paint: shapes are live, so the text is copied at paint time.
struct SeenText {
    std::string text;
    double x, y;
};

// Paints the current game into a recorder and keeps the texts each paint showed.
class PaintingWindow : public WorkWindow::WorkWindow {
public:
    int paints = 0;
    std::vector<std::vector<SeenText>> seen;  // one entry per paint of a game

    void Event_Paint(plat::Graphics&) override {
        ++paints;
        if (App().currentjeu.isNil()) return;
        plat::RecordingGraphics rec(1440, 900);
        App().currentjeu->paint(rec);
        std::vector<SeenText> texts;
        for (const auto& d : rec.drawnShapes())
            if (d.shape->kind() == plat::Shape2D::Kind::Text) {
                const auto& t = static_cast<const plat::TextShape&>(*d.shape);
                if (!t.text.empty()) texts.push_back({t.text, d.x, d.y});
            }
        seen.push_back(std::move(texts));
    }

    // Whether some paint since the last clear showed this text at (x, y).
    bool showed(const std::string& text, double x, double y) const {
        for (const auto& p : seen)
            for (const auto& t : p)
                if (t.text == text && t.x == x && t.y == y) return true;
        return false;
    }
    bool showedAnywhere(const std::string& text) const {
        for (const auto& p : seen)
            for (const auto& t : p)
                if (t.text == text) return true;
        return false;
    }
};

class ProductsTest : public ::testing::Test {
protected:
    plat::BoxScript boxes;
    plat::Ref<PaintingWindow> wnd;
    size_t boxesSeen_ = 0;

    void SetUp() override {
        resetAppForTests();
        App().wwidth = 1440;
        App().hheight = 900;
        App().r = plat::makeRef<plat::Random>(1);
        Jeux::finished = false;
        wnd = plat::Window::create<PaintingWindow>();
        App().wnd = wnd;
        QCoreApplication::processEvents();  // shown and exposed, so that repaints paint
    }
    void TearDown() override {
        App().currentjeu = nullptr;
        dropOptionMenus();
        plat::Window::closeAll();
        resetAppForTests();
    }

    static void dropOptionMenus() {
        if (!Menus::TailleMenu.isNil()) Menus::DestroyTaiItem();
        if (!Menus::NivMenu.isNil()) Menus::DestroyNivItem();
    }
    // The game's size and level menus, as choosing the game builds them.
    static void chooseGame(const std::string& key) {
        dropOptionMenus();
        App().NomJeu = key;
        Menus::CreateTaiItem(key, 0);
        Menus::CreateNivItem(key, 1);
    }
    // Captions of the ticked items of the size and level menus.
    static std::vector<std::string> ticked() {
        std::vector<std::string> out;
        for (const auto& item : {Menus::tai1, Menus::tai2, Menus::Tai3, Menus::Niv1, Menus::Niv2, Menus::Niv3})
            if (!item.isNil() && item->checked()) out.push_back(item->caption());
        return out;
    }
    // The texts of the boxes shown since the last call.
    std::vector<std::string> takeBoxes() {
        std::vector<std::string> out;
        for (size_t i = boxesSeen_; i < boxes.count(); ++i) out.push_back(boxes.boxes()[i].text);
        boxesSeen_ = boxes.count();
        return out;
    }

    // A game of class G built as the factory builds it, then made current.
    template <class G>
    plat::Ref<G> start(const std::string& key, int64_t size, int64_t level, uint64_t seed = 1) {
        if (App().NomJeu != key || Menus::TailleMenu.isNil()) chooseGame(key);
        App().Taille = size;
        App().niveau = level;
        App().r->Seed(seed);
        App().currentjeu = nullptr;
        auto g = plat::makeRef<G>(size);
        App().currentjeu = g;
        return g;
    }

    // One press, one drag and the release at the drag's end, as the window delivers them.
    template <class G>
    static void move(G& g, double x1, double y1, double x2, double y2) {
        EXPECT_TRUE(g.MouseDown(static_cast<int64_t>(x1), static_cast<int64_t>(y1)));
        g.MouseDrag(static_cast<int64_t>(x2), static_cast<int64_t>(y2));
        g.MouseUp(static_cast<int64_t>(x2), static_cast<int64_t>(y2));
    }

    // Renders the game over the play-area green into /tmp for a person to look at.
    static void savePng(Jeux::Jeu& g, const std::string& name) {
        QImage img(1440, 900, QImage::Format_ARGB32);
        img.fill(QColor::fromRgb(0x00D000));
        {
            QPainter p(&img);
            plat::PainterGraphics pg(p, img.width(), img.height());
            g.paint(pg);
        }
        img.save(QString::fromStdString("/tmp/ludorix_" + name + ".png"));
    }
};

}  // namespace prodtest

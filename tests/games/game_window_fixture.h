// Shared set-up for games played in the real game window: a fresh application, a window, scripted boxes.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/window.h"
#include "play/jeu.h"
#include "play/jeux_state.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace gametest {

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppForTests();
        App().r = plat::makeRef<plat::Random>(1u);
        Jeux::finished = false;
        boxes = std::make_unique<plat::BoxScript>();
    }
    void TearDown() override {
        App().currentjeu = nullptr;
        plat::Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes.reset();
        resetAppForTests();
    }

    // The game window at a working size, as the game menus open it.
    void openWindow(int64_t width, int64_t height) {
        App().wwidth = width;
        App().hheight = height;
        App().wnd = plat::Window::create<WorkWindow::WorkWindow>();
    }

    // Builds the game as the factory does: constructed with no current game, then made current.
    template <class G, class... Args>
    plat::Ref<G> start(Args&&... args) {
        App().currentjeu = nullptr;
        auto g = plat::makeRef<G>(std::forward<Args>(args)...);
        App().currentjeu = g;
        App().wnd->refresh();
        return g;
    }

    plat::Ref<plat::TextField> field(int64_t i) const { return App().wnd->EditF(i); }

    // The texts of the boxes shown since the last call.
    std::vector<std::string> takeBoxes() {
        std::vector<std::string> out;
        for (size_t k = seen_; k < boxes->count(); ++k) out.push_back(boxes->boxes()[k].text);
        seen_ = boxes->count();
        return out;
    }

    std::unique_ptr<plat::BoxScript> boxes;

private:
    size_t seen_ = 0;
};

}  // namespace gametest

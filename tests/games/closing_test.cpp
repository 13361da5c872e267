// Every declared game lets go when its window closes: nothing the next window receives reaches it.
#include <gtest/gtest.h>

#include <memory>

#include "play/game_decl.h"
#include "tests/games/game_window_fixture.h"

namespace {

class ClosingTest : public gametest::GameWindowTest {};

TEST_F(ClosingTest, EveryGameLetsGoWhenItsWindowCloses) {
    for (const Jeux::GameDecl* d : Jeux::games()) {
        SCOPED_TRACE(d->key);
        openWindow(d->key, 1280, 800);
        command("JeuNouveau");
        std::weak_ptr<Jeux::Jeu> closed = App().currentjeu;
        ASSERT_FALSE(closed.expired());
        command("CloseGame");
        ASSERT_TRUE(App().wnd->isClosed());
        EXPECT_TRUE(App().currentjeu.isNil());
        // Nothing else holds it either: the next window's events cannot reach it.
        EXPECT_TRUE(closed.expired());
    }
}

}  // namespace

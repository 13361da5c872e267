// The game factory: the class and variant by game key, no game for an unknown key, a failing constructor.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "games/decoding/jeudeco.h"
#include "games/walls/jeumur.h"
#include "platform/message_box.h"
#include "play/factory.h"
#include "tests/play/work_window_fixture.h"

using namespace playtest;

namespace {

class FactoryTest : public GameWindowTest {};

// Grabs the window's surface and reads its middle pixel with the alpha byte masked off, so it
// compares with a plain RGB value such as PlayAreaGreen.
QRgb centrePixel(const plat::Window& w) {
    QImage img = w.surface()->grab().toImage();
    return img.pixel(img.width() / 2, img.height() / 2) & 0xFFFFFF;
}

}  // namespace

TEST_F(FactoryTest, EachKeyBuildsItsClassWithItsVariant) {
    plat::BoxScript boxes;
    struct Case {
        const char* key;
        bool deco;
        int64_t type;
    };
    for (const Case& c : {Case{"JeuDecoP", true, 0}, Case{"JeuDecoS", true, 1}, Case{"JeuMurP", false, 0},
                          Case{"JeuMurS", false, 1}}) {
        SCOPED_TRACE(c.key);
        auto w = open(c.key);
        // The previous game is kept here so the new one can be shown to be a different object.
        auto before = standIn();
        const int paints = w->paints;
        // Builds the current game from the window's key and requests a repaint, seen as a rise in
        // paints.
        Jeux::AfficherJeuAlea();
        ASSERT_FALSE(App().currentjeu.isNil());
        EXPECT_NE(App().currentjeu.get(), before.get());
        if (c.deco) {
            auto g = plat::as<Jeux::JeuDeco>(App().currentjeu);
            ASSERT_FALSE(g.isNil());
            EXPECT_EQ(g->type, c.type);
        } else {
            auto g = plat::as<Jeux::JeuMur>(App().currentjeu);
            ASSERT_FALSE(g.isNil());
            EXPECT_EQ(g->type, c.type);
        }
        EXPECT_GT(w->paints, paints);
        w->close();
    }
}

TEST_F(FactoryTest, UnknownKeyLeavesNoGameAndTheWindowGreen) {
    // The empty key, an unknown key and a known key written in other letter case all leave no
    // game; the window is still repainted and its middle shows the play-area green.
    for (const char* key : {"", "JeuInconnu", "jeumurs"}) {
        SCOPED_TRACE(key);
        auto w = open(key);
        standIn();
        const int paints = w->paints;
        Jeux::AfficherJeuAlea();
        EXPECT_TRUE(App().currentjeu.isNil());
        EXPECT_GT(w->paints, paints);
        EXPECT_EQ(centrePixel(*w), WorkWindow::PlayAreaGreen);
        w->close();
    }
}

TEST_F(FactoryTest, FailingConstructorLeavesNoGameAndRequestsNoRepaint) {
    auto w = open("JeuMurS");
    auto old = standIn();
    // With no random source the new game's first draw fails, so the factory throws
    // RuntimeException.
    App().r = nullptr;  // the generation's first draw fails
    const int paints = w->paints;
    EXPECT_THROW(Jeux::AfficherJeuAlea(), plat::RuntimeException);
    EXPECT_TRUE(App().currentjeu.isNil());
    EXPECT_EQ(w->paints, paints);
    // Only the test still holds the old game, so the window had already released it when the new
    // game failed to build.
    EXPECT_EQ(old.use_count(), 1);  // the old game was dropped before the new one was built

    // Giving back a random source, seeded with 3, shows the factory builds a game again after a
    // failure.
    App().r = plat::makeRef<plat::Random>(3);
    Jeux::AfficherJeuAlea();
    EXPECT_FALSE(plat::as<Jeux::JeuMur>(App().currentjeu).isNil());
}

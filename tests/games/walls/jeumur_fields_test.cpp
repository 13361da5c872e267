// The number wall in the real game window: where its bricks stand, how they look, what paint writes.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../game_window_fixture.h"
#include "games/walls/jeumur.h"
#include "platform/recording_graphics.h"

using Jeux::JeuMur;

namespace {

// key maps type 1 to the additive game and any other type to the multiplicative one.
class WallWindowTest : public gametest::GameWindowTest {
protected:
    static std::string key(int64_t type) { return type == 1 ? "JeuMurS" : "JeuMurP"; }
    // Reopens the window only when none is open or another wall game owns it. Taille is the row
    // count, and the draws must be scripted before start, because building the wall consumes them.
    plat::Ref<JeuMur> startWall(int64_t type, int64_t n, std::deque<double> draws) {
        if (App().wnd.isNil() || App().NomJeu != key(type)) openWindow(key(type), 1000, 700);
        App().Taille = n;
        App().r->Script(draws);
        return start<JeuMur>(type);
    }
};

}  // namespace

// Each row stands 50 above the one below it and is shifted half a step right. For four rows the
// base runs from 310 to 690 (610 + 80), centred on 500, half the window's 1000. For three rows it
// runs from 330 to 670. The base top, 350, is half of 700.
TEST_F(WallWindowTest, BricksRiseFromMidHeightCentredOnTheWidth) {
    struct Case {
        const char* what;
        int64_t type, n;
        std::deque<double> draws;  // base numbers, then given bricks
        std::vector<std::pair<int64_t, int64_t>> places;  // (left, top) of bricks 0..N-1
        int64_t width, textSize;
        std::vector<std::string> shown;  // each brick's text after the start
    };
    const Case cases[] = {
        {"additive, four rows", 1, 4, {3, 5, 7, 2, 9, 0, 5, 7},
         {{310, 350}, {410, 350}, {510, 350}, {610, 350}, {360, 300}, {460, 300}, {560, 300},
          {410, 250}, {510, 250}, {460, 200}},
         80, 30, {"3", "", "", "", "", "12", "", "20", "", "41"}},
        {"multiplicative, three rows", 0, 3, {2, 8, 3, 5, 4, 1},
         {{330, 350}, {450, 350}, {570, 350}, {390, 300}, {510, 300}, {450, 250}},
         100, 25, {"", "8", "", "", "24", "384"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bricks left over from a bigger wall: texts, read-only red fields, all sixteen shown.
        openWindow(key(c.type), 1000, 700);
        // Dirtying all sixteen fields proves that start resets every field it uses and hides the
        // rest.
        for (int64_t i = 0; i <= 15; ++i) {
            field(i)->setText("77");
            field(i)->setReadOnly(true);
            field(i)->setTextColor(0xFF0000);
        }
        auto m = startWall(c.type, c.n, c.draws);
        const int64_t last = static_cast<int64_t>(c.places.size()) - 1;
        ASSERT_EQ(m->ndat, last);
        for (int64_t i = 0; i <= 15; ++i) {
            SCOPED_TRACE(testing::Message() << "brick " << i);
            auto f = field(i);
            if (i > last) {
                EXPECT_FALSE(f->visible());
                continue;
            }
            const bool given = m->isGiven(i);
            EXPECT_TRUE(f->visible());
            EXPECT_EQ(f->left(), c.places[static_cast<size_t>(i)].first);
            EXPECT_EQ(f->top(), c.places[static_cast<size_t>(i)].second);
            EXPECT_EQ(f->width(), c.width);
            EXPECT_EQ(f->height(), 40);
            EXPECT_EQ(f->textSize(), c.textSize);
            EXPECT_TRUE(f->bold());
            EXPECT_EQ(f->fontName(), "Helvetica");
            EXPECT_EQ(f->alignment(), plat::TextAlign::Center);
            EXPECT_EQ(f->readOnly(), given);
            // Given bricks are red and read-only; the others are black and editable.
            EXPECT_EQ(f->textColor(), given ? 0xFF0000u : 0x000000u);
            EXPECT_EQ(f->text(), c.shown[static_cast<size_t>(i)]);
        }
    }
}

TEST_F(WallWindowTest, PaintWritesTheBricksAndDrawsNothing) {
    auto m = startWall(1, 3, {3, 5, 7, 3, 4, 5});  // 3 5 7 / 8 12 / 20, upper bricks given
    // Brick 0 is not given and holds nothing, so paint replaces this text with an empty one.
    field(0)->setText("oops");  // a text the player did not type is no brick
    plat::RecordingGraphics rec(1000, 700);
    m->paint(rec);
    // Paint only writes field texts; no graphics call is recorded.
    EXPECT_TRUE(rec.calls().empty());
    const std::vector<std::string> shown = {"", "", "", "8", "12", "20"};
    for (int64_t i = 0; i <= 5; ++i) EXPECT_EQ(field(i)->text(), shown[static_cast<size_t>(i)]) << i;
}

TEST_F(WallWindowTest, RecommencerKeepsTheGivenBricksAndEmptiesTheOthers) {
    auto m = startWall(0, 3, {2, 8, 3, 5, 4, 1});  // 2 8 3 / 16 24 / 384, bricks 1, 4, 5 given
    const std::vector<std::string> typed = {"2", "8", "3", "16", "24", "384"};
    for (int64_t i = 0; i <= 5; ++i) {
        if (m->isGiven(i)) continue;
        // Sets the field's text and hands the same text to the brick, so the two agree before
        // Valider.
        field(i)->setText(typed[static_cast<size_t>(i)]);
        m->setBrickText(i, typed[static_cast<size_t>(i)]);
    }
    m->Valider();
    EXPECT_TRUE(m->sol1);
    m->Reset();
    EXPECT_FALSE(m->sol1);
    EXPECT_FALSE(m->sol2);
    const std::vector<std::string> shown = {"", "8", "", "", "24", "384"};
    for (int64_t i = 0; i <= 5; ++i) {
        EXPECT_EQ(field(i)->text(), shown[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(m->isEmpty(i), !m->isGiven(i)) << i;
        // The generated wall in resu survives Reset, even for bricks that are now empty.
        EXPECT_EQ(m->resu(i), std::stoll(typed[static_cast<size_t>(i)])) << i;
    }
}

TEST_F(WallWindowTest, WithoutAGameWindowOnlyTheWallIsBuilt) {
    App().wwidth = 1000;
    App().hheight = 700;
    App().Taille = 4;
    auto m = plat::makeRef<JeuMur>(1);
    // Four rows give 4 + 3 + 2 + 1 = 10 bricks, numbered 0 to 9.
    EXPECT_EQ(m->ndat, 9);
    m->setBrickText(0, "5");
    m->Valider();
    EXPECT_FALSE(m->sol2);
    m->Reset();
    // After Reset, each brick is either given or empty, never both.
    EXPECT_TRUE(m->isEmpty(0) != m->isGiven(0));
}

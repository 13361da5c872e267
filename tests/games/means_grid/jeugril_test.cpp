// Tests for the grid-window puzzle: generation, window numbers, colouring, layout, answers, reset, verdict.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "games/means_grid/jeugril.h"
#include "means_fixture.h"
#include "platform/recording_graphics.h"

namespace {

using Jeux::JeuGril;

class GrilTest : public meanstest::GameWindowTest {
protected:
    GrilTest() : GameWindowTest("JeuGril") {}

    // A puzzle of level 3 (width 20) with the draws a, b, i0, j0.
    plat::Ref<JeuGril> start(int64_t a, int64_t b, int64_t i0, int64_t j0) {
        // Four draws suffice because level 3 keeps the width at 20; higher levels also draw a
        // width, as the seven-draw test below shows.
        App().niveau = 3;
        script({double(a), double(b), double(i0), double(j0)});
        return plat::makeRef<JeuGril>();
    }
    static void repaint(JeuGril& g) {
        plat::RecordingGraphics rec(1440, 900);
        g.paint(rec);
    }
};

// Four levels times 300 seeds. Level 0 must come out of construction at 3 or more.
TEST_F(GrilTest, GenerationKeepsItsInvariantsOverManySeeds) {
    std::set<int64_t> widths, starts10;
    for (int64_t level : {0, 3, 4, 5}) {
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            App().niveau = level;
            App().r = plat::makeRef<plat::Random>(seed);
            JeuGril g;
            EXPECT_GE(App().niveau, 3);
            EXPECT_EQ(g.Niveau, App().niveau);
            // A level of 5 left by another game marks neither item.
            EXPECT_EQ(marks({Menus::Niv1, Menus::Niv2}),
                      (std::vector<bool>{App().niveau == 3, App().niveau == 4}));
            ASSERT_NE(g.a, g.b);
            ASSERT_TRUE(g.a >= 3 && g.a <= 10 && g.b >= 3 && g.b <= 10);
            if (App().niveau == 3) {
                EXPECT_EQ(g.nc, 20);
            }
            ASSERT_TRUE(g.nc >= 10 && g.nc <= 20);
            ASSERT_TRUE(g.i0 == 0 || g.i0 == 1);
            ASSERT_TRUE(g.j0 >= 0 && g.j0 + 9 <= g.nc - 1);
            if (App().niveau != 3) widths.insert(g.nc);
            if (g.nc == 10) starts10.insert(g.j0);
            // The unseen grid holds r * nc + c + 1: rows of ten consecutive numbers, nc apart.
            for (int64_t i = 0; i <= 9; ++i)
                for (int64_t j = 0; j <= 9; ++j)
                    ASSERT_EQ(g.nombre(i, j), (g.i0 + i) * g.nc + g.j0 + j + 1);
        }
    }
    // Only levels other than 3 add to the set, since level 3 is always 20 wide.
    EXPECT_EQ(widths.size(), 11u);  // every width 10..20 turns up at the random-width levels
    EXPECT_EQ(starts10, std::set<int64_t>{0});
}

TEST_F(GrilTest, ScriptedDrawsRedrawAnEqualSecondNumber) {
    App().niveau = 4;
    // Draws a = 5, then b = 5 twice, both rejected as equal to a, then b = 8; then width 12, i0 =
    // 0, j0 = 2. The scriptLeft check below shows all seven draws were used.
    script({5, 5, 5, 8, 12, 0, 2});
    JeuGril g;
    EXPECT_EQ(std::tie(g.a, g.b, g.nc, g.i0, g.j0), std::make_tuple(int64_t{5}, int64_t{8}, int64_t{12},
                                                                    int64_t{0}, int64_t{2}));
    EXPECT_EQ(App().r->scriptLeft(), 0u);
}

TEST_F(GrilTest, PopulatingWritesTheWindowNumbersAndResetBlanksThem) {
    // With width 20, i0 = 1 and j0 = 10, row i starts at (1 + i) * 20 + 11, so row 0 shows 31..40
    // and row 9 shows 211..220. The labels stay empty until AfficherGrille fills them.
    auto g = start(3, 7, 1, 10);
    for (int64_t i = 0; i <= 9; ++i)
        for (int64_t j = 0; j <= 9; ++j) EXPECT_EQ(g->G1->sn(i, j)->text, "");
    g->AfficherGrille();
    EXPECT_EQ(Jeux::nlig, 10);
    EXPECT_EQ(Jeux::ncol, 10);
    // Rows read 31..40, 51..60, ..., 211..220.
    for (int64_t i = 0; i <= 9; ++i) {
        EXPECT_EQ(g->G1->sn(i, 0)->text, std::to_string(31 + 20 * i));
        EXPECT_EQ(g->G1->sn(i, 9)->text, std::to_string(40 + 20 * i));
    }
    const auto& label = *g->G1->sn(4, 4);
    EXPECT_EQ(label.size, 30);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.font, "Helvetica");
    EXPECT_EQ(label.fillColor, 0x000000u);

    g->Reset();
    for (int64_t i = 0; i <= 9; ++i)
        for (int64_t j = 0; j <= 9; ++j) EXPECT_EQ(g->G1->sn(i, j)->text, "");
}

// Checks every inner square's colour against the numbers the grid shows, worked out afresh.
void expectColours(JeuGril& g, int64_t a, int64_t b, bool bichrome) {
    // Colours are checked after a paint, so they are expected to be applied when the game paints.
    g.AfficherGrille();
    plat::RecordingGraphics rec(1440, 900);
    g.paint(rec);
    for (int64_t i = 0; i <= 9; ++i)
        for (int64_t j = 0; j <= 9; ++j) {
            const int64_t d = std::stoll(g.G1->sn(i, j)->text);
            uint32_t want = 0xFFFFFF;
            if (d % a == 0 || d % b == 0) want = 0xFF0000;
            // Applied after the red rule, so a common multiple turns pale only in two-colour mode.
            if (bichrome && d % a == 0 && d % b == 0) want = 0xEEADAD;
            ASSERT_EQ(g.G1->Qv(i, j)->fillColor, want) << "cell " << i << "," << j << " holds " << d;
        }
}

TEST_F(GrilTest, PaintColoursMultiplesAndCommonMultiplesInTwoColourMode) {
    // Width 20 from cell 0: row 0 shows 1..10, so column 5 holds 6, a multiple of both 3 and 6,
    // and column 2 holds 3.
    auto g = start(3, 6, 0, 0);
    expectColours(*g, 3, 6, false);
    g->bichrome = true;
    expectColours(*g, 3, 6, true);
    EXPECT_EQ(g->G1->Qv(0, 5)->fillColor, 0xEEADAD);  // 6
    EXPECT_EQ(g->G1->Qv(0, 2)->fillColor, 0xFF0000);  // 3
    // Reset leaves two-colour mode: the pale cells turn red again.
    g->Reset();
    EXPECT_FALSE(g->bichrome);
    expectColours(*g, 3, 6, false);
    EXPECT_EQ(g->G1->Qv(0, 5)->fillColor, 0xFF0000);

    // 7 and 9 share only 63, 126 and 189 below 221.
    App().niveau = 4;
    // Level 4 also draws a width of 10, then i0 = 0 and j0 = 0. 63 = 6 * 10 + 2 + 1, so it sits in
    // row 6, column 2.
    script({7, 9, 10, 0, 0});  // width 10: the window shows 1..100, holding 63 only
    JeuGril narrow;
    narrow.bichrome = true;
    expectColours(narrow, 7, 9, true);
    EXPECT_EQ(narrow.G1->Qv(6, 2)->fillColor, 0xEEADAD);
    // Width 20 from column 10: none of the three stands in the window, so nothing is pale.
    auto none = start(7, 9, 0, 10);
    none->bichrome = true;
    expectColours(*none, 7, 9, true);
    for (int64_t i = 0; i <= 9; ++i)
        for (int64_t j = 0; j <= 9; ++j) EXPECT_NE(none->G1->Qv(i, j)->fillColor, 0xEEADADu);
}

TEST_F(GrilTest, PaintDrawsHeadingThenGrid) {
    auto g = start(4, 7, 0, 0);
    plat::RecordingGraphics rec(1440, 900);
    g->paint(rec);
    auto shapes = rec.callsOf(plat::RecordingGraphics::Op::Shape);
    // Exactly two shape draws are expected, the heading first and the grid second.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].shape, g->str.get());
    EXPECT_EQ(shapes[1].shape, g->G1.get());
    EXPECT_EQ(g->str->text, "Réponses");
    EXPECT_EQ(g->str->size, 30);
    renderTo(*g, "/tmp/means-jeugril.png");
    g->AfficherGrille();
    g->bichrome = true;
    renderTo(*g, "/tmp/means-jeugril-numbers.png");
}

TEST_F(GrilTest, LayoutPlacesGridHeadingFieldsAndButtons) {
    struct Case {
        int64_t w, h;
        double x0, y0;
        int64_t x1, fieldTop, b1Top, b2Top;
    };
    // The origins in the table equal (w - 840) / 2 and (h - 600) / 2, so 1440 gives 300 and 1441
    // gives 300.5. The integer positions follow from them, and truncation brings 300.5 back to the
    // same pixels: x1 = x0 + 660, field top = y0 + 80, first button y0 + 150, second button y0 +
    // 250.
    for (const Case& c : {Case{1440, 900, 300, 150, 960, 230, 300, 400},
                          Case{1441, 901, 300.5, 150.5, 960, 230, 300, 400},
                          Case{1000, 700, 80, 50, 740, 130, 200, 300}}) {
        App().wwidth = c.w;
        App().hheight = c.h;
        auto g = start(3, 5, 0, 0);
        EXPECT_EQ(g->cot, 60);
        // Cells are 60 wide: the centre of cell 0 is at 30 and the centre of cell 9 at 9 * 60 + 30
        // = 570.
        EXPECT_DOUBLE_EQ(g->G1->Qu(0, 0)->center->x, c.x0 + 30);
        EXPECT_DOUBLE_EQ(g->G1->Qu(9, 9)->center->y, c.y0 + 570);
        EXPECT_DOUBLE_EQ(g->G1->Qv(0, 0)->cot, 48);
        EXPECT_EQ(g->G1->Qu(3, 3)->fillColor, 0xFFFF00u);
        EXPECT_DOUBLE_EQ(g->str->x, c.x0 + 660);
        EXPECT_DOUBLE_EQ(g->str->y, c.y0 + 50);
        auto& w = *App().wnd;
        for (int64_t i = 0; i <= 1; ++i) {
            auto f = w.EditF(i);
            EXPECT_EQ(f->left(), c.x1 + 80 * i);
            EXPECT_EQ(f->top(), c.fieldTop);
            EXPECT_EQ(std::make_tuple(f->width(), f->height()), std::make_tuple(int64_t{60}, int64_t{60}));
            EXPECT_TRUE(f->visible());
            EXPECT_FALSE(f->readOnly());
            EXPECT_EQ(f->textSize(), 30);
        }
        auto b1 = w.PushButton1(), b2 = w.PushButton2();
        EXPECT_EQ(std::make_tuple(b1->left(), b1->top(), b1->width(), b1->height()),
                  std::make_tuple(c.x1, c.b1Top, int64_t{250}, int64_t{100}));
        EXPECT_EQ(std::make_tuple(b2->left(), b2->top(), b2->width(), b2->height()),
                  std::make_tuple(c.x1, c.b2Top, int64_t{250}, int64_t{80}));
        EXPECT_EQ(b1->caption(), "Peupler la Grille");
        EXPECT_EQ(b2->caption(), "Recolorier la Grille");
        EXPECT_TRUE(b1->visible() && b2->visible());
        EXPECT_FALSE(w.EditF(2)->visible());  // the window's other controls stay hidden
    }
}

TEST_F(GrilTest, TypedAnswersFollowNumericTextsOnly) {
    auto g = start(3, 5, 0, 0);
    struct Case {
        int64_t field;
        const char* text;
        int64_t re0, re1;
        bool answered0, answered1;
    };
    // The steps share one game, so each row's expected values carry over from the rows before it.
    // A text that is not a number keeps the earlier answer. "4.9" reads as 4. An empty or blank
    // text withdraws the answer, and field indices 2 and -1 change nothing.
    const Case steps[] = {
        {1, "abc", 0, 0, false, false},  // letters in an empty field give no answer
        {0, "4", 4, 0, true, false},     {0, "4.9", 4, 0, true, false},  {1, "-3", 4, -3, true, true},
        {1, "abc", 4, -3, true, true},   {0, "3/4", 4, -3, true, true},  {2, "7", 4, -3, true, true},
        {-1, "7", 4, -3, true, true},    {1, "", 4, 0, true, false},     {1, "0", 4, 0, true, true},
        {0, " ", 0, 0, false, true},
        {1, "99999999999999999999999", 0, INT64_MIN, false, true},
    };
    for (const auto& s : steps) {
        g->lirereponse(s.field, s.text);
        EXPECT_EQ(std::tie(g->re(0), g->re(1)), std::make_tuple(s.re0, s.re1)) << s.text;
        EXPECT_EQ(std::make_tuple(g->repondu(0), g->repondu(1)), std::make_tuple(s.answered0, s.answered1))
            << s.text;
    }
}

TEST_F(GrilTest, VerdictTable) {
    struct Case {
        int64_t a, b;
        const char *t0, *t1;  // what the answer fields hold; nullptr: left empty
        bool sol1, sol2;
    };
    // sol1 needs both hidden numbers, in either order. sol2 also holds when a field names the
    // hidden number that divides the other, whichever field it is in.
    const Case cases[] = {
        {4, 7, "4", "7", true, true},     {4, 7, "7", "4", true, true},     {3, 6, "6", "3", true, true},
        {4, 8, "4", "8", true, true},     {5, 10, "10", "5", true, true},
        // Naming the hidden number that divides the other is right; the other answer is not examined.
        {3, 6, "3", "7", false, true},    {4, 8, "4", "7", false, true},    {5, 10, "3", "5", false, true},
        {3, 6, "9", "3", false, true},    {3, 6, "3", "3", false, true},    {10, 5, "5", "5", false, true},
        {3, 9, "12", "3", false, true},   {3, 6, "1", "3", false, true},    {3, 9, "3", "0", false, true},
        // The larger one, or a number that divides neither, is wrong.
        {3, 6, "6", "7", false, false},   {3, 6, "6", "6", false, false},   {4, 7, "4", "8", false, false},
        {4, 7, "0", "0", false, false},   {3, 6, "2", "6", false, false},
        // A field left empty (or holding no number) is no answer, whatever the other names.
        {3, 6, "3", nullptr, false, false},  {3, 9, nullptr, "3", false, false},
        {3, 9, "3", "abc", false, false},    {4, 7, nullptr, nullptr, false, false},
    };
    for (const auto& c : cases) {
        auto g = start(c.a, c.b, 0, 0);
        if (c.t0) g->lirereponse(0, c.t0);
        if (c.t1) g->lirereponse(1, c.t1);
        // finished is cleared before each verdict, so the check below sees only this verdict's
        // effect.
        Jeux::finished = false;
        g->Valider();
        const std::string pair = std::string(c.t0 ? c.t0 : "(empty)") + "," + (c.t1 ? c.t1 : "(empty)");
        EXPECT_EQ(std::tie(g->sol1, g->sol2), std::tie(c.sol1, c.sol2)) << c.a << "," << c.b << " answered " << pair;
        EXPECT_EQ(Jeux::finished, c.sol2);
        // The box shown follows the verdict: Bravo if sol1, the other box if only sol2, and Faux
        // otherwise.
        EXPECT_EQ(lastBox(), c.sol1 ? meanstest::kBravo : c.sol2 ? meanstest::kAutre : meanstest::kFaux);
        EXPECT_EQ(std::tie(g->a, g->b), std::tie(c.a, c.b));  // the verdict changes nothing else
    }
}

// Erased through the game window: the answer goes with the text, so the right pair less one is wrong.
TEST_F(GrilTest, AnErasedAnswerIsNoAnswer) {
    // The answers go through the window's fields with this game current. For 3 and 6, the
    // remaining "3" alone would earn sol2 if it were counted with the erased field, so Faux shows
    // the erased field is treated as no answer.
    for (const auto& [a, b] : {std::pair{int64_t{4}, int64_t{7}}, std::pair{int64_t{3}, int64_t{6}}}) {
        auto g = start(a, b, 0, 0);
        App().currentjeu = g;
        auto& w = *App().wnd;
        w.EditF(0)->playerEdited(std::to_string(a));
        w.EditF(1)->playerEdited(std::to_string(b));
        g->Valider();
        EXPECT_EQ(lastBox(), meanstest::kBravo);
        w.EditF(1)->playerEdited("");
        g->Valider();
        EXPECT_EQ(lastBox(), meanstest::kFaux) << a << "," << b;
        App().currentjeu = nullptr;
    }
}

TEST_F(GrilTest, ResetWithdrawsAnswersAndEmptiesFields) {
    // A start of column 3 is used here so the check at the end shows Reset kept the drawn start.
    auto g = start(4, 7, 0, 3);
    auto& w = *App().wnd;
    w.EditF(0)->playerEdited("4");
    w.EditF(1)->playerEdited("7");
    g->lirereponse(0, "4");
    g->lirereponse(1, "7");
    g->bichrome = true;
    g->AfficherGrille();
    g->Reset();
    EXPECT_EQ(std::tie(g->re(0), g->re(1)), std::make_tuple(int64_t{0}, int64_t{0}));
    EXPECT_EQ(w.EditF(0)->text(), "");
    EXPECT_EQ(w.EditF(1)->text(), "");
    EXPECT_FALSE(g->bichrome);
    // With both answers withdrawn, the verdict cannot be right.
    g->Valider();
    EXPECT_FALSE(g->sol2);
    // Same puzzle again.
    EXPECT_EQ(std::tie(g->a, g->b, g->nc, g->i0, g->j0),
              std::make_tuple(int64_t{4}, int64_t{7}, int64_t{20}, int64_t{0}, int64_t{3}));
}

TEST_F(GrilTest, MouseIsIgnored) {
    auto g = start(4, 7, 0, 0);
    // A press reports that it was handled but fills no label in the grid.
    EXPECT_TRUE(g->MouseDown(400, 300));
    g->MouseUp(400, 300);
    EXPECT_EQ(g->G1->sn(2, 2)->text, "");
}

}  // namespace

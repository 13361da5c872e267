// Tests for the means puzzle's board: where the fields go, how they are styled, what each paint writes.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include "jeumoy_fixture.h"
#include "platform/recording_graphics.h"

namespace {

using meanstest::MoyTest;

// Paints once on a 1440 by 900 recording surface; the fields are all the paint changes, so callers
// inspect them afterwards.
void repaint(Jeux::JeuMoy& g) {
    plat::RecordingGraphics rec(1440, 900);
    g.paint(rec);
    EXPECT_TRUE(rec.calls().empty());  // the board is the fields; nothing is drawn
}

// The small cross is placed from the working height: 900 gives top 75 and 700 gives -25, so the
// figure may start above the window, while 701 gives -24, which pins how an odd difference is
// rounded.
TEST_F(MoyTest, SmallFigureStandsCentredOnTheWorkingWidth) {
    struct Case {
        int64_t height;
        int64_t left0, top0;
    };
    for (const Case& c : {Case{900, 495, 75}, Case{700, 495, -25}, Case{701, 495, -24}}) {
        App().hheight = c.height;
        // The draws 1 and 2 fill boundary cells and the last draw, 2, hides the centre.
        auto g = start(3, 4, {1, 2, 0, 0, 2});
        // Fields step by 152 pixels, a 150-pixel field and a 2-pixel gap; field 0 sits above the
        // centre 2 and field 4 below it.
        const int64_t want[5][2] = {{c.left0 + 152, c.top0},
                                    {c.left0, c.top0 + 152},
                                    {c.left0 + 152, c.top0 + 152},
                                    {c.left0 + 304, c.top0 + 152},
                                    {c.left0 + 152, c.top0 + 304}};
        for (int64_t i = 0; i <= 4; ++i) {
            auto f = field(i);
            EXPECT_EQ(std::make_tuple(f->left(), f->top(), f->width(), f->height()),
                      std::make_tuple(want[i][0], want[i][1], int64_t{150}, int64_t{150}))
                << "field " << i << " height " << c.height;
            EXPECT_TRUE(f->visible());
        }
        for (int64_t i = 5; i <= 14; ++i) EXPECT_FALSE(field(i)->visible()) << i;
    }
}

// The large figure's rows hold 2, 4, 4 and 2 fields; widths 1440 and 1441 both start its columns
// at 416.
TEST_F(MoyTest, LargeFigureStandsCentredOnTheWindowWidth) {
    const int64_t lefts[12] = {568, 720, 416, 568, 720, 872, 416, 568, 720, 872, 568, 720};
    const int64_t tops[12] = {152, 152, 304, 304, 304, 304, 456, 456, 456, 456, 608, 608};
    for (int64_t width : {1440, 1441}) {
        App().wwidth = width;  // the window keeps the working width
        App().wnd->setWidth(width);
        ASSERT_EQ(App().wnd->width(), width);
        auto g = start(4, 4);
        for (int64_t i = 0; i <= 11; ++i) {
            EXPECT_EQ(std::make_tuple(field(i)->left(), field(i)->top()), std::make_tuple(lefts[i], tops[i]))
                << "field " << i << " width " << width;
            EXPECT_TRUE(field(i)->visible());
        }
        for (int64_t i = 12; i <= 14; ++i) EXPECT_FALSE(field(i)->visible()) << i;
    }
}

TEST_F(MoyTest, EachPuzzleRestylesEveryFieldOfItsFigure) {
    // Large figure with 3, 4, 7, 8 hidden: field 0 given, field 3 hidden.
    auto big = start(4, 5, {1, 0, 0, 0, 0, 0, 0, 0, 3, 4, 7, 8});
    repaint(*big);
    EXPECT_TRUE(field(0)->readOnly());
    EXPECT_EQ(field(0)->textColor(), 0xFF0000u);
    EXPECT_EQ(field(0)->textSize(), 40);  // written in decimal form
    EXPECT_FALSE(field(3)->readOnly());
    EXPECT_EQ(field(3)->textColor(), 0x000000u);

    // Small figure hiding cell 0: the field that was given is now black, editable, size 50, blank.
    auto small = start(3, 3, {1, 2, 3, 4, 0});
    // No repaint comes between: building the small puzzle itself restyles its fields and hides
    // those only the large figure used.
    for (int64_t i = 5; i <= 11; ++i) EXPECT_FALSE(field(i)->visible()) << i;
    auto f0 = field(0);
    EXPECT_FALSE(f0->readOnly());
    EXPECT_EQ(f0->textColor(), 0x000000u);
    EXPECT_EQ(f0->textSize(), 50);
    EXPECT_EQ(f0->text(), "");
    for (int64_t i = 0; i <= 4; ++i) {
        EXPECT_EQ(field(i)->fontName(), "Helvetica");
        EXPECT_TRUE(field(i)->bold());
        EXPECT_EQ(field(i)->alignment(), plat::TextAlign::Center);
        EXPECT_EQ(field(i)->readOnly(), i != 0);
        EXPECT_EQ(field(i)->textColor(), i != 0 ? 0xFF0000u : 0x000000u);
    }
}

TEST_F(MoyTest, PaintWritesGivenValuesInTheLevelsForm) {
    struct Case {
        int64_t level;
        std::deque<double> draws;
        int64_t cell;
        const char* text;
        double size;
    };
    // Worked values: at level 4 the draws stay as drawn, so -5 and -1 give a centre of -6/4 =
    // -3/2; at level 5 they are tripled, so 3 and 3 give 6/4 = 1,5, and 3 alone gives 3/4 = 0,75,
    // written with a comma at size 40.
    const Case cases[] = {
        {3, {7, 1, 0, 0, 2}, 0, "7", 50},        // 28, 4, 0, 0 around 8, divided by 4
        {4, {-5, -1, 0, 0, 0}, 2, "-3/2", 50},
        {5, {1, 1, 0, 0, 0}, 2, "1,5", 40},
        {5, {1, 0, 0, 0, 0}, 2, "0,75", 40},
    };
    for (const auto& c : cases) {
        auto g = start(3, c.level, c.draws);
        repaint(*g);
        EXPECT_EQ(field(c.cell)->text(), c.text);
        EXPECT_EQ(field(c.cell)->textSize(), c.size);
    }
}

TEST_F(MoyTest, PaintKeepsTypedTextsUntilSolvedThenWritesEveryAnswer) {
    auto g = start(3, 5, {1, 0, 0, 0, 2});  // centre 3/4 hidden
    type(*g, 2, "0,750");
    type(*g, 1, "x");  // a given field: ignored
    repaint(*g);
    EXPECT_EQ(field(2)->text(), "0,750");  // a repaint never loses what was typed
    // 0,750 reads as 3/4, so the verdict finds the puzzle solved.
    g->Valider();
    ASSERT_TRUE(g->sol2);
    // Once the puzzle is solved, the paint writes the answer in the level's decimal form, so the
    // trailing zero goes.
    repaint(*g);
    EXPECT_EQ(field(2)->text(), "0,75");
    EXPECT_EQ(field(2)->textSize(), 40);

    // Reset empties the hidden field; the given cells still show 3 (the draw 1 tripled at level 5)
    // and 0.
    g->Reset();
    EXPECT_EQ(field(2)->text(), "");
    repaint(*g);
    EXPECT_EQ(field(2)->text(), "");
    EXPECT_EQ(field(0)->text(), "3");
    EXPECT_EQ(field(1)->text(), "0");
}

// Saves each figure, with typed text in its first hidden field, as a picture under /tmp for a
// person to look at; only the save's success is checked.
TEST_F(MoyTest, BothFiguresOnScreen) {
    for (auto [size, level, path] : {std::tuple{int64_t{3}, int64_t{4}, "/tmp/means-jeumoy-131.png"},
                                     std::tuple{int64_t{4}, int64_t{5}, "/tmp/means-jeumoy-2442.png"}}) {
        auto g = start(size, level);
        App().currentjeu = g;
        repaint(*g);
        int64_t hidden = 0;
        while (g->utilise(hidden)) ++hidden;
        type(*g, hidden, "1/3");
        QWidget* top = App().wnd->topWidget();
        ASSERT_NE(top, nullptr);
        top->resize(1440, 900);
        EXPECT_TRUE(top->grab().save(path));
    }
}

}  // namespace

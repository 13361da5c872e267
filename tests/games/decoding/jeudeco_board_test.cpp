// The decoding puzzle in the real game window: where its fields stand, what it paints, starting over.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../game_window_fixture.h"
#include "games/decoding/jeudeco.h"
#include "platform/recording_graphics.h"
#include "platform/shapes2d.h"
#include "shapes/boards/grille.h"
#include "shapes/boards/ligne_colonne.h"

using Jeux::JeuDeco;
using Jeux::Vide;

namespace {

// What the paint shows, read back from the recorded drawing: the text in each cell of each board.
struct Board {
    std::map<std::pair<int, int>, std::string> letters, values;  // (row, column)
    std::map<int, std::string> columnResults, rowResults;
    std::vector<std::pair<std::string, std::pair<double, double>>> labels;  // free texts and where
};

Board readBoard(const JeuDeco& g, const plat::RecordingGraphics& rec) {
    Board b;
    const double cot = g.cot, w0 = g.w0, h0 = g.h0;
    // With largeur 1440 the value grid starts at x = 5 * 1440 / 9 = 800, to the right of the
    // letter grid; texts are placed by their left point against these origins.
    const double valueLeft = 5.0 * static_cast<double>(g.largeur) / 9.0;
    const int n = static_cast<int>(g.taille);
    // The column of cells of side cot, from left, that x falls in; -1 outside the span cells.
    auto cellAt = [cot](double x, double left, int span) {
        // floor rather than truncation keeps an x just left of `left` at -1: (-0.5 / cot) floors
        // to -1 where a cast alone would give 0 and wrongly place the text in the first cell.
        const int c = static_cast<int>(std::floor((x - left) / cot));
        return c >= 0 && c < span ? c : -1;
    };
    // Only non-empty text shapes are read; the board outlines drawn as other shapes are skipped.
    for (const auto& d : rec.drawnShapes()) {
        if (d.shape->kind() != plat::Shape2D::Kind::Text) continue;
        const auto& t = static_cast<const plat::TextShape&>(*d.shape);
        if (t.text.empty()) continue;
        // Rows are counted down from h0 in steps of cot, so row n (one past the grid) is the line
        // of column results under the letter grid.
        const int r = static_cast<int>(std::floor((d.y - h0) / cot));
        const bool inGrid = r >= 0 && r < n;
        // The tests run in a fixed order: letter grid, then value grid, then column results, then
        // the single cell half a cell right of the letter grid for row results; any text matching
        // none of them is kept as a label with its position.
        if (inGrid && cellAt(d.x, w0, n) >= 0)
            b.letters[{r, cellAt(d.x, w0, n)}] = t.text;
        else if (inGrid && cellAt(d.x, valueLeft, n) >= 0)
            b.values[{r, cellAt(d.x, valueLeft, n)}] = t.text;
        else if (r == n && cellAt(d.x, w0, n) >= 0)
            b.columnResults[cellAt(d.x, w0, n)] = t.text;
        else if (inGrid && cellAt(d.x, w0 + (n + 0.5) * cot, 1) == 0)
            b.rowResults[r] = t.text;
        else
            b.labels.push_back({t.text, {d.x, d.y}});
    }
    return b;
}

class DecoBoardTest : public gametest::GameWindowTest {
protected:
    // Products, 3 x 3, level 3: A = 2, B = 3, C = 5, D = 7 on the grid
    //   A B C / D A B / C D A   (rows 30, 42, 70; columns 70, 42, 30).
    plat::Ref<JeuDeco> startKnown(int64_t width = 1440) {
        openWindow("JeuDecoP", width, 900);
        App().Taille = 3;
        App().niveau = 3;
        // The scripted draws are the four hidden values then the nine cell letters in row order (0
        // = A … 3 = D), which gives the grid described above.
        App().r->Script({2, 3, 5, 7, 0, 1, 2, 3, 0, 1, 2, 3, 0});
        return start<JeuDeco>(0);
    }
};

}  // namespace

TEST_F(DecoBoardTest, FieldsStandUnderTheLetterGrid) {
    struct Case {
        int64_t type, size, width;
        std::vector<int64_t> left;
        int64_t top;
    };
    // At size 3 and 4 the fields stand 160 apart (405, 565, 725, 885); at size 5 they stand 180
    // apart, and a narrower window moves them left (245 to 196) while the top depends only on the
    // size.
    const Case cases[] = {
        {0, 3, 1440, {405, 565, 725, 885}, 378},
        {1, 4, 1440, {405, 565, 725, 885}, 458},
        {0, 5, 1440, {245, 425, 605, 785}, 599},
        {1, 5, 1000, {196, 376, 556, 736}, 599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " size " << c.size << " width " << c.width);
        openWindow(c.type == 0 ? "JeuDecoP" : "JeuDecoS", c.width, 800);
        App().Taille = c.size;
        App().niveau = 5;
        // A field left read-only and written by an earlier game is made an answer field again.
        field(2)->setReadOnly(true);
        field(2)->setText("99");
        auto g = start<JeuDeco>(c.type);
        for (int64_t j = 0; j <= 3; ++j) {
            SCOPED_TRACE(testing::Message() << "field " << j);
            auto f = field(j);
            EXPECT_EQ(f->left(), c.left[static_cast<size_t>(j)]);
            EXPECT_EQ(f->top(), c.top);
            EXPECT_EQ(f->width(), 60);
            EXPECT_EQ(f->height(), 45);
            EXPECT_TRUE(f->visible());
            EXPECT_FALSE(f->readOnly());
            EXPECT_TRUE(f->hasBorder());
            EXPECT_EQ(f->backgroundColor(), 0xFFFFFFu);
            EXPECT_EQ(f->textSize(), 30);
            EXPECT_EQ(f->fontName(), "Helvetica");
            EXPECT_EQ(f->alignment(), plat::TextAlign::Center);
            EXPECT_EQ(f->text(), "");
        }
    }
}

TEST_F(DecoBoardTest, PaintDrawsTheBoardsThenTheLabels) {
    auto g = startKnown();
    plat::RecordingGraphics rec(1440, 900);
    g->paint(rec);

    // The four boards at offset (0, 0) in their order, then the four labels.
    const auto shapes = rec.callsOf(plat::RecordingGraphics::Op::Shape);
    // Eight shapes in all: the four boards, then the four labels.
    ASSERT_EQ(shapes.size(), 8u);
    // The boards are drawn in the order G1, G3, G4, G2, not in the order of their numbers.
    const plat::Shape2D* boards[] = {g->G1.get(), g->G3.get(), g->G4.get(), g->G2.get()};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(shapes[k].shape, boards[k]) << "board " << k;
        EXPECT_EQ(shapes[k].numbers, (std::vector<double>{0, 0}));
    }

    const Board b = readBoard(*g, rec);
    const char* letters[3][3] = {{"A", "B", "C"}, {"D", "A", "B"}, {"C", "D", "A"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ((b.letters.at({r, c})), letters[r][c]) << r << "," << c;
    EXPECT_EQ(b.letters.size(), 9u);
    // Column 0 holds A, D, C, so 2 * 7 * 5 = 70; row 0 holds A, B, C, so 2 * 3 * 5 = 30.
    EXPECT_EQ(b.columnResults, (std::map<int, std::string>{{0, "70"}, {1, "42"}, {2, "30"}}));
    EXPECT_EQ(b.rowResults, (std::map<int, std::string>{{0, "30"}, {1, "42"}, {2, "70"}}));
    EXPECT_TRUE(b.values.empty());
    using Label = std::pair<std::string, std::pair<double, double>>;
    // Each label stands 45 left of its field (405 - 45 = 360) and all four share the line y = 415.
    EXPECT_EQ(b.labels, (std::vector<Label>{{"A =", {360, 415}}, {"B =", {520, 415}},
                                            {"C =", {680, 415}}, {"D =", {840, 415}}}));
    for (size_t k = 4; k < 8; ++k) {
        const auto& t = static_cast<const plat::TextShape&>(*shapes[k].shape);
        EXPECT_EQ(t.size, 30);
        EXPECT_EQ(t.font, "Helvetica");
    }

    // Values taken for A and C fill their cells, and only theirs, in the value grid.
    g->transferer(0, 4);
    g->transferer(2, 9);
    rec.clear();
    g->paint(rec);
    const Board after = readBoard(*g, rec);
    // The expected value grid is derived from the letter layout, so a value appearing in a B or D
    // cell would fail the comparison.
    std::map<std::pair<int, int>, std::string> expected;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (std::string(letters[r][c]) == "A") expected[{r, c}] = "4";
            if (std::string(letters[r][c]) == "C") expected[{r, c}] = "9";
        }
    EXPECT_EQ(after.values, expected);
    // Taking values for two distinct letters inside the range raises no message box.
    EXPECT_TRUE(takeBoxes().empty());
}

// Filling the value grid brings the module bounds back to this puzzle's size, whatever a game
// played since left there.
TEST_F(DecoBoardTest, TheValueGridSetsTheModuleBounds) {
    auto g = startKnown();
    // Values left by another game's grid, which transferer must replace with 3 by 3.
    Jeux::nlig = 5;
    Jeux::ncol = 4;
    g->transferer(0, 2);
    EXPECT_EQ(Jeux::nlig, 3);
    EXPECT_EQ(Jeux::ncol, 3);
    // Cell (0, 0) holds A, so the value grid shows the 2 just taken for it.
    EXPECT_EQ(g->G2->sn(0, 0)->text, "2");
}

TEST_F(DecoBoardTest, RecommencerReturnsToTheStartState) {
    auto g = startKnown();
    plat::RecordingGraphics before(1440, 900);
    g->paint(before);
    // The starting board is read back so that after Reset the letters and results can be compared
    // with it.
    const Board start = readBoard(*g, before);

    // D gets 8 instead of the hidden 7, so the verdict is not the hidden solution; both the field
    // text and the stored value are set so Reset has each to clear.
    const int64_t typed[] = {2, 3, 5, 8};
    for (int64_t k = 0; k <= 3; ++k) {
        field(k)->setText(std::to_string(typed[k]));
        g->transferer(k, typed[k]);
    }
    g->Valider();
    // Discards the boxes raised by the verdict so the last check sees only what Reset and paint
    // raise.
    takeBoxes();
    g->Reset();

    for (int64_t k = 0; k <= 3; ++k) {
        EXPECT_EQ(field(k)->text(), "") << k;
        EXPECT_EQ(g->rep(k), Vide) << k;
    }
    EXPECT_FALSE(g->sol1);
    EXPECT_FALSE(g->sol2);
    EXPECT_FALSE(g->drapvalid);
    EXPECT_FALSE(Jeux::finished);
    plat::RecordingGraphics after(1440, 900);
    g->paint(after);
    const Board b = readBoard(*g, after);
    EXPECT_EQ(b.letters, start.letters);
    EXPECT_EQ(b.columnResults, start.columnResults);
    EXPECT_EQ(b.rowResults, start.rowResults);
    EXPECT_TRUE(b.values.empty());
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(DecoBoardTest, WithoutAGameWindowOnlyThePuzzleIsBuilt) {
    App().wwidth = 1440;
    App().hheight = 900;
    // No window is opened, only the App width and height are set; the answer is still stored, but
    // paint records no call and G1 stays nil because the boards are never built.
    auto g = plat::makeRef<JeuDeco>(1);
    App().currentjeu = g;
    g->transferer(0, 3);
    EXPECT_EQ(g->rep(0), 3);
    g->Reset();
    plat::RecordingGraphics rec(1440, 900);
    g->paint(rec);
    EXPECT_TRUE(rec.calls().empty());
    EXPECT_TRUE(g->G1.isNil());
}

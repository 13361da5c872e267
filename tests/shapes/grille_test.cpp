// The grid of cells: layout and item order, number and letter fills, the hit test and its bounds.
#include <gtest/gtest.h>

#include "shapes/boards/grille.h"
#include "tests/shapes/render.h"

using namespace Shapes;
using plat::Array2;

namespace {

Array2<int64_t> values(std::initializer_list<std::initializer_list<int64_t>> rows) {
    Array2<int64_t> a(static_cast<int64_t>(rows.size()) - 1, static_cast<int64_t>(rows.begin()->size()) - 1);
    int64_t i = 0;
    for (const auto& r : rows) {
        int64_t j = 0;
        for (int64_t v : r) a(i, j++) = v;
        ++i;
    }
    return a;
}

// A 3 x 3 grid at (100, 50), side 80, ratio 0.6.
class GrilleTest : public ::testing::Test {
protected:
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (int64_t i = 0; i <= g.h; ++i)
            for (int64_t j = 0; j <= g.w; ++j) out.push_back(g.sn(i, j)->text);
        return out;
    }
    const PointRef corner = pt(100, 50);
    Grille g{corner, 3, 3, 80, 0.6, 0x000000, 0xFFFFFF, 100, 0};
};

}  // namespace

TEST_F(GrilleTest, CellsSquaresAndLabelsStandWhereTheCornerAndSideSay) {
    EXPECT_EQ(g.bp0.get(), corner.get());
    EXPECT_EQ(g.h, 2);
    EXPECT_EQ(g.w, 2);
    struct Case { int64_t i, j; double cx, cy; };
    for (const Case c : {Case{0, 0, 140, 90}, Case{1, 2, 300, 170}, Case{2, 2, 300, 250}}) {
        EXPECT_DOUBLE_EQ(g.Qu(c.i, c.j)->center->x, c.cx);
        EXPECT_DOUBLE_EQ(g.Qu(c.i, c.j)->center->y, c.cy);
        EXPECT_DOUBLE_EQ(g.sn(c.i, c.j)->x, c.cx);
        EXPECT_DOUBLE_EQ(g.sn(c.i, c.j)->y, c.cy - 12);
    }
    using Pts = std::vector<plat::FigureShape::Point>;
    EXPECT_EQ(g.Qu(0, 0)->points(), (Pts{{100, 130}, {180, 130}, {180, 50}, {100, 50}}));
    EXPECT_EQ(g.Qv(0, 0)->points(), (Pts{{116, 114}, {164, 114}, {164, 66}, {116, 66}}));

    const auto& q = *g.Qu(1, 1);
    EXPECT_EQ(q.borderWidth, 1.5);
    EXPECT_EQ(q.borderOpacity, 100);
    EXPECT_EQ(q.fillOpacity, 0);
    EXPECT_EQ(q.fillColor, 0xFFFFFFu);
    EXPECT_EQ(g.Qv(1, 1)->fillOpacity, 100);
    const auto& label = *g.sn(1, 1);
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(label.size, 40);
    EXPECT_EQ(label.font, "Helvetica");
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.verticalAlignment, 1);
    EXPECT_EQ(g.st->text, "");
    EXPECT_EQ(g.st->x, 0);
    EXPECT_EQ(g.st->size, 30);
}

TEST_F(GrilleTest, ItemsAreOuterSquaresThenOneGroupOfInnerSquaresLabelsAndDragLabel) {
    ASSERT_EQ(g.count(), 10);
    EXPECT_EQ(g.item(0), g.Qu(0, 0));
    EXPECT_EQ(g.item(5), g.Qu(1, 2));
    EXPECT_EQ(g.item(9), g.DD1);
    ASSERT_EQ(g.DD1->count(), 19);
    EXPECT_EQ(g.DD1->item(0), g.Qv(0, 0));
    EXPECT_EQ(g.DD1->item(8), g.Qv(2, 2));
    EXPECT_EQ(g.DD1->item(9), g.sn(0, 0));
    EXPECT_EQ(g.DD1->item(10), g.sn(0, 1));
    EXPECT_EQ(g.DD1->item(17), g.sn(2, 2));
    EXPECT_EQ(g.DD1->item(18), g.st);
}

TEST_F(GrilleTest, MouseInGrilleGivesTheFirstCellInRowMajorOrder) {
    struct Case { double x, y, row, col; };
    const Case cases[] = {
        {140, 90, 0, 0},
        {180, 90, 0, 0},    // edge between (0, 0) and (0, 1)
        {140, 130, 0, 0},   // edge between (0, 0) and (1, 0)
        {180, 130, 0, 0},   // corner of four cells
        {181, 131, 1, 1},
        {340, 290, 2, 2},   // the grid's bottom-right corner
        {341, 290, -1, -1},
        {99, 50, -1, -1},
    };
    for (const auto& c : cases) {
        const auto p = g.MouseInGrille(c.x, c.y, 3, 3);
        EXPECT_EQ(p->x, c.row) << c.x << ", " << c.y;
        EXPECT_EQ(p->y, c.col) << c.x << ", " << c.y;
    }
}

TEST_F(GrilleTest, MouseInGrilleSearchesOnlyTheRowsAndColumnsOfItsBounds) {
    EXPECT_EQ(g.MouseInGrille(300, 250, 2, 2)->x, -1);
    EXPECT_EQ(g.MouseInGrille(220, 170, 2, 2)->x, 1);
    // Bounds left by a larger grid search this grid's cells and nothing beyond them.
    EXPECT_EQ(g.MouseInGrille(500, 500, 5, 5)->x, -1);
    EXPECT_EQ(g.MouseInGrille(300, 250, 5, 5)->y, 2);
}

TEST_F(GrilleTest, GarnirGrilleNumbersTheCellsWithinItsBounds) {
    g.GarnirGrille(values({{-9999, 0, -5}, {12, 7, 100}, {1, 2, 3}}), 3, 3, 30, 0x112233, "Helvetica", true, false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "0", "-5", "12", "7", "100", "1", "2", "3"}));
    EXPECT_EQ(g.sn(1, 1)->size, 30);
    EXPECT_EQ(g.sn(1, 1)->fillColor, 0x112233u);
    EXPECT_EQ(g.sn(0, 0)->size, 30);  // the empty marker's cell is styled too

    g.GarnirGrille(values({{4, 5, 6}}), 1, 3, 20, 0, "Helvetica", true, true);
    EXPECT_EQ(texts(), (std::vector<std::string>{"4", "5", "6", "12", "7", "100", "1", "2", "3"}));
    EXPECT_TRUE(g.sn(0, 2)->italic);
    EXPECT_FALSE(g.sn(1, 0)->italic);

    // Values that do not cover the rows asked for: the cells before the missing one are filled.
    EXPECT_THROW(g.GarnirGrille(values({{8, 8, 8}}), 2, 3, 30, 0, "Helvetica", true, false),
                 plat::OutOfBoundsException);
    EXPECT_EQ(g.sn(0, 2)->text, "8");
}

TEST_F(GrilleTest, GarnirGrilleSymbLettersEveryCellButTheEmptyOnes) {
    g.sn(1, 1)->text = "kept";
    g.sn(1, 1)->size = 11;
    g.GarnirGrilleSymb(values({{0, 1, 2}, {3, -9999, 0}, {1, 1, 1}}), 30, 0, "Helvetica", true, false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"A", "B", "C", "D", "kept", "A", "B", "B", "B"}));
    EXPECT_EQ(g.sn(1, 1)->size, 11);
    EXPECT_EQ(g.sn(0, 0)->size, 30);
    // A value with no character at 65 + v gives no letter rather than a broken text.
    g.GarnirGrilleSymb(values({{-100, INT64_MAX, 25}, {0, 0, 0}, {0, 0, 0}}), 30, 0, "Helvetica", true, false);
    EXPECT_EQ(g.sn(0, 0)->text, "");
    EXPECT_EQ(g.sn(0, 1)->text, "");
    EXPECT_EQ(g.sn(0, 2)->text, "Z");
}

TEST_F(GrilleTest, DrawnThroughQPainter) {
    using namespace testing_render;
    g.GarnirGrille(values({{1, 2, 3}, {40, 50, 60}, {-9999, 8, 9}}), 3, 3, 30, 0, "Helvetica", true, false);
    g.Qv(2, 0)->fillColor = 0xFFFF00;
    g.st->text = "77";
    g.st->x = 420;
    g.st->y = 100;
    QImage img = blank(480, 320);
    draw(img, g);
    savePng(img, "grille");
    EXPECT_EQ(rgbAt(img, 110, 60), kBackground);  // outer squares are not filled here
    EXPECT_EQ(rgbAt(img, 120, 250), 0xFFFF00u);    // the recoloured inner square of (2, 0)
    EXPECT_LT(QColor::fromRgb(rgbAt(img, 180, 100)).green(), 0x40);  // the edge between two cells
    // A number label: its digits lie within the inner square of its cell, about its centre.
    int top = 999, bottom = -1;
    for (int y = 170 - 24; y <= 170 + 24; ++y)
        for (int x = 300 - 24; x <= 300 + 24; ++x)
            if (QColor::fromRgb(rgbAt(img, x, y)).red() < 0x40) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_NEAR((top + bottom) / 2.0, 170, 3);
}

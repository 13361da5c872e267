// Rows and columns of cells: centres and label places, fills, and the row's hit test.
#include <gtest/gtest.h>

#include "shapes/boards/ligne_colonne.h"
#include "tests/shapes/render.h"

using namespace Shapes;
using plat::Array;

namespace {

// Reads the first n label texts, so every index below n must hold a label.
std::vector<std::string> texts(const Array<plat::Ref<plat::TextShape>>& labels, int64_t n) {
    std::vector<std::string> out;
    for (int64_t i = 0; i < n; ++i) out.push_back(labels(i)->text);
    return out;
}

}  // namespace

// With corner (100, 50) and side 40, row cells are centred at x = 120 + 40·i on y = 70, and column
// cells at y = 70 + 40·i on x = 120.
TEST(LigneColonne, CentresAndLabelPlaces) {
    const auto corner = pt(100, 50);
    const Ligne row(corner, 3, 40, 0, 0xFFFFFF, 100, 100);
    const Colonne col(corner, 3, 40, 0, 0xFFFFFF, 100, 100);
    EXPECT_EQ(row.bp0.get(), corner.get());
    EXPECT_EQ(row.Cardinal, 3);
    // w and h hold the last cell index, Cardinal − 1, not the count.
    EXPECT_EQ(row.w, 2);
    EXPECT_EQ(col.h, 2);
    // Row labels sit 12 above their cell's centre (70 − 12 = 58), while column labels sit on the
    // centre.
    struct Case { int64_t i; double rowX, rowY, rowLabelY, colX, colY, colLabelY; };
    const Case cases[] = {
        {0, 120, 70, 58, 120, 70, 70},
        {1, 160, 70, 58, 120, 110, 110},
        {2, 200, 70, 58, 120, 150, 150},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(row.Qu(c.i)->center->x, c.rowX);
        EXPECT_DOUBLE_EQ(row.Qu(c.i)->center->y, c.rowY);
        EXPECT_DOUBLE_EQ(row.snl(c.i)->x, c.rowX);
        EXPECT_DOUBLE_EQ(row.snl(c.i)->y, c.rowLabelY);
        EXPECT_DOUBLE_EQ(col.Qu(c.i)->center->x, c.colX);
        EXPECT_DOUBLE_EQ(col.Qu(c.i)->center->y, c.colY);
        EXPECT_DOUBLE_EQ(col.snl(c.i)->x, c.colX);
        EXPECT_DOUBLE_EQ(col.snl(c.i)->y, c.colLabelY);
    }
    // Squares first, then labels.
    ASSERT_EQ(row.count(), 6);
    EXPECT_EQ(row.item(2), row.Qu(2));
    // Item 3 follows the three squares, so it is the first label.
    EXPECT_EQ(row.item(3), row.snl(0));
    ASSERT_EQ(col.count(), 6);
    EXPECT_EQ(col.item(5), col.snl(2));
    const auto& label = *row.snl(1);
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(label.size, 40);
    EXPECT_EQ(label.verticalAlignment, 1);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(row.Qu(0)->borderWidth, 1.5);
    EXPECT_EQ(row.Qu(0)->fillOpacity, 100);
}

// The row spans x 100 to 220 and y 50 to 90, bounds included. A point on a shared edge such as x =
// 140 goes to the lower index, and a point one unit outside on any side gives −1.
TEST(LigneColonne, MouseInLigneGivesTheFirstCellAtASharedEdge) {
    const Ligne row(pt(100, 50), 3, 40, 0, 0xFFFFFF, 0, 0);  // invisible squares still answer
    struct Case { double x, y; int64_t cell; };
    const Case cases[] = {
        {140, 70, 0}, {141, 70, 1}, {100, 50, 0}, {220, 90, 2}, {99, 50, -1}, {120, 91, -1}, {221, 70, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(row.MouseInLigne(c.x, c.y), c.cell) << c.x << ", " << c.y;
    // With no cells there is nothing to hit, so even the corner gives −1.
    EXPECT_EQ(Ligne(pt(0, 0), 0, 40, 0, 0, 100, 100).MouseInLigne(0, 0), -1);
}

TEST(LigneColonne, FillsWriteNumbersAndStyleAndKeepAtLeastTheirLabelCount) {
    Ligne row(pt(0, 0), 4, 40, 0, 0xFFFFFF, 100, 100);
    // With four cells and five values, −9999 leaves its label empty and the fifth value has no
    // cell to fill.
    row.GarnirLigne(Array<int64_t>::of({-9999, 0, -7, 12, 99}), 30, 0x0000FF, "Helvetica", true, false);
    EXPECT_EQ(texts(row.snl, 4), (std::vector<std::string>{"", "0", "-7", "12"}));
    EXPECT_EQ(row.snl(3)->size, 30);
    EXPECT_EQ(row.snl(3)->fillColor, 0x0000FFu);
    // The label array's upper bound is 16 here, beyond the cell count, but only the first four
    // slots hold labels, so count() is 4 squares plus 4 labels.
    EXPECT_EQ(row.snl.ubound(), 16);
    EXPECT_TRUE(row.snl(4).isNil());
    EXPECT_EQ(row.count(), 8);

    // Too few values: the cells before the missing one are filled.
    EXPECT_THROW(row.GarnirLigne(Array<int64_t>::of({5, 6}), 30, 0, "Helvetica", true, false),
                 plat::OutOfBoundsException);
    // The throw comes on the third value: the first two cells already show 5 and 6, and the last
    // two keep −7 and 12.
    EXPECT_EQ(texts(row.snl, 4), (std::vector<std::string>{"5", "6", "-7", "12"}));

    Colonne col(pt(0, 0), 2, 40, 0, 0xFFFFFF, 100, 100);
    col.GarnirColonne(Array<int64_t>::of({3, -9999}), 30, 0, "Helvetica", true, true);
    EXPECT_EQ(texts(col.snl, 2), (std::vector<std::string>{"3", ""}));
    // A two-cell column's label array has upper bound 4, and the last argument true makes its
    // labels italic.
    EXPECT_EQ(col.snl.ubound(), 4);
    EXPECT_TRUE(col.snl(1)->italic);
}

// 17 and 20 cells reach past the upper bound 16 a four-cell row had, and 5 and 7 past the 4 a
// two-cell column had, so every cell here is labelled only if the label array holds enough slots
// for the whole board.
TEST(LigneColonne, LongerBoardsAreLabelledToTheirLastCell) {
    struct Case { int64_t n; bool column; };
    for (const auto& c : {Case{17, false}, Case{20, false}, Case{5, true}, Case{7, true}}) {
        // Array takes its upper bound, so n − 1 gives n slots: for n = 17, indices 0 to 16 hold 1
        // to 17.
        Array<int64_t> tab(c.n - 1);
        for (int64_t i = 0; i < c.n; ++i) tab(i) = i + 1;
        std::vector<std::string> expected;
        for (int64_t i = 0; i < c.n; ++i) expected.push_back(std::to_string(i + 1));
        if (c.column) {
            Colonne col(pt(0, 0), c.n, 10, 0, 0, 100, 100);
            col.GarnirColonne(tab, 30, 0, "Helvetica", true, false);
            EXPECT_EQ(texts(col.snl, c.n), expected) << c.n;
        } else {
            Ligne row(pt(0, 0), c.n, 10, 0, 0, 100, 100);
            row.GarnirLigne(tab, 30, 0, "Helvetica", true, false);
            EXPECT_EQ(texts(row.snl, c.n), expected) << c.n;
        }
    }
}

TEST(LigneColonne, DrawnThroughQPainter) {
    using namespace testing_render;
    // Cells span x 20 to 180 and y 20 to 60; the fourth, from x 140, holds the −9999 marker and so
    // shows no digits.
    Ligne row(pt(20, 20), 4, 40, 0, 0xFFFFFF, 100, 100);
    row.GarnirLigne(Array<int64_t>::of({1, 22, -3, -9999}), 30, 0, "Helvetica", true, false);
    Colonne col(pt(220, 20), 3, 40, 0, 0xFFFFFF, 0, 0);
    col.GarnirColonne(Array<int64_t>::of({4, 55, 6}), 30, 0, "Helvetica", true, false);
    QImage img = blank(300, 160);
    draw(img, row);
    draw(img, col);
    savePng(img, "ligne_colonne");
    EXPECT_EQ(rgbAt(img, 170, 30), 0xFFFFFFu);   // the empty fourth cell
    EXPECT_EQ(rgbAt(img, 230, 30), kBackground);  // the column's squares are invisible
}

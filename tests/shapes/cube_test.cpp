// The parallelogram and the oblique cube: corners, item order, styles, and the caller's points kept.
#include <gtest/gtest.h>

#include "platform/recording_graphics.h"
#include "shapes/cube.h"
#include "tests/shapes/render.h"

using namespace Shapes;
using plat::FigureShape;
using plat::LineShape;
using Pts = std::vector<FigureShape::Point>;

// With the first point at the origin, the outline's fourth corner (10, 10) is the sum of the other
// two, and the centre (5, 5) lies midway between the first and fourth corners.
TEST(Parallelogramme, OutlineFromItsCornerAndCentre) {
    const Parallelogramme p(pt(0, 0), pt(10, 0), pt(0, 10));
    EXPECT_EQ(p.points(), (Pts{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_DOUBLE_EQ(p.center->x, 5);
    EXPECT_DOUBLE_EQ(p.center->y, 5);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.borderOpacity, 100);
    // A nil second point makes the constructor throw.
    EXPECT_THROW(Parallelogramme(pt(0, 0), PointRef(), pt(0, 10)), plat::NilObjectException);
}

TEST(Cube, EdgesFromTheHiddenVertexThenThreeFaces) {
    // o is a corner and u, v, w are added to it as edge vectors, so o + u = (400, 250) is the
    // front face's second corner.
    const auto o = pt(400, 500), u = pt(0, -250), v = pt(250, 0), w = pt(125, -125);
    const Cube c(o, u, v, w);
    // The cube keeps the caller's point objects themselves, so their identities compare equal.
    EXPECT_EQ(c.bp.get(), o.get());
    EXPECT_EQ(c.bp1.get(), u.get());
    EXPECT_EQ(c.bp2.get(), v.get());
    EXPECT_EQ(c.bp3.get(), w.get());
    // Three edge lines come first, then three face parallelogrammes.
    ASSERT_EQ(c.count(), 6);

    // Every edge starts at the hidden vertex o + w = (525, 375) and runs to o + w + u, to o + w +
    // v, and back to o.
    const double lines[3][4] = {{525, 375, 525, 125}, {525, 375, 775, 375}, {525, 375, 400, 500}};
    for (int i = 0; i < 3; ++i) {
        const auto l = plat::cast<LineShape>(c.item(i));
        EXPECT_EQ((std::vector<double>{l->x, l->y, l->x2, l->y2}),
                  (std::vector<double>(lines[i], lines[i] + 4))) << "edge " << i;
        EXPECT_EQ(l->borderWidth, 1.5);
        EXPECT_EQ(l->borderOpacity, 100);
    }
    // The front face is o, o + u, o + u + v, o + v; then the top runs from o + u through o + u +
    // w; then the side runs from o + v through o + u + v + w.
    const Pts faces[3] = {
        {{400, 500}, {400, 250}, {650, 250}, {650, 500}},
        {{400, 250}, {525, 125}, {775, 125}, {650, 250}},
        {{650, 500}, {650, 250}, {775, 125}, {775, 375}},
    };
    for (int i = 0; i < 3; ++i) {
        const auto f = plat::cast<Parallelogramme>(c.item(3 + i));
        EXPECT_EQ(f->points(), faces[i]) << "face " << i;
        EXPECT_EQ(f->borderWidth, 2);
        EXPECT_EQ(f->borderColor, 0x000000u);
        EXPECT_EQ(f->borderOpacity, 100);
        EXPECT_EQ(f->fillColor, 0xFFFFFFu);
        // A fill opacity below full lets what lies behind a face show faintly through it.
        EXPECT_EQ(f->fillOpacity, 80);
    }
    EXPECT_EQ(c.borderWidth, 1.5);
    EXPECT_THROW(Cube(o, u, PointRef(), w), plat::NilObjectException);
}

TEST(Cube, DrawnAtAnOffsetTheFrontFaceHidesTheBackEdges) {
    using namespace testing_render;
    const Cube c(pt(100, 300), pt(0, -200), pt(200, 0), pt(100, -100));
    QImage img = blank(500, 400);
    draw(img, c, 50, 50);
    savePng(img, "cube");
    // The back vertex (200, 200) + offset lies behind the front face: 80% white over its edges.
    const QColor behind = QColor::fromRgb(rgbAt(img, 250, 250 + 20));
    // The background's red is 0, so red above 180 at (250, 270), inside the moved front face,
    // shows the face's white fill laid over the green.
    EXPECT_GT(behind.red(), 180);
    EXPECT_EQ(rgbAt(img, 150, 350), 0x000000u);  // the front face's corner O, moved by the offset
    // (40, 350) lies left of the moved cube, whose leftmost x is 150, so the green background
    // shows there.
    EXPECT_EQ(rgbAt(img, 40, 350), kBackground);
}

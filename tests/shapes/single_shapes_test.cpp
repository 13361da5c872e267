// The square, disc, rectangle, arrow head and hexagon: outlines, fixed styles, drawing, hit tests.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/recording_graphics.h"
#include "shapes/carre.h"
#include "shapes/disque.h"
#include "shapes/rect.h"
#include "shapes/tip_hexagone.h"
#include "tests/shapes/render.h"

using namespace Shapes;
using plat::FigureShape;
using plat::RecordingGraphics;

namespace {

using Pts = std::vector<FigureShape::Point>;

// Where a drawn figure's outline points land in the window.
std::vector<std::pair<double, double>> landed(const RecordingGraphics::Drawn& d) {
    // Only figure shapes are expected here. Each outline point is turned by the recorded rotation,
    // multiplied by the recorded scale and then moved to the recorded position. With rotation 0
    // and scale 1, the point (-20, -10) drawn at (50, 50) lands at (30, 40).
    const auto& f = static_cast<const FigureShape&>(*d.shape);
    std::vector<std::pair<double, double>> out;
    const double c = std::cos(d.rotation), s = std::sin(d.rotation);
    for (const auto& p : f.points())
        out.emplace_back(d.x + d.scale * (c * p.x - s * p.y), d.y + d.scale * (s * p.x + c * p.y));
    return out;
}

}  // namespace

TEST(Carre, OutlineAroundItsCentreInWindowCoordinates) {
    const Carre q(pt(40, 40), 80);
    // The outline is placed in window coordinates around the centre: centre 40 and side 80 give
    // corners at 0 and 80, so the figure's own x and y stay 0.
    EXPECT_EQ(q.points(), (Pts{{0, 80}, {80, 80}, {80, 0}, {0, 0}}));
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.y, 0);
    EXPECT_EQ(q.borderOpacity, 100);
    EXPECT_EQ(q.borderColor, 0x000000u);

    // Built from a size alone, the outline starts at the origin, runs round the other way and has
    // no centre, so a hit test raises NilObjectException.
    const Carre bare(30);
    EXPECT_EQ(bare.points(), (Pts{{0, 0}, {30, 0}, {30, 30}, {0, 30}}));
    EXPECT_TRUE(bare.center.isNil());
    EXPECT_THROW(bare.MouseInSquare(1, 1), plat::NilObjectException);
}

TEST(Carre, MouseInSquareIncludesTheEdgesAndFollowsUpdate) {
    Carre q(pt(40, 40), 80);
    struct Case { double x, y; bool in; };
    // Edges count as inside: 0 and 80 are in, while half a pixel past either side, or a tenth, is
    // out.
    const Case cases[] = {
        {0, 0, true}, {80, 80, true}, {40, 40, true}, {80.5, 40, false}, {40, -0.5, false}, {-0.1, 80, false},
    };
    for (const auto& c : cases) EXPECT_EQ(q.MouseInSquare(c.x, c.y), c.in) << c.x << ", " << c.y;
    // update changes the size used by the hit test but not the outline: side 100 around centre 40
    // reaches x 90.
    q.update(100);
    EXPECT_TRUE(q.MouseInSquare(90, 40));
    EXPECT_EQ(q.points(), (Pts{{0, 80}, {80, 80}, {80, 0}, {0, 0}}));  // the outline keeps its size
}

TEST(Carre, GridAndCheckerboardDrawOneCopyPerCell) {
    Carre q(10);
    RecordingGraphics g;
    // One copy is drawn per cell, spaced by the side of 10, column by column: x 100 and then 110,
    // each with y 50, 60 and 70.
    q.drawgrille(100, 50, 1, 2, g);
    std::vector<std::vector<double>> offsets;
    for (const auto& c : g.calls()) offsets.push_back(c.numbers);
    EXPECT_EQ(offsets, (std::vector<std::vector<double>>{
                           {100, 50}, {100, 60}, {100, 70}, {110, 50}, {110, 60}, {110, 70}}));

    g.clear();
    // Damier draws each cell twice, first at full size and then reduced. It leaves the square in
    // its last state: scale 0.6666666666, opaque fill in the second colour, and border in the
    // first colour with opacity 0.
    q.Damier(0, 0, 1, 0, 2, 0xFF0000, 0x0000FF, g);
    ASSERT_EQ(g.calls().size(), 4u);
    EXPECT_EQ(g.calls()[2].numbers, (std::vector<double>{20, 20}));
    EXPECT_EQ(g.calls()[3].numbers, (std::vector<double>{30, 20}));
    const auto drawn = g.drawnShapes();  // the outline pass full size, the checker pass reduced
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].scale, 1);
    // The scale is the literal 0.6666666666, not 2/3, which is why the equality is exact.
    EXPECT_EQ(drawn[2].scale, 0.6666666666);
    EXPECT_EQ(q.scale, 0.6666666666);
    EXPECT_EQ(q.fillOpacity, 100);
    EXPECT_EQ(q.borderOpacity, 0);
    EXPECT_EQ(q.fillColor, 0x0000FFu);
    EXPECT_EQ(q.borderColor, 0xFF0000u);
}

TEST(Disque, HitsWithinItsSizeNotItsDrawnRadius) {
    Disque d(pt(100, 100), 40);
    EXPECT_EQ(d.width, 40);
    EXPECT_EQ(d.height, 40);
    struct Case { double x, y; bool hit; };
    // The hit test compares the distance from the centre with the size 40, strictly: 139 is a hit,
    // 140 is not, and (100, 60.5) is 39.5 away.
    const Case cases[] = {{120, 100, true}, {139, 100, true}, {140, 100, false}, {100, 60.5, true}};
    for (const auto& c : cases) EXPECT_EQ(d.PointInDisc(pt(c.x, c.y)), c.hit) << c.x << ", " << c.y;
    // update sets the width to 60 but rayon stays 40, so the hit zone keeps its old limit.
    d.update(60);
    EXPECT_EQ(d.width, 60);
    EXPECT_EQ(d.rayon, 40);
    EXPECT_TRUE(d.PointInDisc(pt(139, 100)));
    EXPECT_FALSE(d.PointInDisc(pt(140, 100)));
    EXPECT_THROW(d.PointInDisc(plat::Ref<BasicPoint>()), plat::NilObjectException);
}

TEST(Disque, StylesAndLabel) {
    const auto c = pt(1, 2);
    const Disque d(c, 40);
    EXPECT_EQ(d.center.get(), c.get());
    EXPECT_EQ(d.Rang, 0);
    EXPECT_EQ(d.fillOpacity, 100);
    EXPECT_EQ(d.fillColor, 0xFFFFFFu);
    EXPECT_EQ(d.borderOpacity, 100);
    EXPECT_EQ(d.borderColor, 0x000000u);
    EXPECT_EQ(d.borderWidth, 1.5);
    EXPECT_EQ(d.x, 0);  // its owner places it
    // A disc built with a centre gets an empty label in 30-point black Helvetica, not bold, at x
    // 0.
    ASSERT_FALSE(d.stm.isNil());
    EXPECT_EQ(d.stm->text, "");
    EXPECT_EQ(d.stm->font, "Helvetica");
    EXPECT_EQ(d.stm->size, 30);
    EXPECT_EQ(d.stm->fillColor, 0x000000u);
    EXPECT_FALSE(d.stm->bold);
    EXPECT_EQ(d.stm->x, 0);

    // Built from a size alone, a disc has neither a label nor a centre.
    const Disque bare(40);
    EXPECT_TRUE(bare.stm.isNil());
    EXPECT_TRUE(bare.center.isNil());
}

TEST(Disque, PaintDrawsTheDiscAtTheOffsetAndTheLabelWhereItStands) {
    Disque d(pt(0, 0), 40);
    d.stm->x = 7;
    RecordingGraphics g;
    // Paint passes its offset only to the disc. The label is drawn at (0, 0) because it carries
    // its own position, here x 7.
    d.Paint(g, 50, 60);
    ASSERT_EQ(g.calls().size(), 2u);
    EXPECT_EQ(g.calls()[0].shape, &d);
    EXPECT_EQ(g.calls()[0].numbers, (std::vector<double>{50, 60}));
    EXPECT_EQ(g.calls()[1].shape, d.stm.get());
    EXPECT_EQ(g.calls()[1].numbers, (std::vector<double>{0, 0}));

    Disque bare(40);
    g.clear();
    bare.Paint(g, 50, 60);
    // Without a label, only the disc is drawn.
    EXPECT_EQ(g.calls().size(), 1u);
}

TEST(Rect, PointInRectUsesTheCurrentSizeAroundTheCentre) {
    Rect r(pt(0, 0), 60, 20);
    EXPECT_EQ(r.width, 60);
    EXPECT_EQ(r.height, 20);
    EXPECT_EQ(r.fillOpacity, 100);
    EXPECT_EQ(r.fillColor, 0xFFFFFFu);
    EXPECT_EQ(r.borderOpacity, 100);
    // Edges count as inside: 60 by 20 around (0, 0) reaches ±30 and ±10, and half a pixel beyond
    // is outside.
    EXPECT_TRUE(r.PointInRect(pt(30, 10)));
    EXPECT_TRUE(r.PointInRect(pt(-30, -10)));
    EXPECT_FALSE(r.PointInRect(pt(30.5, 0)));
    EXPECT_FALSE(r.PointInRect(pt(0, 10.5)));
    // The hit test reads width each time, so widening to 100 takes in x 50.
    r.width = 100;
    EXPECT_TRUE(r.PointInRect(pt(50, 0)));
    // A rectangle with a nil centre raises NilObjectException on its first hit test.
    EXPECT_THROW(Rect(plat::Ref<BasicPoint>(), 5, 5).PointInRect(pt(0, 0)), plat::NilObjectException);
}

TEST(Hexagone, SingleVerticesAroundItsPosition) {
    const Hexagone h(10);
    EXPECT_EQ(h.pi, 3.1415926535);
    EXPECT_EQ(h.cot, 10);
    const auto& p = h.points();
    ASSERT_EQ(p.size(), 6u);
    // The six vertices lie on a circle of radius cot, starting at a sixth of pi and stepping by a
    // third of pi. The first is (10 cos 30°, 10 sin 30°) ≈ (8.660254, 5) and the second is (0,
    // 10).
    const double expected[6][2] = {{8.660254, 5}, {0, 10}, {-8.660254, 5}, {-8.660254, -5}, {0, -10}, {8.660254, -5}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(p[i].x, expected[i][0], 1e-5) << i;
        EXPECT_NEAR(p[i].y, expected[i][1], 1e-5) << i;
    }
    // The vertices are stored as float, and the angle is the pi field 3.1415926535 divided by 6,
    // so exact equality holds only against that same float rounding.
    EXPECT_EQ(p[0].x, static_cast<float>(10 * std::cos(0.5235987755833333)));
    EXPECT_EQ(h.fillOpacity, 100);
    EXPECT_EQ(h.borderOpacity, 100);
}

TEST(Tip, DrawTurnsItAboutItsPoint) {
    Tip t;
    // The point is at the origin, the back corners are 20 behind and 10 to either side, and the
    // notch is 8 behind; the outline closes back on the point.
    EXPECT_EQ(t.points(), (Pts{{0, 0}, {-20, -10}, {-8, 0}, {-20, 10}, {0, 0}}));
    EXPECT_EQ(t.borderWidth, 1.5);
    EXPECT_EQ(t.fillColor, 0xFFFFFFu);

    struct Case {
        double angle;
        std::vector<std::pair<double, double>> corners;  // point, back corner, notch, back corner
    };
    // With y growing downward, a quarter turn takes the back corner (-20, -10) to (50 + 10, 50 -
    // 20) = (60, 30), so the point aims down.
    const Case cases[] = {
        {0, {{50, 50}, {30, 40}, {42, 50}, {30, 60}}},
        {std::numbers::pi / 2, {{50, 50}, {60, 30}, {50, 42}, {40, 30}}},  // pointing down
    };
    for (const auto& c : cases) {
        RecordingGraphics g;
        t.Draw(g, c.angle, 50, 50);
        // Draw keeps the angle as the tip's rotation.
        EXPECT_EQ(t.rotation, c.angle);
        const auto drawn = g.drawnShapes();
        ASSERT_EQ(drawn.size(), 1u);
        const auto pts = landed(drawn[0]);
        for (size_t i = 0; i < c.corners.size(); ++i) {
            EXPECT_NEAR(pts[i].first, c.corners[i].first, 1e-9) << "angle " << c.angle << " point " << i;
            EXPECT_NEAR(pts[i].second, c.corners[i].second, 1e-9) << "angle " << c.angle << " point " << i;
        }
    }
}

TEST(SingleShapes, DrawnThroughQPainterWhereTheirModelPutsThem) {
    using namespace testing_render;
    QImage img = blank(400, 200);
    // Side 80 around (60, 60) spans 20 to 100, which is why x 20 shows the border.
    Carre q(pt(60, 60), 80);
    q.borderWidth = 3;
    draw(img, q);
    Disque d(pt(180, 60), 40);
    // A lone disc is not placed on its centre, so x and y are set here, and the label is put 10
    // below the centre.
    d.x = 180; d.y = 60;
    d.stm->text = "7";
    d.stm->x = 180; d.stm->y = 70;
    {
        QPainter p(&img);
        plat::PainterGraphics g(p, 400, 200);
        d.Paint(g, 0, 0);
        Tip t;
        // The tip's point is at (300, 40); the samples below sit just behind it.
        t.Draw(g, -0.3926990816915475, 300, 40);
    }
    Rect r(pt(100, 150), 120, 40);
    r.x = 100; r.y = 150; r.cornerWidth = 15; r.cornerHeight = 15; r.borderWidth = 2.5;
    draw(img, r);
    Hexagone h(30);
    h.x = 280; h.y = 140; h.fillColor = 0xFFFF00;
    draw(img, h);
    savePng(img, "single_shapes");

    EXPECT_EQ(rgbAt(img, 60, 60), 0xFFFFFFu);  // a new figure's fill: white
    EXPECT_EQ(rgbAt(img, 20, 60), 0x000000u);   // its left edge
    EXPECT_EQ(rgbAt(img, 180, 52), 0xFFFFFFu);  // inside the disc, above its label
    // (180, 85) is 25 from the centre, past the drawn radius.
    EXPECT_EQ(rgbAt(img, 180, 85), kBackground);  // beyond the drawn radius of 20
    EXPECT_EQ(rgbAt(img, 100, 150), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(img, 280, 140), 0xFFFF00u);
    // (280, 105) is 35 above the centre of a hexagon of radius 30.
    EXPECT_EQ(rgbAt(img, 280, 105), kBackground);
    EXPECT_NE(rgbAt(img, 297, 41), kBackground);  // just behind the arrow's point, turned up
    EXPECT_EQ(rgbAt(img, 297, 38), kBackground);
}

// The retained shapes: group operations, and each kind drawn through QPainter where it belongs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/array.h"
#include "platform/recording_graphics.h"
#include "platform/shapes2d.h"
#include "tests/shapes/render.h"

using namespace plat;
using testing_render::kBackground;
using testing_render::render;
using testing_render::rgbAt;

namespace {

// kBlack is the colour the tests probe for wherever a border or line is drawn without setting its
// colour (figure, line and arc below).
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000;

// Border opacity 0 leaves only the fill, so pixel probes measure the fill's own extent without a
// stroke widening it.
Ref<OvalShape> oval(double x, double y, double w, double h, uint32_t fill) {
    auto o = makeRef<OvalShape>();
    o->x = x; o->y = y; o->width = w; o->height = h;
    o->fillColor = fill;
    o->borderOpacity = 0;
    return o;
}

struct Probe {
    int x, y;
    uint32_t rgb;
};

// Each probe is checked on its own, so one wrong pixel does not hide the others, and the message
// names the coordinates that failed.
void expectPixels(const QImage& img, std::initializer_list<Probe> probes) {
    for (const auto& p : probes)
        EXPECT_EQ(rgbAt(img, p.x, p.y), p.rgb) << "at (" << p.x << ", " << p.y << ")";
}

}  // namespace

// Indices are zero-based. insert accepts count() as a position, which appends, but nothing beyond
// it; item and remove accept only 0..count()-1. Trace: append a, then c, gives [a, c]; insert(1,
// b) gives [a, b, c]; remove(0) leaves [b, c].
TEST(Group2D, KeepsItemsInOrderAndRejectsIndicesOutside) {
    Group2D g;
    auto a = oval(0, 0, 1, 1, kRed), b = oval(0, 0, 1, 1, kRed), c = oval(0, 0, 1, 1, kRed);
    g.append(a);
    g.append(c);
    g.insert(1, b);
    ASSERT_EQ(g.count(), 3);
    EXPECT_EQ(g.item(0), a);
    EXPECT_EQ(g.item(1), b);
    EXPECT_EQ(g.item(2), c);
    g.remove(0);
    EXPECT_EQ(g.count(), 2);
    EXPECT_EQ(g.item(0), b);
    // With two items left, 2 is one past the end for item and remove, and -1 is never valid.
    EXPECT_THROW(g.item(2), OutOfBoundsException);
    EXPECT_THROW(g.item(-1), OutOfBoundsException);
    EXPECT_THROW(g.remove(2), OutOfBoundsException);
    // On two items, 3 is two past the end and is refused; 2, equal to count(), is accepted below.
    EXPECT_THROW(g.insert(3, a), OutOfBoundsException);
    g.insert(2, a);  // at the end
    EXPECT_EQ(g.item(2), a);
}

// A segment whose start equals the previous end adds only its end point. Here (0.1, 0)-(10, 0)
// adds two points and (10, 0)-(10, 10) adds one. (5, 5)-(0, 10) adds two, because (5, 5) is not
// (10, 10): five points in all.
TEST(FigureShape, KeepsPointsInSinglePrecisionAndJoinsContiguousSegments) {
    FigureShape f;
    f.addSegment(0.1, 0, 10, 0);
    f.addSegment(10, 0, 10, 10);
    f.addSegment(5, 5, 0, 10);  // not joined to the last end: both ends kept
    ASSERT_EQ(f.points().size(), 5u);
    EXPECT_EQ(f.points()[0].x, 0.1f);
    // 0.1 narrowed to float equals 0.1f but no longer equals the double 0.1, which shows that the
    // point was stored in single precision.
    EXPECT_NE(static_cast<double>(f.points()[0].x), 0.1);
    EXPECT_EQ(f.points()[3], (FigureShape::Point{5, 5}));
}

TEST(PainterGraphicsShapes, EachKindFillsWhereItStands) {
    // Oval: centred on its position, width and height its whole extent.
    expectPixels(render(*oval(50, 50, 40, 20, kRed)),
                 {{50, 50, kRed}, {68, 50, kRed}, {72, 50, kBackground}, {50, 58, kRed}, {50, 62, kBackground}});

    // Rounded rectangle: centred, corners cut.
    auto rr = makeRef<RoundRectShape>();
    // 60 by 20 centred at (100, 100) spans x 70..130 and y 90..110; (129, 109) lies in the corner
    // the 15-by-15 rounding removes, so it stays background.
    rr->x = 100; rr->y = 100; rr->width = 60; rr->height = 20; rr->cornerWidth = 15; rr->cornerHeight = 15;
    rr->fillColor = kBlue; rr->borderOpacity = 0;
    expectPixels(render(*rr), {{100, 100, kBlue}, {128, 100, kBlue}, {132, 100, kBackground},
                               {100, 108, kBlue}, {100, 112, kBackground}, {129, 109, kBackground}});

    // Figure: outline points relative to the position, filled inside, border on the edge.
    auto f = makeRef<FigureShape>();
    // Three sides of a 40 square are filled as a closed outline. Offset by (100, 20), it spans x
    // 100..140 and y 20..60. (120, 40) is inside; (100, 40) and (140, 40) lie on edges under the
    // width-4 border; (95, 40) is past half the border's width.
    f->addSegment(0, 0, 40, 0);
    f->addSegment(40, 0, 40, 40);
    f->addSegment(40, 40, 0, 40);
    f->x = 100; f->y = 20; f->fillColor = kRed; f->borderWidth = 4;
    expectPixels(render(*f), {{120, 40, kRed}, {100, 40, kBlack}, {140, 40, kBlack}, {95, 40, kBackground}});

    // Line: from its position to its second point, both in the same frame.
    auto l = makeRef<LineShape>();
    // Line (10, 10)-(90, 10), 3 wide: (50, 15) is beyond half the width and (95, 10) past the end
    // point.
    l->x = 10; l->y = 10; l->x2 = 90; l->y2 = 10; l->borderWidth = 3;
    expectPixels(render(*l), {{50, 10, kBlack}, {50, 15, kBackground}, {95, 10, kBackground}});

    // Arc: filled as the wedge to the centre; angles turn clockwise from +x.
    auto a = makeRef<ArcShape>();
    // Radius 40 about (100, 100), a quarter turn from +x toward +y (down on screen). The wedge
    // covers the lower-right quadrant, so (115, 115) is red, while lower-left (85, 115) and
    // upper-right (115, 85) are not.
    a->x = 100; a->y = 100; a->width = 80; a->height = 80;
    a->startAngle = 0; a->arcAngle = std::numbers::pi / 2;
    a->fillColor = kRed; a->borderOpacity = 0;
    expectPixels(render(*a), {{115, 115, kRed}, {85, 115, kBackground}, {115, 85, kBackground}});
    // Unfilled, only the curve shows, not the radii; a flat ellipse gives a straight stroke.
    a->fillOpacity = 0;
    a->borderOpacity = 100;
    a->borderWidth = 3;
    // A half turn from +x through +y passes (100, 140) at the bottom. (100, 120) inside the wedge
    // and (120, 100) on a radius stay background.
    a->arcAngle = std::numbers::pi;
    expectPixels(render(*a), {{100, 140, kBlack}, {100, 120, kBackground}, {120, 100, kBackground}});
    // Height 0 collapses the half ellipse onto y = 100 from x 140 to 60, a straight stroke through
    // the centre; (100, 104) is beyond half the 3-pixel width.
    a->height = 0;
    expectPixels(render(*a), {{100, 100, kBlack}, {120, 100, kBlack}, {100, 104, kBackground}});
}

TEST(PainterGraphicsShapes, OpacityAndBorderWidthGovernWhatShows) {
    auto o = oval(50, 50, 40, 40, kRed);
    // Opacities run from 0 to 100: fill 0 leaves the interior background, and the full-opacity
    // blue border shows at the left edge, x = 50 - 20 = 30.
    o->fillOpacity = 0;
    o->borderOpacity = 100;
    o->borderWidth = 4;
    o->borderColor = kBlue;
    expectPixels(render(*o), {{50, 50, kBackground}, {30, 50, kBlue}});

    o->fillOpacity = 50;
    o->borderOpacity = 0;
    // Fill at 50 over the background: red about 255/2 and green about half the background's 0xD0,
    // each within 2 for rounding.
    const QColor half = QColor::fromRgb(rgbAt(render(*o), 50, 50));
    EXPECT_NEAR(half.red(), 255 / 2, 2);  // half red over the green background
    EXPECT_NEAR(half.green(), 0xD0 / 2, 2);
}

TEST(PainterGraphicsShapes, RotationAndScaleTurnAboutThePosition) {
    auto l = makeRef<LineShape>();
    l->x = 100; l->y = 100; l->x2 = 140; l->y2 = 100; l->borderWidth = 3;
    // Turned about its position, not its midpoint: the end (140, 100) moves to (100, 140), so
    // (100, 130) is on the line and (130, 100) is not.
    l->rotation = std::numbers::pi / 2;  // clockwise on the screen: the line now points down
    expectPixels(render(*l), {{100, 130, kBlack}, {130, 100, kBackground}});

    auto o = oval(100, 100, 20, 20, kRed);
    // Scale 2 makes the 20-pixel oval 40 across about (100, 100): 117 and 83 are inside, 123
    // outside.
    o->scale = 2;
    expectPixels(render(*o), {{117, 100, kRed}, {100, 83, kRed}, {123, 100, kBackground}});
}

TEST(PainterGraphicsShapes, GroupMovesTurnsAndScalesItsItemsAndDrawsThemInOrder) {
    auto g = makeRef<Group2D>();
    g->x = 50;
    g->append(oval(0, 50, 30, 30, kRed));
    g->append(oval(10, 50, 30, 30, kBlue));  // drawn over the first
    // Drawn at (10, 10): the first oval's centre goes from (0, 50) to (60, 60) and the second's to
    // (70, 60), each radius 15. (50, 60) is covered only by red, (65, 60) by both with blue on
    // top, (82, 60) by blue only, and (88, 60) by neither.
    const QImage img = render(*g, 10, 10);
    expectPixels(img, {{50, 60, kRed}, {65, 60, kBlue}, {82, 60, kBlue}, {88, 60, kBackground}});

    auto s = makeRef<Group2D>();
    // Local (20, 0) is scaled to (40, 0), turned to (0, 40), then moved to (100, 140); the 10-wide
    // oval becomes radius 10, so y 148 is inside and 152 outside. Without the turn it would sit at
    // (140, 100), which stays background.
    s->x = 100; s->y = 100; s->scale = 2; s->rotation = std::numbers::pi / 2;
    s->append(oval(20, 0, 10, 10, kRed));  // lands at (100, 140), 20 across
    expectPixels(render(*s), {{100, 140, kRed}, {100, 148, kRed}, {100, 152, kBackground}, {140, 100, kBackground}});
}

TEST(PainterGraphicsShapes, TextAnchorsFollowTheAlignments) {
    struct Case {
        int64_t h, v;
        // -30 and 30 mark a centred case; 0 marks the edge that must sit on the anchor.
        double expectLeft, expectRight;  // relative to the anchor x
        bool inkAbove, inkBelow;         // relative to the anchor y
    };
    const Case cases[] = {
        {TextShape::HDefault, TextShape::VBaseline, -30, 30, true, false},
        {TextShape::HLeft, TextShape::VTop, 0, 60, false, true},
        {TextShape::HRight, TextShape::VBottom, -60, 0, true, false},
        {TextShape::HCenter, TextShape::VMiddle, -30, 30, true, true},
    };
    for (const auto& c : cases) {
        TextShape t;
        t.text = "HHH";
        t.size = 40;
        t.bold = true;
        t.x = 100; t.y = 100;
        t.horizontalAlignment = c.h;
        t.verticalAlignment = c.v;
        const QImage img = render(t);
        // The bounds start outside the image so the first ink pixel sets them; maxX still -1 after
        // the scan means nothing was drawn, which the assertion below stops on.
        int minX = 999, maxX = -1, minY = 999, maxY = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (rgbAt(img, x, y) != kBackground) {
                    minX = std::min(minX, x); maxX = std::max(maxX, x);
                    minY = std::min(minY, y); maxY = std::max(maxY, y);
                }
        SCOPED_TRACE(testing::Message() << "alignment " << c.h << "/" << c.v);
        ASSERT_GE(maxX, 0);
        // Within a few pixels of where the anchor puts the ink (side bearings and rounding).
        if (c.expectLeft == 0) {
            EXPECT_NEAR(minX, 100, 6);
        }
        if (c.expectRight == 0) {
            EXPECT_NEAR(maxX, 100, 6);
        }
        if (c.expectLeft == -30) {
            EXPECT_NEAR((minX + maxX) / 2.0, 100, 3);
        }
        // A one-pixel band around the anchor line allows for antialiasing. Baseline and bottom put
        // all ink above y 99, top puts all of it below 101, and middle straddles it.
        EXPECT_EQ(minY < 99, c.inkAbove);
        EXPECT_EQ(maxY > 101, c.inkBelow);
    }
}

TEST(PainterGraphicsShapes, TextIsDrawnInItsFillColourAtItsSizeInPixels) {
    TextShape t;
    t.text = "H";
    t.size = 40;
    t.fillColor = kRed;
    t.x = 100; t.y = 100;
    const QImage img = render(t);
    int minY = 999, maxY = -1;
    bool red = false;
    // Antialiased edges are blends, so at least one pixel must be exactly the fill colour. The
    // ink's height is measured at the same time.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (rgbAt(img, x, y) != kBackground) {
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                red = red || rgbAt(img, x, y) == kRed;
            }
    EXPECT_TRUE(red);
    // A capital's height is about 0.7 of the size in pixels, whatever the image's resolution.
    EXPECT_NEAR(maxY - minY + 1, 0.72 * 40, 4);
}

TEST(RecordingGraphics, KeepsEveryCallInOrder) {
    RecordingGraphics g(300, 200);
    auto o = oval(1, 2, 3, 4, kRed);
    g.setPenColor(kBlue);
    g.setFont("Helvetica");
    g.setTextSize(30);
    g.setBold(true);
    g.drawText("abc", 5, 6);
    g.drawLine(1, 2, 3, 4);
    g.drawPolygon({0, 0, 1, 0, 1, 1});
    g.fillRect(7, 8, 9, 10);
    g.drawShape(*o, 11, 12);
    using Op = RecordingGraphics::Op;
    // One entry per call, in call order, with the arguments in typed fields: colour, text,
    // numbers, flag and shape.
    const auto& c = g.calls();
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].op, Op::PenColor);
    EXPECT_EQ(c[0].color, kBlue);
    EXPECT_EQ(c[1].text, "Helvetica");
    EXPECT_EQ(c[2].numbers, std::vector<double>{30});
    EXPECT_TRUE(c[3].flag);
    EXPECT_EQ(c[4].text, "abc");
    EXPECT_EQ(c[4].numbers, (std::vector<double>{5, 6}));
    EXPECT_EQ(c[5].numbers, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(c[6].numbers, (std::vector<double>{0, 0, 1, 0, 1, 1}));
    EXPECT_EQ(c[7].op, Op::FillRect);
    EXPECT_EQ(c[8].op, Op::Shape);
    // The entry keeps both the raw pointer and the owning reference, and both must be o.
    EXPECT_EQ(c[8].shape, o.get());
    EXPECT_EQ(c[8].shapeRef, o);
    EXPECT_EQ(c[8].numbers, (std::vector<double>{11, 12}));
    // callsOf filters the entries by operation.
    EXPECT_EQ(g.callsOf(Op::Shape).size(), 1u);
    EXPECT_EQ(g.width(), 300);
}

TEST(RecordingGraphics, ListsTheShapesOfAGroupWhereTheyLand) {
    auto inner = makeRef<Group2D>();
    inner->x = 10; inner->scale = 2;
    auto a = oval(5, 0, 1, 1, kRed);
    inner->append(a);
    auto outer = makeRef<Group2D>();
    outer->x = 100; outer->y = 100; outer->rotation = std::numbers::pi / 2;
    auto b = oval(0, 0, 1, 1, kBlue);
    outer->append(b);
    outer->append(inner);

    RecordingGraphics g;
    // drawnShapes lists leaves with their composed position, scale and rotation, not the groups
    // themselves. outer's origin (100, 100) drawn at (1, 2) lands at (101, 102), which is where b
    // lands.
    g.drawShape(*outer, 1, 2);
    const auto drawn = g.drawnShapes();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].shape, b.get());
    EXPECT_DOUBLE_EQ(drawn[0].x, 101);
    EXPECT_DOUBLE_EQ(drawn[0].y, 102);
    EXPECT_EQ(drawn[1].shape, a.get());
    // inner's origin lands at (101, 112); a's (5, 0) is scaled by 2 and turned a quarter.
    EXPECT_NEAR(drawn[1].x, 101, 1e-9);
    // a's (5, 0) scaled by 2 is (10, 0), a quarter turn makes it (0, 10), and added to (101, 112)
    // it gives (101, 122).
    EXPECT_NEAR(drawn[1].y, 122, 1e-9);
    EXPECT_DOUBLE_EQ(drawn[1].scale, 2);
    EXPECT_DOUBLE_EQ(drawn[1].rotation, std::numbers::pi / 2);

    // Moved and drawn again: listed at both places, each as it was when drawn.
    outer->x = 300;
    outer->rotation = 0;
    // Second draw: b lands at (300, 100) and inner's origin at (310, 100); a's (5, 0) scaled by 2
    // adds 10, giving (320, 100).
    g.drawShape(*outer, 0, 0);
    const auto twice = g.drawnShapes();
    ASSERT_EQ(twice.size(), 4u);
    EXPECT_DOUBLE_EQ(twice[0].x, 101);
    EXPECT_NEAR(twice[1].y, 122, 1e-9);
    EXPECT_DOUBLE_EQ(twice[2].x, 300);
    EXPECT_DOUBLE_EQ(twice[3].x, 320);
    EXPECT_DOUBLE_EQ(twice[3].y, 100);
}

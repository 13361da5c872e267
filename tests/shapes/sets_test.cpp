// The sets of squares, numbered discs and card slots: layout, item order, fills and identification.
#include <gtest/gtest.h>

#include "shapes/boards/set_of_discs.h"
#include "shapes/boards/set_of_rects.h"
#include "shapes/boards/set_of_squares.h"
#include "tests/shapes/render.h"

using namespace Shapes;
using plat::Array;

namespace {

// Builds the point array in the order given, making a fresh point for each pair through pt, so the
// tests can compare the set's stored points with these by identity.
Array<PointRef> points(std::initializer_list<std::pair<double, double>> xy) {
    Array<PointRef> a;
    for (const auto& [x, y] : xy) a.append(pt(x, y));
    return a;
}

}  // namespace

// The set keeps the caller's point objects: bp0 and each square's centre hold the very same
// pointers. The items list the three squares first and then their three labels, for a count of
// twice the cardinal.
TEST(SetOfSquares, SquaresThenLabelsOnTheCallersPoints) {
    const auto centres = points({{100, 200}, {150, 200}, {300, 40}});
    const SetOfSquares s(centres, 3, 26, 1.0, 0x000000, 0xFFFFFF, 100, 100);
    EXPECT_EQ(s.Cardinal, 3);
    ASSERT_EQ(s.count(), 6);
    for (int64_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.item(i), s.Qu(i));
        EXPECT_EQ(s.item(3 + i), s.snl(i));
        EXPECT_EQ(s.bp0(i).get(), centres(i).get());
        EXPECT_EQ(s.Qu(i)->center.get(), centres(i).get());
        EXPECT_DOUBLE_EQ(s.snl(i)->x, centres(i)->x);
        // Each label sits 10 below its square's centre, so the first centre (100, 200) puts its
        // label at (100, 210).
        EXPECT_DOUBLE_EQ(s.snl(i)->y, centres(i)->y + 10);
    }
    EXPECT_EQ(s.snl(0)->verticalAlignment, 3);
    EXPECT_EQ(s.Qu(0)->borderWidth, 1.5);
    // Size 26 gives a half-side of 13 around (100, 200), so (113, 213) is the frame's lower-right
    // corner; it counts as inside because the hit test includes the edges.
    EXPECT_TRUE(s.Qu(0)->MouseInSquare(113, 213));

    // With no points and a cardinal of 0 the arrays stay empty, and ubound reports -1.
    const SetOfSquares none(Array<PointRef>(), 0, 26, 1.0, 0, 0, 100, 100);
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.Qu.ubound(), -1);
    // A cardinal larger than the number of points given raises OutOfBoundsException.
    EXPECT_THROW(SetOfSquares(centres, 4, 26, 1.0, 0, 0, 100, 100), plat::OutOfBoundsException);
}

TEST(SetOfSquares, GarnirWritesTextsAndKeepsTheLabelsStyle) {
    SetOfSquares s(points({{0, 0}, {50, 0}, {100, 0}, {150, 0}}), 4, 40, 1.0, 0, 0xFFFFFF, 100, 100);
    // Five values for four squares: only the first four are written and 77 is left unused; -9999
    // writes an empty label, and the others their decimal text.
    s.Garnir(Array<int64_t>::of({-9999, 0, -5, 12, 77}), 40, 0xFF0000, "Arial", false, true);
    const std::vector<std::string> expected{"", "0", "-5", "12"};
    for (int64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.snl(i)->text, expected[static_cast<size_t>(i)]);
        // The label style does not follow Garnir's arguments: size 40, red, Arial and italic are
        // passed, yet every label stays 30-point black bold Helvetica, not italic.
        EXPECT_EQ(s.snl(i)->size, 30);
        EXPECT_EQ(s.snl(i)->font, "Helvetica");
        EXPECT_EQ(s.snl(i)->fillColor, 0x000000u);
        EXPECT_TRUE(s.snl(i)->bold);
        EXPECT_FALSE(s.snl(i)->italic);
    }
    // An array shorter than the cardinal fails part way through: labels are written in order, so
    // the first two already read "1" and "2" when the third index raises OutOfBoundsException.
    EXPECT_THROW(s.Garnir(Array<int64_t>::of({1, 2}), 30, 0, "Helvetica", true, false), plat::OutOfBoundsException);
    EXPECT_EQ(s.snl(1)->text, "2");
}

TEST(SetOfDiscs, DiscsNumberedFromOneWithLabelsBelowTheirCentres) {
    const auto centres = points({{100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}});
    // Each disc owns its label, so the items are the discs alone and the count equals the
    // cardinal.
    const SetOfDiscs s(centres, 5, 40, 1.0, 0x000000, 0xFFFFFF, 100, 100);
    EXPECT_EQ(s.Cardinal, 5);
    EXPECT_EQ(s.ray, 40);
    ASSERT_EQ(s.count(), 5);  // the labels are not items
    for (int64_t i = 0; i < 5; ++i) {
        const auto& d = *s.Di(i);
        EXPECT_EQ(s.item(i), s.Di(i));
        EXPECT_EQ(s.bp0(i).get(), centres(i).get());
        EXPECT_EQ(d.center.get(), centres(i).get());
        EXPECT_EQ(d.x, centres(i)->x);
        EXPECT_EQ(d.width, 40);
        // Discs are numbered from 1, and each label stands 10 below its centre: centre y 100 gives
        // label y 110.
        EXPECT_EQ(d.stm->text, std::to_string(i + 1));
        EXPECT_EQ(d.stm->y, 110);
    }
    // With no discs, any point answers 0.
    EXPECT_EQ(SetOfDiscs(Array<PointRef>(), 0, 40, 1.0, 0, 0, 100, 100).IdentifierDisque(pt(0, 0)), 0);
    EXPECT_THROW(SetOfDiscs(centres, 6, 40, 1.0, 0, 0, 100, 100), plat::OutOfBoundsException);
}

TEST(SetOfDiscs, IdentifierDisquePrefersTheDrawnDiscThenTheNearestZone) {
    // Discs 40 across whose sensitive zones (radius 40) overlap: centres 50 apart.
    SetOfDiscs s(points({{100, 100}, {150, 100}, {400, 100}}), 3, 40, 1.0, 0, 0xFFFFFF, 100, 100);
    struct Case { double x, y; int64_t number; const char* why; };
    // Each disc is drawn with radius 20, half its size of 40, but senses within 40 of its centre.
    // Drawn discs win: 139.9 is 10.1 from the second centre, so it answers 2, though it is 39.9
    // from the first. Outside every drawn disc the nearest zone wins: 124 is 24 from the first and
    // 26 from the second, so it answers 1. The zone is strict: 60 is exactly 40 from the first and
    // answers 0, while 60.5 answers 1.
    const Case cases[] = {
        {100, 100, 1, "centre of the first"},
        {139.9, 100, 2, "inside the second drawn disc, within the first's zone"},
        {131, 100, 2, "inside the second drawn disc, near its edge"},
        {119, 100, 1, "inside the first drawn disc, within the second's zone"},
        {124, 100, 1, "between the drawn discs, nearer the first"},
        {126, 100, 2, "between the drawn discs, nearer the second"},
        {60.5, 100, 1, "in the first's zone only"},
        {60, 100, 0, "exactly at the zone's distance"},
        {400, 139.9, 3, "within the third's zone"},
        {270, 100, 0, "far from every disc"},
    };
    for (const auto& c : cases) EXPECT_EQ(s.IdentifierDisque(pt(c.x, c.y)), c.number) << c.why;
    // A nil point raises NilObjectException rather than answering 0.
    EXPECT_THROW(s.IdentifierDisque(PointRef()), plat::NilObjectException);

    // The answer is the number written on the disc.
    s.Di(2)->stm->text = "12";
    // The answer is read from the label text and truncated to an integer: "7.9" gives 7, and text
    // holding no number gives 0.
    EXPECT_EQ(s.IdentifierDisque(pt(400, 100)), 12);
    s.Di(2)->stm->text = "7.9";
    EXPECT_EQ(s.IdentifierDisque(pt(400, 100)), 7);
    s.Di(2)->stm->text = "";
    EXPECT_EQ(s.IdentifierDisque(pt(400, 100)), 0);
}

// Centres 20 apart make the drawn discs overlap. (110, 100) is 10 from both and answers 2, the
// disc drawn later; (85, 100) lies only in the first drawn disc.
TEST(SetOfDiscs, DrawnDiscsOverlappingAnswerTheOneOnTop) {
    SetOfDiscs s(points({{100, 100}, {120, 100}}), 2, 40, 1.0, 0, 0xFFFFFF, 100, 100);
    EXPECT_EQ(s.IdentifierDisque(pt(110, 100)), 2);
    EXPECT_EQ(s.IdentifierDisque(pt(85, 100)), 1);
}

TEST(SetOfRects, SlotCentresAndSizes) {
    // The sizes 195.9 by 95.9 are kept as the integers 195 and 95 in each frame.
    const SetOfRects s(pt(100, 50), 15, 195.9, 95.9, 1.0, 0x000000, 0xFFFFFF, 100, 100);
    EXPECT_EQ(s.Cardinal, 15);
    ASSERT_EQ(s.count(), 15);
    // Slot centres step 200 across from x 100, six to a row, and the rows stand at y 50, 151 and
    // 252; slots 12 to 14 fill the first three places of the third row.
    const double xs[6] = {100, 300, 500, 700, 900, 1100};
    for (int64_t l = 0; l < 15; ++l) {
        const double x = xs[l % 6];
        const double y = l < 6 ? 50 : l < 12 ? 151 : 252;
        EXPECT_DOUBLE_EQ(s.bp0(l)->x, x) << l;
        EXPECT_DOUBLE_EQ(s.bp0(l)->y, y) << l;
        const auto& r = *s.Re(l);
        EXPECT_EQ(s.item(l), s.Re(l));
        EXPECT_EQ(r.center.get(), s.bp0(l).get());
        EXPECT_EQ(r.x, s.bp0(l)->x);
        EXPECT_EQ(r.y, s.bp0(l)->y);
        EXPECT_EQ(r.width, 195);
        EXPECT_EQ(r.height, 95);
        EXPECT_EQ(r.cornerWidth, 15);
        EXPECT_EQ(r.cornerHeight, 15);
        EXPECT_EQ(r.borderWidth, 2.5);
        // No group stands on any slot until Garnir places one.
        EXPECT_TRUE(s.sm(l).isNil());
    }
    // Only a cardinal of 15 is accepted here: 14 raises OutOfBoundsException and 16 raises
    // NilObjectException.
    EXPECT_THROW(SetOfRects(pt(100, 50), 14, 10, 10, 1.0, 0, 0, 100, 100), plat::OutOfBoundsException);
    EXPECT_THROW(SetOfRects(pt(100, 50), 16, 10, 10, 1.0, 0, 0, 100, 100), plat::NilObjectException);
}

TEST(SetOfRects, IdentifierRectAnswersOnlyTableSlots) {
    const SetOfRects s(pt(100, 50), 15, 195.9, 95.9, 1.0, 0, 0xFFFFFF, 100, 100);
    struct Case { double x, y; int64_t slot; };
    // Slot 0's frame, 195 by 95 around (100, 50), runs from x 2.5 to 197.5 and from y 2.5 to 97.5.
    // Its corner is inside, while x 200 falls in the 5-pixel gap before slot 1. The third row,
    // slots 12 to 14, never answers; only slots 0 to 11 do.
    const Case cases[] = {
        {197.5, 97.5, 0},  // the corner of slot 0's frame
        {200, 50, -1},     // between slots 0 and 1
        {300, 151, 7},
        {1100, 151, 11},
        {100, 252, -1},    // selection slot 12
        {300, 252, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(s.IdentifierRect(pt(c.x, c.y)), c.slot) << c.x << ", " << c.y;

    // Frames wider than the pitch overlap: the lower slot answers.
    const SetOfRects wide(pt(100, 50), 15, 260, 95, 1.0, 0, 0, 100, 100);
    // Width 260 makes slot 0 span x -30 to 230 and slot 1 span 170 to 430; (200, 50) lies in both,
    // and the lower index answers.
    EXPECT_EQ(wide.IdentifierRect(pt(200, 50)), 0);
}

TEST(SetOfRects, GarnirPlacesGroupsOnSlots) {
    SetOfRects s(pt(100, 50), 15, 195, 95, 1.0, 0, 0xFFFFFF, 100, 100);
    Array<plat::Ref<plat::Group2D>> cards;
    for (int i = 0; i < 12; ++i) cards.append(plat::makeRef<plat::Group2D>());
    // The array form reads twelve groups and puts group i on slot i, 10 below the slot's centre;
    // slots 12 to 14 stay empty.
    s.Garnir(cards);
    for (int64_t i = 0; i < 12; ++i) {
        EXPECT_EQ(s.sm(i), cards(i));
        EXPECT_EQ(cards(i)->x, s.bp0(i)->x);
        EXPECT_EQ(cards(i)->y, s.bp0(i)->y + 10);
    }
    EXPECT_TRUE(s.sm(12).isNil());

    // The single form places the group exactly on the slot's centre, without the 10-pixel drop.
    s.Garnir(cards(3), 3);
    EXPECT_EQ(s.sm(3), cards(3));
    EXPECT_EQ(cards(3)->y, s.bp0(3)->y);  // 10 pixels higher than the array form puts it
    // Slot 13 is the second place of the third row, centre (300, 252).
    s.Garnir(cards(5), 13);
    EXPECT_EQ(cards(5)->x, 300);
    EXPECT_EQ(cards(5)->y, 252);

    // An index past the last slot raises OutOfBoundsException; a nil group raises
    // NilObjectException and leaves the slot empty.
    EXPECT_THROW(s.Garnir(cards(0), 15), plat::OutOfBoundsException);
    EXPECT_THROW(s.Garnir(plat::Ref<plat::Group2D>(), 14), plat::NilObjectException);
    EXPECT_TRUE(s.sm(14).isNil());
    cards.remove(11);
    // Eleven groups are one short of the twelve the array form reads.
    EXPECT_THROW(s.Garnir(cards), plat::OutOfBoundsException);
}

TEST(Sets, DrawnThroughQPainter) {
    using namespace testing_render;
    QImage img = blank(640, 420);
    SetOfSquares squares(points({{40, 40}, {80, 40}, {120, 40}}), 3, 26, 1.0, 0, 0xFFFFFF, 100, 100);
    squares.snl(1)->text = "2";
    draw(img, squares);
    SetOfDiscs discs(points({{200, 40}, {260, 40}, {320, 40}}), 3, 40, 1.0, 0, 0xFFFFFF, 100, 100);
    discs.Di(1)->fillColor = 0xFF0000;
    draw(img, discs);
    {
        QPainter p(&img);
        plat::PainterGraphics g(p, img.width(), img.height());
        // The disc labels are drawn on their own at zero offset because each one stands at its own
        // coordinates.
        for (int64_t i = 0; i < discs.Cardinal; ++i) g.drawShape(*discs.Di(i)->stm, 0, 0);
    }
    SetOfRects table(pt(52.5, 50), 15, 100, 95, 1.0, 0, 0xFFFFFF, 100, 100);
    auto card = plat::makeRef<plat::Group2D>();
    auto face = plat::makeRef<Disque>(60);
    face->fillColor = 0xFFFF00;
    card->append(face);
    // The card is placed on slot 7 and drawn with the same downward offset of 100 as the table, so
    // the sample at (157, 251) falls on its yellow face.
    table.Garnir(card, 7);
    draw(img, table, 0, 100);
    draw(img, *card, 0, 100);
    savePng(img, "sets");
    // Disc 1 is centred at (260, 40) with drawn radius 20; (260, 24) is 16 above the centre and
    // above its label, so it shows the red fill.
    EXPECT_EQ(rgbAt(img, 260, 24), 0xFF0000u);  // the recoloured disc, above its number
    EXPECT_EQ(rgbAt(img, 157, 251), 0xFFFF00u);  // the card on slot 7, moved by the offset
}

// Points and vectors: arithmetic that never changes its operands, angles, projections, alignment.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "shapes/point.h"

using namespace Shapes;

namespace {

// An ASSERT in a void helper ends only the helper, so a nil point is reported without its
// coordinates being read, and the calling test goes on.
void expectAt(const PointRef& p, double x, double y) {
    ASSERT_FALSE(p.isNil());
    EXPECT_DOUBLE_EQ(p->x, x);
    EXPECT_DOUBLE_EQ(p->y, y);
}

}  // namespace

// Between two points, * is the dot product, 1·3 + 2·4 = 11, and Vect the cross product, 1·4 − 2·3
// = −2; (1, 1) to (4, 5) is a 3-4-5 triangle.
TEST(BasicPoint, ArithmeticMakesNewPointsAndLeavesOperandsAlone) {
    const auto a = pt(1, 2), b = pt(3, 4), c = pt(3, 6);
    expectAt(a + b, 4, 6);
    expectAt(a - b, -2, -2);
    expectAt(a * 3, 3, 6);
    expectAt(c / 3, 1, 2);
    expectAt(a->Mulp(3.0), 3, 6);
    EXPECT_DOUBLE_EQ(a * b, 11);
    EXPECT_DOUBLE_EQ(a->Mulp(b), 11);
    EXPECT_DOUBLE_EQ(a->Vect(b), -2);
    EXPECT_DOUBLE_EQ(b->norme(), 5);
    EXPECT_DOUBLE_EQ(pt(1, 1)->Distance(pt(4, 5)), 5);
    EXPECT_DOUBLE_EQ(pt(1, 1)->Sqrdistance(pt(4, 5)), 25);
    // The operands still hold their values after every operation above.
    expectAt(a, 1, 2);
    expectAt(b, 3, 4);
    expectAt(c, 3, 6);
    // Duplicata gives a separate object with the same coordinates.
    const auto d = a->Duplicata();
    EXPECT_NE(d.get(), a.get());
    expectAt(d, 1, 2);
    EXPECT_EQ(pt(1.5, -2)->getString(), "(1.5,-2)");
}

// A nil operand throws whether it stands on the left, on the right or as an argument, and the
// failed Set leaves a as it was.
TEST(BasicPoint, AMissingOperandRaisesTheMissingObjectError) {
    const auto a = pt(1, 2);
    const PointRef none;
    EXPECT_THROW(a + none, plat::NilObjectException);
    EXPECT_THROW(none - a, plat::NilObjectException);
    EXPECT_THROW(a->Distance(none), plat::NilObjectException);
    EXPECT_THROW(a->Location(none, a), plat::NilObjectException);
    EXPECT_THROW(a->Set(none), plat::NilObjectException);
    expectAt(a, 1, 2);
}

TEST(BasicPoint, AnglepolaireRunsFromZeroToJustBelowAFullTurn) {
    struct Case { double x, y, angle; };
    const Case cases[] = {
        {1, 0, 0},
        {-1, 0, std::numbers::pi},
        {0, -1, 4.712388980269863},  // the full turn is 6.28318530706476, not 2·pi
        {0, 0, 0},
        {0, 1, std::numbers::pi / 2},
    };
    // EXPECT_EQ compares exactly, so each angle must match these constants bit for bit; a negative
    // y gives an angle above pi rather than a negative one, and the origin gives 0.
    for (const auto& c : cases) EXPECT_EQ(pt(c.x, c.y)->Anglepolaire(), c.angle) << c.x << ", " << c.y;
}

// Location is where the projection falls along a to b, as a fraction of its length: (5, 5)
// projects to x = 5, giving 0.5, and (−1, 3) gives −0.1.
TEST(BasicPoint, LocationPlacesTheProjectionOnTheLine) {
    struct Case { double x, y, t; bool auDela, between; };
    const Case cases[] = {
        {5, 5, 0.5, true, true},
        {-1, 3, -0.1, false, false},
        {15, 0, 1.5, true, false},
        {0, 7, 0, true, true},
        {10, -2, 1, true, true},
    };
    const auto a = pt(0, 0), b = pt(10, 0);
    for (const auto& c : cases) {
        const auto p = pt(c.x, c.y);
        EXPECT_DOUBLE_EQ(p->Location(a, b), c.t) << c.x << ", " << c.y;
        // AuDela holds for a fraction of 0 or more, and Between for 0 to 1 with both ends
        // included, as the cases at 0 and 1 show.
        EXPECT_EQ(p->AuDela(a, b), c.auDela) << c.x << ", " << c.y;
        EXPECT_EQ(p->Between(a, b), c.between) << c.x << ", " << c.y;
    }
    // A line through one point has no direction: no number, and neither test holds.
    EXPECT_TRUE(std::isnan(pt(1, 1)->Location(a, a)));
    EXPECT_FALSE(pt(1, 1)->AuDela(a, a));
    EXPECT_FALSE(pt(1, 1)->Between(a, a));
}

TEST(BasicPoint, AlignesAllowsAHundredthOfSineAndOfLength) {
    struct Case { double ax, ay, bx, by; bool aligned; };
    const Case cases[] = {
        {10, 0, 20, 0.1, true},
        {10, 0, 20, 3, false},
        {0.005, 0, 20, 3, true},   // a point within 0.01 of self lies on every line
        {10, 0, 0, 0.005, true},
        {10, 0, -20, 0, true},     // on the line, on the other side
        {10, 0, 20, 0.2, true},    // sine 0.0099995: just inside
        {10, 0, 20, 0.201, false}, // sine 0.01005: just outside
        {0, 0.01, 20, 3, false},   // exactly 0.01 away is not near enough
    };
    // Each case is checked against the same origin, so A and B are judged by their direction and
    // distance from (0, 0).
    const auto self = pt(0, 0);
    for (const auto& c : cases)
        EXPECT_EQ(self->alignes(pt(c.ax, c.ay), pt(c.bx, c.by)), c.aligned)
            << "A (" << c.ax << ", " << c.ay << ") B (" << c.bx << ", " << c.by << ")";
}

TEST(BasicPoint, OrientationIsTheSignOfTheTurn) {
    const auto o = pt(0, 0);
    // The sign of the cross product of A − self and B − self: a quarter turn from (1, 0) to (0, 1)
    // gives +1, the reverse gives −1, and collinear points give 0.
    EXPECT_EQ(o->Orientation(pt(1, 0), pt(0, 1)), 1);
    EXPECT_EQ(o->Orientation(pt(0, 1), pt(1, 0)), -1);
    EXPECT_EQ(o->Orientation(pt(1, 0), pt(5, 0)), 0);
}

TEST(BasicPoint, NormerAndPerpendicularKeepTooShortVectorsAsTheyAre) {
    const auto tiny = pt(0.01, 0);
    // Length 0.01 counts as too short, so normer hands back the same object; (3, 4) is scaled to
    // length 1.
    EXPECT_EQ(tiny->normer().get(), tiny.get());
    const auto unit = pt(3, 4)->normer();
    expectAt(unit, 0.6, 0.8);

    // VecNorPerp turns (x, y) to (−y, x) and scales it to length 1: (0, 2) becomes (−2, 0), then
    // (−1, 0).
    expectAt(pt(0, 2)->VecNorPerp(), -1, 0);
    const auto zero = pt(0, 0);
    const auto perp0 = zero->VecNorPerp();
    // Unlike normer, a zero vector gives a different point, not itself.
    EXPECT_NE(perp0.get(), zero.get());
    expectAt(perp0, 0, 0);
    // A vector too short to scale is still turned a quarter, (0.005, 0) to (0, 0.005), but keeps
    // its length.
    expectAt(pt(0.005, 0)->VecNorPerp(), 0, 0.005);
}

TEST(BasicPoint, SetIsTheOnlyWriter) {
    const auto p = pt(1, 2), q = pt(7, 8);
    // Set copies q's coordinates into p; setting a point from itself changes nothing.
    p->Set(q);
    expectAt(p, 7, 8);
    p->Set(p);
    expectAt(p, 7, 8);
}

TEST(BiBPoint, HoldsTheCallersPointsAndHasADirectionOnlyWithBothEnds) {
    const auto a = pt(1, 1), b = pt(4, 5);
    // The segment holds a and b themselves, and its direction is Second − First: (4, 5) − (1, 1) =
    // (3, 4).
    const BiBPoint s(a, b);
    EXPECT_EQ(s.First.get(), a.get());
    EXPECT_EQ(s.Second.get(), b.get());
    expectAt(s.VecteurDirecteur(), 3, 4);
    // A missing end gives a nil direction instead of throwing, unlike the point arithmetic above.
    EXPECT_TRUE(BiBPoint(a, PointRef()).VecteurDirecteur().isNil());
    EXPECT_TRUE(BiBPoint(PointRef(), b).VecteurDirecteur().isNil());
}

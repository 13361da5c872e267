// The point and vector of the plane, and the segment.
#include "shapes/point.h"

#include <cmath>

#include "platform/text.h"

namespace Shapes {

namespace {
// Just below 2·pi, so that an angle never reaches a full turn.
constexpr double kFullTurn = 6.28318530706476;
// Serves both as an absolute length, below which a vector counts as zero in alignes and normer,
// and as a bound on the sine of an angle in alignes.
constexpr double kTolerance = 0.01;
}  // namespace

PointRef operator+(const PointRef& a, const PointRef& b) { return pt(a->x + b->x, a->y + b->y); }
PointRef operator-(const PointRef& a, const PointRef& b) { return pt(a->x - b->x, a->y - b->y); }
PointRef operator*(const PointRef& a, double k) { return pt(k * a->x, k * a->y); }
PointRef operator/(const PointRef& a, double k) { return pt(a->x / k, a->y / k); }
double operator*(const PointRef& a, const PointRef& b) { return a->x * b->x + a->y * b->y; }

// u and v run from this point to a and b. This point, a (1, 0) and b (-2, 0.01) give u×v = 0.01,
// under 0.01·1·2.00002 ≈ 0.02, so they count as aligned. Opposite directions pass as well as equal
// ones.
bool BasicPoint::alignes(const PointRef& a, const PointRef& b) const {
    const BasicPoint u(a->x - x, a->y - y), v(b->x - x, b->y - y);
    const double nu = u.norme(), nv = v.norme();
    if (nu < kTolerance || nv < kTolerance) return true;
    return std::abs(u.x * v.y - v.x * u.y) < kTolerance * nu * nv;
}

// atan2 gives (-pi, pi]; negative angles are shifted by kFullTurn, so (0, -1) gives about 4.712.
double BasicPoint::Anglepolaire() const {
    const double a = std::atan2(y, x);
    return a >= 0 ? a : a + kFullTurn;
}

// True when the projection falls on a or beyond it, on b's side.
bool BasicPoint::AuDela(const PointRef& a, const PointRef& b) const { return Location(a, b) >= 0; }

// Tests where the projection falls, so a point far off the segment but beside it still passes.
bool BasicPoint::Between(const PointRef& a, const PointRef& b) const {
    const double t = Location(a, b);
    return t >= 0 && t <= 1;
}

double BasicPoint::Distance(const PointRef& p) const { return BasicPoint(x - p->x, y - p->y).norme(); }

PointRef BasicPoint::Duplicata() const { return pt(x, y); }

std::string BasicPoint::getString() const {
// g++ 12 at -O2 reports a false overlap in the inlined string copy of "(" + text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    return "(" + plat::toDecimalText(x) + "," + plat::toDecimalText(y) + ")";
#pragma GCC diagnostic pop
}

// t = ((p - a)·(b - a)) / |b - a|². With a (0, 0), b (4, 0) and this point (1, 3), t = 4 / 16 =
// 0.25.
double BasicPoint::Location(const PointRef& a, const PointRef& b) const {
    const double bax = b->x - a->x, bay = b->y - a->y;
    return (bax * (x - a->x) + bay * (y - a->y)) / (bax * bax + bay * bay);
}

double BasicPoint::Mulp(const PointRef& p) const { return x * p->x + y * p->y; }
PointRef BasicPoint::Mulp(double k) const { return pt(k * x, k * y); }

double BasicPoint::norme() const { return std::sqrt(x * x + y * y); }

// At length 0.01 or less the result is this very object, so a later Set on the result moves this
// point too.
PointRef BasicPoint::normer() {
    const double n = norme();
    if (n > kTolerance) return pt(x / n, y / n);
    return PointRef(shared_from_this());
}

// Sign of the cross product (a - this) × (b - this); only an exact zero gives 0, with no
// tolerance.
double BasicPoint::Orientation(const PointRef& a, const PointRef& b) const {
    const double v = (a->x - x) * (b->y - y) - (b->x - x) * (a->y - y);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

void BasicPoint::Set(const PointRef& p) {
    const double px = p->x, py = p->y;
    x = px;
    y = py;
}

double BasicPoint::Sqrdistance(const PointRef& p) const {
    const double dx = x - p->x, dy = y - p->y;
    return dx * dx + dy * dy;
}

// The quarter turn (x, y) → (-y, x), normalised: (3, 4) gives (-0.8, 0.6). The zero vector gets a
// new zero point, not itself.
PointRef BasicPoint::VecNorPerp() const {
    if (x == 0 && y == 0) return pt(0, 0);
    return pt(-y, x)->normer();
}

double BasicPoint::Vect(const PointRef& p) const { return x * p->y - p->x * y; }

// Points from First to Second and keeps the segment's length.
PointRef BiBPoint::VecteurDirecteur() const {
    if (First.isNil() || Second.isNil()) return PointRef();
    return Second - First;
}

}  // namespace Shapes

// The point and vector of the plane, shared by reference, and the segment made of two of them.
#pragma once
#include <memory>
#include <string>

#include "platform/ref.h"

namespace Shapes {

class BasicPoint;
using PointRef = plat::Ref<BasicPoint>;

// Every operation but Set leaves its operands alone and returns a new point, except normer,
// which hands back the point itself when it is too short to normalise.
class BasicPoint : public std::enable_shared_from_this<BasicPoint> {
public:
    BasicPoint() = default;
    BasicPoint(double x, double y) : x(x), y(y) {}

    double x = 0;
    double y = 0;

    bool alignes(const PointRef& a, const PointRef& b) const;
    double Anglepolaire() const;  // in [0, 6.28318530706476)
    bool AuDela(const PointRef& a, const PointRef& b) const;
    bool Between(const PointRef& a, const PointRef& b) const;
    double Distance(const PointRef& p) const;
    PointRef Duplicata() const;
    std::string getString() const;
    // Where the projection falls on the line through a (0) and b (1).
    double Location(const PointRef& a, const PointRef& b) const;
    double Mulp(const PointRef& p) const;  // dot product
    PointRef Mulp(double k) const;
    double norme() const;
    PointRef normer();  // the point must be held through a Ref
    double Orientation(const PointRef& a, const PointRef& b) const;
    void Set(const PointRef& p);
    double Sqrdistance(const PointRef& p) const;
    PointRef VecNorPerp() const;
    double Vect(const PointRef& p) const;  // cross product
};

inline PointRef pt(double x, double y) { return plat::makeRef<BasicPoint>(x, y); }

// Operands of the operators are references; a nil one raises the missing-object error.
PointRef operator+(const PointRef& a, const PointRef& b);
PointRef operator-(const PointRef& a, const PointRef& b);
PointRef operator*(const PointRef& a, double k);
PointRef operator/(const PointRef& a, double k);
double operator*(const PointRef& a, const PointRef& b);  // dot product

class BiBPoint {
public:
    BiBPoint(const PointRef& a, const PointRef& b) : First(a), Second(b) {}
    PointRef First;
    PointRef Second;
    PointRef VecteurDirecteur() const;  // nil when an end is missing
};

}  // namespace Shapes

// The rounded rectangle of the card slots and the duel games, hit-tested around its centre.
#pragma once
#include <cstdint>

#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/point.h"

namespace Shapes {

// Stands at its own position (its centre), which its owner sets.
class Rect : public plat::RoundRectShape {
public:
    Rect(const PointRef& centre, int64_t w, int64_t h);  // the centre may be nil

    PointRef center;

    // Bounds included, with the current width and height; raises the missing-object error
    // without a centre.
    bool PointInRect(const PointRef& p) const;
    void Paint(plat::Graphics& g, double x, double y) { g.drawShape(*this, x, y); }
};

}  // namespace Shapes

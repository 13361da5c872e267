// The disc with its label: drawn `rayon` across, and hit within `rayon` of its centre.
#pragma once
#include <cstdint>

#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "shapes/point.h"

namespace Shapes {

// Stands at its own position (its centre), which its owner sets.
class Disque : public plat::OvalShape {
public:
    // With a centre for the hit test and an empty label ("Helvetica" 30, black, at (0, 0)).
    Disque(const PointRef& centre, double d);
    // Neither centre nor label.
    explicit Disque(double d);

    PointRef center;
    int64_t Rang = 0;
    double rayon = 0;  // the drawn diameter, and the hit distance
    plat::Ref<plat::TextShape> stm;

    // The disc at offset (x, y), then its label at its own position.
    void Paint(plat::Graphics& g, double x, double y);
    // Strictly nearer than `rayon` to the centre: twice the drawn radius.
    bool PointInDisc(const PointRef& p) const;
    // Drawn size only; `rayon` keeps its value.
    void update(double d) { width = height = d; }
};

}  // namespace Shapes

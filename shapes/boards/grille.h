// The grid of rows x columns cells: outer and inner squares, cell labels and a free drag label.
#pragma once
#include <cstdint>
#include <string>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/carre.h"
#include "shapes/point.h"

namespace Shapes {

// Every shape stands at window coordinates; the grid's own position stays (0, 0).
// Items: the outer squares row by row, then DD1 (inner squares, cell labels, drag label).
class Grille : public plat::Group2D {
public:
    Grille(const PointRef& corner, int64_t rows, int64_t cols, double side, double ratio, uint32_t c1,
           uint32_t c2, int64_t border, int64_t fill);

    PointRef bp0;   // top-left corner, the caller's point
    PointRef bp1;   // (cot/2, cot/2)
    PointRef bp2h;  // (cot, 0)
    PointRef bp2v;  // (0, cot)
    double cot = 0;
    plat::Ref<plat::Group2D> DD1;
    double dist = 0;
    int64_t h = 0;  // last row
    plat::Array2<plat::Ref<Carre>> Qu;
    plat::Array2<plat::Ref<Carre>> Qv;
    plat::Array2<plat::Ref<plat::TextShape>> sn;
    plat::Ref<plat::TextShape> st;  // the drag label
    int64_t w = 0;  // last column

    // Numbers the cells of rows 0..nlig-1 and columns 0..ncol-1. The games keep the module bounds
    // that the fill of a grid sets, and write them before they call it.
    void GarnirGrille(const plat::Array2<int64_t>& values, int64_t nlig, int64_t ncol, double size,
                      uint32_t colour, const std::string& font, bool bold, bool italic);
    // Letters from "A" (0) on every cell; cells holding the empty marker keep their label.
    void GarnirGrilleSymb(const plat::Array2<int64_t>& values, double size, uint32_t colour,
                          const std::string& font, bool bold, bool italic);
    // (row, column) of the first cell in row-major order whose outer square holds the point,
    // among rows 0..nlig-1 and columns 0..ncol-1 (the module bounds the games keep); (-1, -1) for
    // none.
    PointRef MouseInGrille(double x, double y, int64_t nlig, int64_t ncol) const;
};

}  // namespace Shapes

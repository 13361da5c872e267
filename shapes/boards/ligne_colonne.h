// One row or one column of labelled square cells, built at window coordinates.
#pragma once
#include <cstdint>
#include <string>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "shapes/carre.h"
#include "shapes/point.h"

namespace Shapes {

// Items: the squares from cell 0, then the labels from cell 0.
class Ligne : public plat::Group2D {
public:
    Ligne(const PointRef& corner, int64_t n, double side, uint32_t c1, uint32_t c2, int64_t border,
          int64_t fill);

    PointRef bp0;  // top-left corner of cell 0, the caller's point
    int64_t Cardinal = 0;
    double cot = 0;
    plat::Array<plat::Ref<Carre>> Qu;
    plat::Array<plat::Ref<plat::TextShape>> snl;  // at least 17 entries after a fill
    int64_t w = -1;

    // Labels of cells 0 to n - 1 from tab(0..n - 1); later values are ignored.
    void GarnirLigne(const plat::Array<int64_t>& tab, double size, uint32_t colour, const std::string& font,
                     bool bold, bool italic);
    // The first cell whose square holds the point, edges included; -1 for none.
    int64_t MouseInLigne(double x, double y) const;
};

// The same cells going down; labels at the cell centres themselves.
class Colonne : public plat::Group2D {
public:
    Colonne(const PointRef& corner, int64_t n, double side, uint32_t c1, uint32_t c2, int64_t border,
            int64_t fill);

    PointRef bp0;
    double cot = 0;
    int64_t h = -1;
    plat::Array<plat::Ref<Carre>> Qu;
    plat::Array<plat::Ref<plat::TextShape>> snl;  // at least 5 entries after a fill

    void GarnirColonne(const plat::Array<int64_t>& tab, double size, uint32_t colour, const std::string& font,
                       bool bold, bool italic);
};

}  // namespace Shapes

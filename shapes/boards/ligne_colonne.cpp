// One row or one column of labelled square cells.
#include "shapes/boards/ligne_colonne.h"

#include <algorithm>

#include "shapes/boards/labels.h"

namespace Shapes {

namespace {

// Squares then labels, cell i centred at corner + half + step * i.
void buildCells(plat::Group2D& group, const PointRef& corner, int64_t n, double side, const PointRef& step,
                double labelDy, uint32_t c1, uint32_t c2, int64_t border, int64_t fill,
                plat::Array<plat::Ref<Carre>>& qu, plat::Array<plat::Ref<plat::TextShape>>& snl) {
    // Sizing by last index gives n entries, 0 to n - 1, as the loops below show.
    qu.resize(n - 1);
    snl.resize(n - 1);
    const PointRef half = pt(side / 2, side / 2);
    // All squares are appended before any label, so the labels are drawn over them.
    for (int64_t i = 0; i < n; ++i) {
        // step is (side, 0) for a row and (0, side) for a column. Example: corner (10, 10), side
        // 40, row: cell 2 is centred at (10 + 20 + 80, 30) = (110, 30).
        auto q = plat::makeRef<Carre>((corner + half) + step * static_cast<double>(i), side);
        styleSquare(*q, c1, c2, border, fill);
        qu(i) = q;
        group.append(q);
    }
    for (int64_t i = 0; i < n; ++i) {
        const auto& c = qu(i)->center;
        // labelDy is -12 for a row, which puts the top of the label above the centre, and 0 for a
        // column.
        snl(i) = newCellLabel(c->x, c->y + labelDy);
        group.append(snl(i));
    }
}

// The label list keeps at least `minimum` entries, as the games expect, and never drops a cell's
// label, so every cell of a longer board is labelled too.
void fillLabels(plat::Array<plat::Ref<plat::TextShape>>& snl, int64_t last, int64_t minimum,
                const plat::Array<int64_t>& tab, double size, uint32_t colour, const std::string& font, bool bold,
                bool italic) {
    // Example: a 5-cell row has ubound 4 and minimum 17, so the list grows to 17 entries (0 to
    // 16). Only entries 0 to 4 are filled below.
    snl.resize(std::max(minimum - 1, snl.ubound()));
    // tab must hold at least last + 1 values.
    for (int64_t i = 0; i <= last; ++i) {
        const int64_t v = tab(i);
        auto& label = *snl(i);
        label.text = numberText(v);
        styleLabel(label, size, colour, font, bold, italic);
    }
}

}  // namespace

Ligne::Ligne(const PointRef& corner, int64_t n, double side, uint32_t c1, uint32_t c2, int64_t border,
             int64_t fill) {
    // Only Ligne records Cardinal.
    Cardinal = n;
    w = n - 1;
    cot = side;
    bp0 = corner;
    buildCells(*this, bp0, n, side, pt(side, 0), -12, c1, c2, border, fill, Qu, snl);
}

void Ligne::GarnirLigne(const plat::Array<int64_t>& tab, double size, uint32_t colour, const std::string& font,
                        bool bold, bool italic) {
    fillLabels(snl, w, 17, tab, size, colour, font, bold, italic);
}

int64_t Ligne::MouseInLigne(double x, double y) const {
    // Every built square is scanned, and the first one that holds the point wins.
    for (int64_t i = 0; i <= Qu.ubound(); ++i)
        if (Qu(i)->MouseInSquare(x, y)) return i;
    return -1;
}

Colonne::Colonne(const PointRef& corner, int64_t n, double side, uint32_t c1, uint32_t c2, int64_t border,
                 int64_t fill) {
    h = n - 1;
    cot = side;
    bp0 = corner;
    // The step goes downward with no label offset, so each label stands at its cell's centre.
    buildCells(*this, bp0, n, side, pt(0, side), 0, c1, c2, border, fill, Qu, snl);
}

void Colonne::GarnirColonne(const plat::Array<int64_t>& tab, double size, uint32_t colour,
                            const std::string& font, bool bold, bool italic) {
    fillLabels(snl, h, 5, tab, size, colour, font, bold, italic);
}

}  // namespace Shapes

// The grid of cells.
#include "shapes/boards/grille.h"

#include <algorithm>

#include "shapes/boards/labels.h"

namespace Shapes {

namespace {

// The character of code 65 + v; a value with no character there gives the empty text.
std::string letterFor(int64_t v) {
    // Example: v = 0 gives code 65, "A", and v = 25 gives "Z". The bounds keep 65 + v between 1
    // and the last Unicode code point, so v = -65 or anything below gives the empty text.
    if (v < -64 || v > 0x10FFFF - 65) return std::string();
    const auto code = static_cast<uint32_t>(65 + v);
    // Codes in the UTF-16 surrogate range are not characters, so these also give the empty text.
    if (code >= 0xD800 && code <= 0xDFFF) return std::string();
    return plat::chr(code);
}

}  // namespace

Grille::Grille(const PointRef& corner, int64_t rows, int64_t cols, double side, double ratio, uint32_t c1,
               uint32_t c2, int64_t border, int64_t fill) {
    // h and w hold the last row and column, not the counts. The arrays are sized by these last
    // indices, which matches the loops that run from 0 to h and from 0 to w inclusive.
    h = rows - 1;
    w = cols - 1;
    cot = side;
    bp0 = corner;
    Qu.resize(h, w);
    Qv.resize(h, w);
    sn.resize(h, w);
    // bp1 moves from the corner to the centre of cell (0, 0). bp2h is one column to the right and
    // bp2v one row down. Example: corner (100, 50) and side 40 give cell (1, 2) its centre at (100
    // + 20 + 80, 50 + 20 + 40) = (200, 110).
    bp1 = pt(cot / 2, cot / 2);
    bp2h = pt(cot, 0);
    bp2v = pt(0, cot);
    auto centreOf = [&](int64_t i, int64_t j) {
        return bp0 + bp1 + bp2v * static_cast<double>(i) + bp2h * static_cast<double>(j);
    };
    for (int64_t i = 0; i <= h; ++i)
        for (int64_t j = 0; j <= w; ++j) {
            auto q = plat::makeRef<Carre>(centreOf(i, j), cot);
            styleSquare(*q, c1, c2, border, fill);
            Qu(i, j) = q;
            // The outer squares go straight into the grid, ahead of DD1, so everything in DD1 is
            // drawn over them.
            append(q);
        }
    DD1 = plat::makeRef<plat::Group2D>();
    dist = cot / 2;
    for (int64_t i = 0; i <= h; ++i)
        for (int64_t j = 0; j <= w; ++j) {
            // Example: side 40 and ratio 0.8 give a 32-pixel white, opaque inner square centred in
            // the cell.
            auto q = plat::makeRef<Carre>(centreOf(i, j), cot * ratio);
            q->borderColor = 0x000000;
            q->fillColor = 0xFFFFFF;
            q->fillOpacity = 100;
            Qv(i, j) = q;
            DD1->append(q);
        }
    for (int64_t i = 0; i <= h; ++i)
        for (int64_t j = 0; j <= w; ++j) {
            const auto& c = Qu(i, j)->center;
            // Each label sits 12 pixels above its cell's centre, taken from the outer square's
            // centre point.
            sn(i, j) = newCellLabel(c->x, c->y - 12);
            DD1->append(sn(i, j));
        }
    // The drag label starts with no text and no position. It is added last to DD1, so it is drawn
    // above every inner square and cell label.
    st = plat::makeRef<plat::TextShape>();
    st->size = 30;
    st->fillColor = 0x000000;
    st->font = "Helvetica";
    st->bold = true;
    DD1->append(st);
    append(DD1);
}

void Grille::GarnirGrille(const plat::Array2<int64_t>& values, int64_t nlig, int64_t ncol, double size,
                          uint32_t colour, const std::string& font, bool bold, bool italic) {
    for (int64_t i = 0; i < nlig; ++i)
        for (int64_t j = 0; j < ncol; ++j) {
            const int64_t v = values(i, j);
            auto& label = *sn(i, j);
            // The empty marker gives an empty text, yet the label is still restyled.
            label.text = numberText(v);
            styleLabel(label, size, colour, font, bold, italic);
            label.borderOpacity = 100;
        }
}

void Grille::GarnirGrilleSymb(const plat::Array2<int64_t>& values, double size, uint32_t colour,
                              const std::string& font, bool bold, bool italic) {
    for (int64_t i = 0; i <= h; ++i)
        for (int64_t j = 0; j <= w; ++j) {
            const int64_t v = values(i, j);
            // Marker cells are skipped altogether, so they keep both their earlier text and their
            // earlier style.
            if (v == kEmptyMarker) continue;
            auto& label = *sn(i, j);
            label.text = letterFor(v);
            styleLabel(label, size, colour, font, bold, italic);
        }
}

PointRef Grille::MouseInGrille(double x, double y, int64_t nlig, int64_t ncol) const {
    // The grid's own size bounds the search too, so that bounds left by a larger grid never read
    // past this one.
    const int64_t rows = std::min(nlig, h + 1), cols = std::min(ncol, w + 1);
    for (int64_t i = 0; i < rows; ++i)
        for (int64_t j = 0; j < cols; ++j)
            if (Qu(i, j)->MouseInSquare(x, y)) return pt(static_cast<double>(i), static_cast<double>(j));
    return pt(-1, -1);
}

}  // namespace Shapes

// A set of labelled squares.
#include "shapes/boards/set_of_squares.h"

#include "shapes/boards/labels.h"

namespace Shapes {

SetOfSquares::SetOfSquares(const plat::Array<PointRef>& centres, int64_t n, double side, double, uint32_t c1,
                           uint32_t c2, int64_t border, int64_t fill) {
    Cardinal = n;
    cot = side;
    bp0.resize(n - 1);
    Qu.resize(n - 1);
    snl.resize(n - 1);
    for (int64_t i = 0; i < n; ++i) {
        // The caller's point references are stored as given, and each square is centred on one of
        // them.
        bp0(i) = centres(i);
        auto q = plat::makeRef<Carre>(bp0(i), cot);
        styleSquare(*q, c1, c2, border, fill);
        Qu(i) = q;
        append(q);
    }
    for (int64_t i = 0; i < n; ++i) {
        auto t = plat::makeRef<plat::TextShape>();
        t->size = 30;
        t->fillColor = 0x000000;
        t->font = "Helvetica";
        t->bold = true;
        t->italic = false;
        // Alignment 3 anchors the label by its bottom, 10 pixels below the square's centre.
        t->verticalAlignment = 3;
        t->x = Qu(i)->center->x;
        t->y = Qu(i)->center->y + 10;
        snl(i) = t;
        append(t);
    }
}

// Only the texts change. The size, colour, font and style arguments are ignored.
void SetOfSquares::Garnir(const plat::Array<int64_t>& tab, double, uint32_t, const std::string&, bool, bool) {
    for (int64_t i = 0; i < Cardinal; ++i) {
        const int64_t v = tab(i);
        // The empty marker gives an empty text.
        snl(i)->text = numberText(v);
    }
}

}  // namespace Shapes

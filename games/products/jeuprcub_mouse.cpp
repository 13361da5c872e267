// "Produits en cube": lifting numbers from the reserve or a vertex, carrying and dropping them.
#include "games/products/jeuprcub.h"
#include "games/products/products_common.h"
#include "platform/text.h"

namespace Jeux {

// Finds the vertex whose 44-pixel square, centred on its point, holds (x, y); i, j and k are only
// meaningful when it returns true.
bool JeuPrCub::vertexAt(int64_t x, int64_t y, int64_t& i, int64_t& j, int64_t& k) {
    for (i = 0; i <= 1; ++i)
        for (j = 0; j <= 1; ++j)
            for (k = 0; k <= 1; ++k) {
                const auto& p = bp(i, j, k);
                if (p.isNil()) continue;
                const auto x0 = static_cast<int64_t>(p->x - 22), y0 = static_cast<int64_t>(p->y - 22);
                if (PointInSquare(x, y, x0, y0, 44)) return true;
            }
    return false;
}

bool JeuPrCub::MouseDown(int64_t x, int64_t y) {
    travel = Vide;
    // A reserve slot hands over its number and becomes Vide; an empty slot hands over Vide, so
    // nothing is carried.
    const int64_t c = G2->MouseInLigne(static_cast<double>(x), static_cast<double>(y));
    if (c >= 0 && c < G2->Cardinal) {
        travel = nombres(c);
        st->text = plat::toText(travel);
        nombres(c) = Vide;
        G2->GarnirLigne(nombres, 30 * coeff, products::kBlack, products::kFont, true, false);
        return true;
    }
    int64_t i = 0, j = 0, k = 0;
    // Otherwise a filled vertex is emptied into the carry.
    if (vertexAt(x, y, i, j, k) && data(i, j, k) != Vide) {
        travel = data(i, j, k);
        st->text = plat::toText(travel);
        data(i, j, k) = Vide;
    }
    repaint();
    return true;
}

void JeuPrCub::MouseDrag(int64_t x, int64_t y) {
    // Only a carried number follows the pointer.
    if (travel == Vide) return;
    st->x = static_cast<double>(x);
    st->y = static_cast<double>(y);
    repaint();
}

void JeuPrCub::MouseUp(int64_t x, int64_t y) {
    if (travel != Vide) {
        int64_t i = 0, j = 0, k = 0;
        // A drop on a vertex swaps: the vertex takes the carried number, and its old one, possibly
        // Vide, stays carried.
        if (vertexAt(x, y, i, j, k)) {
            const int64_t t = data(i, j, k);
            data(i, j, k) = travel;
            travel = t;
        }
        // Whatever remains returns to the slot whose factor equals it: at level 3, where facteurs
        // holds 1 to 8 in order, a displaced 4 goes back to slot 3.
        if (travel != Vide) {
            for (int64_t n = 0; n <= 7; ++n) {
                if (facteurs(n) == travel) {
                    nombres(n) = travel;
                    break;
                }
            }
        }
    }
    travel = Vide;
    repaint();
}

}  // namespace Jeux

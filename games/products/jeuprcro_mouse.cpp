// "Produits croisés": lifting, carrying and dropping numbers between the reserve and the grid.
#include "games/products/jeuprcro.h"
#include "games/products/products_common.h"
#include "platform/text.h"

namespace Jeux {

// A press on a reserve slot lifts its number and empties the slot; otherwise a press on a grid
// cell lifts that cell's number, which may be Vide, so nothing is carried. Elsewhere nothing
// changes.
bool JeuPrCro::MouseDown(int64_t x, int64_t y) {
    const double px = static_cast<double>(x), py = static_cast<double>(y);
    const int64_t d = G2->MouseInLigne(px, py);
    if (d != -1) {
        travel = nombres(d);
        nombres(d) = Vide;
        fillReserve();
        return true;
    }
    const auto rc = G1->MouseInGrille(px, py, nlig, ncol);
    if (rc->x != -1 && rc->y != -1) {
        const auto r = static_cast<int64_t>(rc->x), c = static_cast<int64_t>(rc->y);
        travel = cases(r, c);
        cases(r, c) = Vide;
        fillGrid();
    }
    return true;
}

void JeuPrCro::MouseDrag(int64_t x, int64_t y) {
    if (travel != Vide) products::showCarried(*G1->st, travel, x, y);
}

// Dropped on a cell, the carried number swaps with the cell's; whatever is left carried, the
// displaced number or one dropped off the grid, goes back to the reserve slot k where prime(k)
// equals it.
void JeuPrCro::MouseUp(int64_t x, int64_t y) {
    if (travel == Vide) return;
    const auto rc = G1->MouseInGrille(static_cast<double>(x), static_cast<double>(y), nlig, ncol);
    if (rc->x != -1 && rc->y != -1) {
        const auto r = static_cast<int64_t>(rc->x), c = static_cast<int64_t>(rc->y);
        const int64_t u = cases(r, c);
        cases(r, c) = travel;
        fillGrid();
        travel = u;
    }
    repaint();
    if (travel == Vide) return;
    // Back to its own home slot, wherever it was dropped.
    for (int64_t k = 0; k < count(); ++k) {
        if (prime(k) == travel) {
            nombres(k) = travel;
            break;
        }
    }
    fillReserve();
    repaint();
    travel = Vide;
}

}  // namespace Jeux

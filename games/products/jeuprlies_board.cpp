// "Produits liés": the board's layout and drawing, and copying numbers from the reserve with the mouse.
#include "games/products/jeuprlies.h"
#include "games/products/products_common.h"
#include "platform/text.h"

namespace Jeux {

using products::kBlack;
using products::kFont;
using products::kWhite;

// Places the grid's top-left corner at a fifth of the width, centred on a third of the height:
// with coeff 1, a 3x3 grid (240 pixels) on a 600-pixel-high area starts at h0 = 200 - 120 = 80.
void JeuPrLies::layout() {
    Jeu::layout();
    const int64_t m = n();
    const double side = static_cast<double>(m);
    cot = 80 * coeff;
    h0 = static_cast<double>(hauteur) / 3.0 - side * cot / 2.0;
    w0 = static_cast<double>(largeur) / 5.0;
    bp0 = Shapes::pt(w0, h0);
    // The reserve starts at the grid's bottom-right corner.
    bp1 = Shapes::pt(w0 + side * cot, h0 + side * cot);
    G1 = plat::makeRef<Shapes::Grille>(bp0, m, m, cot, 0.6, kBlack, kWhite, 100, 0);
    G2 = plat::makeRef<Shapes::Ligne>(bp1, 10, 40.0, kBlack, kWhite, 100, 100);
    plat::Array<int64_t> work(4);
    for (int64_t i = 0; i < m; ++i) {
        // Each row's products stand just right of the row, in m - 1 cells of 0.6 cot, read from
        // prodli, so layout must follow CalculerNombres.
        bp3(i) = bp0 + Shapes::pt(side * cot, static_cast<double>(i) * cot);
        G3(i) = plat::makeRef<Shapes::Ligne>(bp3(i), m - 1, 0.6 * cot, kBlack, kWhite, 0, 0);
        for (int64_t k = 0; k + 1 < m; ++k) work(k) = static_cast<int64_t>(prodli(i, k));
        G3(i)->GarnirLigne(work, 30, kBlack, kFont, true, false);
    }
    for (int64_t j = 0; j < m; ++j) {
        // Each column's products sit just below it and are filled from prodcol in the same way.
        bp4(j) = bp0 + Shapes::pt(static_cast<double>(j) * cot, side * cot);
        G4(j) = plat::makeRef<Shapes::Colonne>(bp4(j), m - 1, 0.6 * cot, kBlack, kWhite, 0, 0);
        for (int64_t l = 0; l + 1 < m; ++l) work(l) = static_cast<int64_t>(prodcol(l, j));
        G4(j)->GarnirColonne(work, 30, kBlack, kFont, true, false);
    }
    G2->GarnirLigne(nombres, 30 * coeff, kBlack, kFont, true, false);
}

void JeuPrLies::paint(plat::Graphics& g) {
    g.drawShape(*G1, 0, 0);
    g.drawShape(*G2, 0, 0);
    for (int64_t i = 0; i < n(); ++i) g.drawShape(*G3(i), 0, 0);
    for (int64_t j = 0; j < n(); ++j) g.drawShape(*G4(j), 0, 0);
}

// The module bounds follow the grid last filled: this one is square.
void JeuPrLies::fillGrid() {
    // MouseDown and MouseUp pass nlig and ncol to MouseInGrille, so ncol is set to the square's
    // side before filling.
    ncol = n();
    G1->GarnirGrille(data4, n(), n(), 30 * coeff, kBlack, kFont, true, false);
}

bool JeuPrLies::MouseDown(int64_t x, int64_t y) {
    const double px = static_cast<double>(x), py = static_cast<double>(y);
    const int64_t k = G2->MouseInLigne(px, py);
    if (k != -1) {
        travel = nombres(k);  // a copy: the reserve keeps every number
        return true;
    }
    // A press on a cell clears it and cancels any carry, so a click removes a placed number.
    const auto rc = G1->MouseInGrille(px, py, nlig, ncol);
    if (rc->x != -1 && rc->y != -1) {
        travel = Vide;
        data4(static_cast<int64_t>(rc->x), static_cast<int64_t>(rc->y)) = Vide;
        fillGrid();
    }
    return true;
}

void JeuPrLies::MouseDrag(int64_t x, int64_t y) {
    if (travel != Vide) products::showCarried(*G1->st, travel, x, y);
}

void JeuPrLies::MouseUp(int64_t x, int64_t y) {
    // A drop on a cell overwrites what it held; a drop off the grid loses the copy, while the
    // reserve stays full.
    if (travel != Vide) {
        const auto rc = G1->MouseInGrille(static_cast<double>(x), static_cast<double>(y), nlig, ncol);
        if (rc->x != -1 && rc->y != -1) {
            data4(static_cast<int64_t>(rc->x), static_cast<int64_t>(rc->y)) = travel;
            fillGrid();
        }
        repaint();
    }
    travel = Vide;
    repaint();
}

}  // namespace Jeux

// The hexagon puzzle's construction, grid shapes, hidden colouring, cell states and reset.
#include "games/logic/jeuhexa.h"

#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

// The order matters: engendrergrille fills jmax and resu, calculernombres reads them, layout needs
// jmax to count the click squares, and Reset colours the cells.
JeuHexa::JeuHexa() {
    app& a = App();
    // Only 3, 4 and 5 have a grid; anything else carried over from another game means the first.
    if (a.Taille < 3 || a.Taille > 5) a.Taille = 3;
    taille = a.Taille;
    Menus::CocherTailleMenu(JeuHexaDecl().checkMarkKey(), taille - 3);
    engendrergrille();
    calculernombres();
    layout();
    Reset();
}

plat::Ref<JeuHexa> JeuHexa::Nouveau() {
    auto g = plat::makeRef<JeuHexa>();
    App().currentjeu = g;
    return g;
}

void JeuHexa::engendrergrille() {
    // jmax(r) is the last column index of row r. Size 4 gives rows of 2, 3, 4, 3, 2 cells, and any
    // other size gives 2, 3, 2.
    switch (taille) {
    case 4:
        nlig = 5;
        ncol = 4;
        jmax = plat::Array<int64_t>(4);
        jmax(0) = 1; jmax(1) = 2; jmax(2) = 3; jmax(3) = 2; jmax(4) = 1;
        break;
    case 5:
        nlig = 5;
        ncol = 6;
        jmax = plat::Array<int64_t>(4);
        jmax(0) = 2; jmax(1) = 3; jmax(2) = 4; jmax(3) = 3; jmax(4) = 2;
        break;
    default:
        nlig = 3;
        ncol = 3;
        jmax = plat::Array<int64_t>(2);
        jmax(0) = 1; jmax(1) = 2; jmax(2) = 1;
        break;
    }
    for (int64_t r = 0; r < nlig; ++r) engendrerligne(r, jmax(r));
}

void JeuHexa::engendrerligne(int64_t r, int64_t last) {
    for (int64_t c = 0; c <= last; ++c) {
        const double f = App().r->Number();
        // A cell is orange when the draw is at least 0.5, grey otherwise. Every player cell starts
        // white.
        resu(r, c) = f >= 0.5 ? Orange : Gris;
        datah(r, c) = Blanc;
    }
}

void JeuHexa::colorier(int64_t r, int64_t c) {
    switch (datah(r, c)) {
    case Blanc: col(r, c) = CouleurBlanc; break;
    case Gris: col(r, c) = CouleurGris; break;
    case Orange: col(r, c) = CouleurOrange; break;
    default: break;
    }
}

int64_t JeuHexa::nombreCases() const {
    int64_t n = 0;
    for (int64_t r = 0; r <= jmax.ubound(); ++r) n += jmax(r) + 1;
    return n;
}

std::pair<int64_t, int64_t> JeuHexa::caseDeIndex(int64_t k) const {
    int64_t debut = 0;
    int64_t r = 0;
    // For the 2-3-2 grid and k = 3: row 0 ends at index 1, so debut becomes 2 and r becomes 1; 3 ≤
    // 2 + 2 stops the loop, giving (1, 1).
    while (r < jmax.ubound() && k > debut + jmax(r)) {
        debut += jmax(r) + 1;
        ++r;
    }
    return {r, k - debut};
}

void JeuHexa::ExecuterActionBut(int64_t k) {
    // The answer buttons are routed here too; an index that names no cell is not a click.
    if (k < 0 || k >= nombreCases()) return;
    const auto [r, c] = caseDeIndex(k);
    // Each click cycles the cell grey, orange, white and back to grey.
    datah(r, c) = (datah(r, c) + 1) % 3;
    colorier(r, c);
    repaint();
}

int64_t JeuHexa::casesvides() const {
    int64_t n = 0;
    for (int64_t r = 0; r <= jmax.ubound(); ++r)
        for (int64_t c = 0; c <= jmax(r); ++c)
            if (datah(r, c) == Blanc) ++n;
    return n;
}

void JeuHexa::Reset() {
    // Only the player's colouring is cleared; the hidden colouring and its clues stay.
    for (int64_t r = 0; r <= jmax.ubound(); ++r)
        for (int64_t c = 0; c <= jmax(r); ++c) {
            datah(r, c) = Blanc;
            colorier(r, c);
        }
    sol1 = false;
    sol2 = false;
    drapvalid = false;
    repaint();
}

}  // namespace Jeux

// "Produits croisés": options, the hidden arrangement, its products, restart and verdict.
#include <algorithm>

#include "games/products/jeuprcro.h"
#include "games/products/products_common.h"
#include "play/game_decl.h"
#include "shell/menus.h"

namespace Jeux {

JeuPrCro::JeuPrCro(int64_t) {
    app& a = App();
    // Only 3 and 4 name a board; a 5 left by another game's menu would leave the dimensions of
    // whatever grid came last, so it starts over at 3 like an unset value.
    if (a.Taille < 3 || a.Taille > 4) a.Taille = 3;
    taille = a.Taille;
    Menus::CocherTailleMenu(JeuPrCroDecl().checkMarkKey(), taille - 3);
    if (a.niveau < 3) a.niveau = 3;
    Niveau = a.niveau;
    Menus::CocherNiveauMenu(JeuPrCroDecl().checkMarkKey(), Niveau - 3);
    Fixedim(taille);
    travel = Vide;
    initialiser();
    engendrergrille();
    calculerproduits();
    layout();
    repaint();
}

void JeuPrCro::Fixedim(int64_t t) {
    if (t == 3) {
        nlig = 3;
        ncol = 3;
        nd = 1;
        nf = 9;
    } else if (t == 4) {
        nlig = 3;
        ncol = 4;
        nd = 2;
        nf = 13;
    }
}

void JeuPrCro::initialiser() {
    for (int64_t i = 0; i < nlig; ++i)
        for (int64_t j = 0; j < ncol; ++j) cases(i, j) = Vide;
    if (App().niveau == 3) {
        for (int64_t j = 0; j < count(); ++j) prime(j) = nd + j;
    } else {
        prime = plat::Array<int64_t>::of({2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37});
    }
    for (int64_t j = 0; j <= prime.ubound(); ++j) nombres(j) = prime(j);
}

void JeuPrCro::engendrergrille() {
    const int64_t n = count();
    plat::Array<int64_t> order;
    order.append(App().r->InRange(0, n - 1));
    for (int64_t k = 1; k < n; ++k) {
        int64_t x = App().r->InRange(0, n - 1);
        while (order.indexOf(x) >= 0) x = App().r->InRange(0, n - 1);
        order.append(x);
    }
    for (int64_t r = 0; r < nlig; ++r)
        for (int64_t c = 0; c < ncol; ++c) resu(r, c) = prime(order(r * ncol + c));
}

void JeuPrCro::calculerproduits() {
    for (int64_t i = 0; i < nlig; ++i) {
        lig(i) = 1;
        for (int64_t j = 0; j < ncol; ++j)
            if (resu(i, j) != Vide) lig(i) *= resu(i, j);
    }
    for (int64_t j = 0; j < ncol; ++j) {
        col(j) = 1;
        for (int64_t i = 0; i < nlig; ++i)
            if (resu(i, j) != Vide) col(j) *= resu(i, j);
    }
}

int64_t JeuPrCro::cmax() const {
    int64_t m = 0;
    for (int64_t j = 0; j < ncol; ++j) m = std::max(m, col(j));
    return m;
}

int64_t JeuPrCro::lmax() const {
    int64_t m = 0;
    for (int64_t i = 0; i < nlig; ++i) m = std::max(m, lig(i));
    return m;
}

void JeuPrCro::Reset() {
    initialiser();
    layout();
    repaint();
}

void JeuPrCro::judge() {
    // An empty cell counts as -9999: at most four of them, so |product| < 10^16, and no product
    // of the puzzle's numbers is negative or that large.
    for (int64_t i = 0; i < nlig; ++i) {
        Prolig(i) = 1;
        for (int64_t j = 0; j < ncol; ++j) Prolig(i) *= cases(i, j);
    }
    for (int64_t j = 0; j < ncol; ++j) {
        Procol(j) = 1;
        for (int64_t i = 0; i < nlig; ++i) Procol(j) *= cases(i, j);
    }
    sol2 = true;
    for (int64_t i = 0; i < nlig; ++i) sol2 = sol2 && Prolig(i) == lig(i);
    for (int64_t j = 0; j < ncol; ++j) sol2 = sol2 && Procol(j) == col(j);
    sol1 = true;
    for (int64_t i = 0; i < nlig; ++i)
        for (int64_t j = 0; j < ncol; ++j) sol1 = sol1 && cases(i, j) == resu(i, j);
}

void JeuPrCro::Valider() {
    judge();
    bravo();
}

}  // namespace Jeux

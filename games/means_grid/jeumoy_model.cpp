// The means puzzle's model: options, the two figures, generation, exact solution and normalisation.
#include "games/means_grid/jeumoy.h"

#include "numbers/naturel.h"
#include "play/game_decl.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

// Taille and niveau are made valid on the application object first, so the menu check marks (index
// 0 for 3) and the game agree. fixedim must run before engendrergrille, which fills the arrays it
// sizes, and layout before Reset.
JeuMoy::JeuMoy() {
    app& ap = App();
    // Only the sizes 3 and 4 have a figure; a 5 left by another game would give no cells.
    if (ap.Taille < 3 || ap.Taille > 4) ap.Taille = 3;
    taille = ap.Taille;
    Menus::CocherTailleMenu(JeuMoyDecl().checkMarkKey(), taille - 3);
    if (ap.niveau < 3) ap.niveau = 3;
    Niveau = ap.niveau;
    Menus::CocherNiveauMenu(JeuMoyDecl().checkMarkKey(), Niveau - 3);
    fixedim();
    engendrergrille();
    layout();
    Reset();
}

// Each entry lists five cell indices, the first being a cell that calculernombres builds as a mean
// (2 for size 3; 3, 4, 7 and 8 for size 4). Any other size gets the empty array.
const plat::Array<JeuMoy::Croix>& JeuMoy::croix(int64_t taille) {
    static const auto petite = plat::Array<Croix>::of({{2, 0, 1, 3, 4}});
    static const auto grande =
        plat::Array<Croix>::of({{3, 0, 2, 4, 7}, {4, 1, 3, 5, 8}, {7, 3, 6, 8, 10}, {8, 4, 7, 9, 11}});
    static const plat::Array<Croix> aucune;
    return taille == 3 ? petite : taille == 4 ? grande : aucune;
}

// Entry m is the cell that receives data(m); the cells not listed are the computed ones.
const plat::Array<int64_t>& JeuMoy::bord(int64_t taille) {
    static const auto petite = plat::Array<int64_t>::of({0, 3, 4, 1});
    static const auto grande = plat::Array<int64_t>::of({0, 1, 5, 9, 11, 10, 6, 2});
    static const plat::Array<int64_t> aucune;
    return taille == 3 ? petite : taille == 4 ? grande : aucune;
}

// Each weight list sums to 24, the denominator calculernombres uses, so each inner cell of the
// 2-4-4-2 figure is a weighted mean of the eight border values; size 3 weighs its four borders
// equally over 4.
void JeuMoy::fixedim() {
    if (taille == 3) {
        ndata = 4;
        ncases = 5;
        x = plat::Array<int64_t>::of({1, 1, 1, 1});
    } else if (taille == 4) {
        ndata = 8;
        ncases = 12;
        x = plat::Array<int64_t>::of({7, 2, 2, 1, 1, 2, 2, 7});
        y = plat::Array<int64_t>::of({2, 7, 7, 2, 2, 1, 1, 2});
        t = plat::Array<int64_t>::of({2, 1, 1, 2, 2, 7, 7, 2});
        z = plat::Array<int64_t>::of({1, 2, 2, 7, 7, 2, 2, 1});
    }
    resu.resize(ncases - 1);
    utilise.resize(ncases);
}

void JeuMoy::engendrergrille() {
    auto& r = App().r;
    const int64_t lo = -5, hi = taille == 3 ? 15 : 5;
    // The multiplier makes level 3 come out whole: for size 3, four multiples of 4 over 4, for
    // example (4+8-4+12)/4 = 5; for size 4, multiples of 24 over 24.
    const int64_t mult = Niveau == 3 ? (taille == 3 ? 4 : 24) : Niveau == 4 ? 1 : 3;
    for (;;) {
        for (int64_t i = 0; i < ncases; ++i) utilise(i) = false;
        for (int64_t m = 0; m < ndata; ++m) data(m) = mult * r->InRange(lo, hi);
        calculernombres();
        if (taille == 3) {
            const int64_t h = r->InRange(0, 4);
            for (int64_t i = 0; i <= 4; ++i) utilise(i) = i != h;
            return;
        }
        if (taille != 4) return;
        // Four distinct cells out of twelve are hidden; the -1 start keeps indexOf from matching a
        // real cell. A rejected choice draws new numbers too.
        plat::Array<int64_t> slots(3);
        slots.fill(-1);
        for (int64_t s = 0; s <= 3; ++s) {
            int64_t c;
            do {
                c = r->InRange(0, 11);
            } while (slots.indexOf(c) >= 0);
            slots(s) = c;
        }
        for (int64_t i = 0; i <= 11; ++i) utilise(i) = slots.indexOf(i) < 0;
        if (verifiergrille()) return;
    }
}

void JeuMoy::calculernombres() {
    for (int64_t j = 0; j < ncases; ++j) resu(j) = plat::makeRef<Arith::Fraction>(0, 1);
    const auto& cells = bord(taille);
    for (int64_t m = 0; m < cells.count() && m < ndata; ++m)
        resu(cells(m)) = plat::makeRef<Arith::Fraction>(data(m), 1);
    auto ajouter = [&](int64_t cell, int64_t poids, int64_t d, int64_t den) {
        resu(cell) = resu(cell)->Operator_Add(plat::makeRef<Arith::Fraction>(poids * d, den));
    };
    if (taille == 3) {
        for (int64_t k = 0; k <= 3; ++k) ajouter(2, x(k), data(k), 4);
    } else if (taille == 4) {
        for (int64_t i = 0; i <= 7; ++i) {
            ajouter(3, x(i), data(i), 24);
            ajouter(4, y(i), data(i), 24);
            ajouter(7, t(i), data(i), 24);
            ajouter(8, z(i), data(i), 24);
        }
    }
    normaliser();
    for (int64_t k = 0; k < ncases; ++k) repo(k) = plat::makeRef<Arith::Fraction>(0, 0);
}

// Level 3 only: all numerators are divided by the gcd of their absolute values, so 8, 12, -4, 20,
// 6 become 4, 6, -2, 10, 3. A zero gcd leaves the values as they are.
void JeuMoy::normaliser() {
    if (Niveau != 3 || ncases == 0) return;
    int64_t g = resu(0)->Num < 0 ? -resu(0)->Num : resu(0)->Num;
    int64_t b = 0;
    for (int64_t i = 1; i < ncases; ++i) {
        const int64_t n = resu(i)->Num < 0 ? -resu(i)->Num : resu(i)->Num;
        b = Arith::Naturel(g).PGCD(plat::makeRef<Arith::Naturel>(n));
        g = b;
    }
    if (b == 0) return;
    for (int64_t j = 0; j < ncases; ++j) resu(j)->Num /= b;
}

// A hiding is rejected when any cross of the larger figure still shows all five of its cells.
bool JeuMoy::verifiergrille() {
    for (const Croix& c : croix(4))
        if (utilise(c.c) && utilise(c.u) && utilise(c.l) && utilise(c.r) && utilise(c.d)) return false;
    return true;
}

}  // namespace Jeux

// "Produits en cube": options, the eight numbers, the hidden arrangement, face products, restart and verdict.
#include "games/products/jeuprcub.h"
#include "games/products/products_common.h"
#include "play/game_decl.h"
#include "shell/menus.h"

namespace Jeux {

JeuPrCub::JeuPrCub(int64_t) {
    app& a = App();
    if (a.Taille < 3 || a.Taille > 5) a.Taille = 3;  // no size item stores anything else
    taille = a.Taille;
    Menus::CocherTailleMenu(JeuPrCubDecl().checkMarkKey(), taille - 3);
    if (a.niveau <= 3) a.niveau = 3;
    Niveau = a.niveau;
    Menus::CocherNiveauMenu(JeuPrCubDecl().checkMarkKey(), Niveau - 3);
    travel = Vide;
    Fixerfacteurs();
    engendrergrille();
    Calculernombres();
    Initialiser();
    layout();
    Reset();
}

void JeuPrCub::Fixerfacteurs() {
    const int64_t integers[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const int64_t primes[] = {2, 3, 5, 7, 11, 13, 17, 19};
    for (int64_t v : Niveau == 3 ? integers : primes) facteurs.append(v);
}

void JeuPrCub::engendrergrille() {
    plat::Array<int64_t> p;
    p.append(App().r->InRange(0, 7));
    for (int64_t n = 1; n <= 7; ++n) {
        int64_t x = App().r->InRange(0, 7);
        while (p.indexOf(x) >= 0) x = App().r->InRange(0, 7);
        p.append(x);
    }
    for (int64_t i = 0; i <= 1; ++i)
        for (int64_t j = 0; j <= 1; ++j)
            for (int64_t k = 0; k <= 1; ++k) resu(i, j, k) = facteurs(p(i + 2 * j + 4 * k));
}

namespace {

// Products of the four numbers of each face pair: by i (left, right), j (front, back), k (bottom, top).
void faceProducts(const plat::Array3<int64_t>& v, plat::Array<int64_t>& byI, plat::Array<int64_t>& byJ,
                  plat::Array<int64_t>& byK) {
    for (int64_t n = 0; n <= 1; ++n) {
        byI(n) = byJ(n) = byK(n) = 1;
        for (int64_t a = 0; a <= 1; ++a)
            for (int64_t b = 0; b <= 1; ++b) {
                byI(n) *= v(n, a, b);
                byJ(n) *= v(a, n, b);
                byK(n) *= v(a, b, n);
            }
    }
}

}  // namespace

void JeuPrCub::Calculernombres() { faceProducts(resu, lat, front, horiz); }

void JeuPrCub::Initialiser() {
    for (int64_t i = 0; i <= 1; ++i)
        for (int64_t j = 0; j <= 1; ++j)
            for (int64_t k = 0; k <= 1; ++k) {
                data(i, j, k) = Vide;
                auto s = plat::makeRef<plat::TextShape>();
                s->size = 30;
                s->font = products::kFont;
                s->bold = true;
                strdata(i, j, k) = s;
            }
    for (int64_t n = 0; n <= 7; ++n) nombres(n) = facteurs(n);
}

void JeuPrCub::Reset() {
    Initialiser();
    sol1 = false;
    sol2 = false;
    repaint();
}

int64_t JeuPrCub::dx(int64_t n) {
    if (n > 10000) return 3;
    return n >= 1000 ? 10 : 15;
}

void JeuPrCub::judge() {
    // An empty vertex counts as -9999: a face with one makes a negative product or one of at
    // least 2 x 9999², far from every face product and far inside 64 bits.
    faceProducts(data, l, f, h);
    sol2 = true;
    for (int64_t n = 0; n <= 1; ++n) sol2 = sol2 && lat(n) == l(n) && front(n) == f(n) && horiz(n) == h(n);
    sol1 = true;
    for (int64_t i = 0; i <= 1; ++i)
        for (int64_t j = 0; j <= 1; ++j)
            for (int64_t k = 0; k <= 1; ++k) sol1 = sol1 && data(i, j, k) == resu(i, j, k);
}

void JeuPrCub::Valider() {
    judge();
    repaint();
    bravo();
}

}  // namespace Jeux

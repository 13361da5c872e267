// "Produits liés": options, the hidden grid, its neighbour products in order or shuffled, restart and verdict.
#include <algorithm>

#include "games/products/jeuprlies.h"
#include "games/products/products_common.h"
#include "play/game_decl.h"
#include "shell/menus.h"

namespace Jeux {

JeuPrLies::JeuPrLies(int64_t) {
    app& a = App();
    // Any size outside 3 to 5 falls back to 3, because the size menu offers only 3x3 to 5x5.
    if (a.Taille < 3 || a.Taille > 5) a.Taille = 3;
    taille = a.Taille;
    Menus::CocherTailleMenu(JeuPrLiesDecl().checkMarkKey(), taille - 3);
    // Only 3 (in order) and 4 (shuffled) prepare products; another game's 5 would show zeros
    // that no grid can meet, so it starts over at 3 like an unset value.
    if (a.niveau < 3 || a.niveau > 4) a.niveau = 3;
    Niveau = a.niveau;
    Menus::CocherNiveauMenu(JeuPrLiesDecl().checkMarkKey(), Niveau - 3);
    // The order matters: Fixedim sets the side that every later step reads, CalculerNombres needs
    // resu and Niveau, and layout shows the prodli and prodcol it prepared.
    Fixedim(taille);
    travel = Vide;
    for (int64_t k = 0; k <= 9; ++k) nombres(k) = k + 1;
    engendrergrille();
    CalculerNombres();
    layout();
    Reset();
}

void JeuPrLies::Fixedim(int64_t t) {
    // Any other value keeps the previous nlig and ncol.
    if (t >= 3 && t <= 5) {
        nlig = t;
        ncol = t;
    }
    const int64_t m = nlig - 1;
    prodli.resize(m, m);
    prodcol.resize(m, m);
    pl.resize(m, m);
    pc.resize(m, m);
    resu.resize(m, m);
    nd = 1;
    nf = 10;
    // prime keeps 1 to 10, the reserve that Reset restores.
    for (int64_t k = 0; k <= 9; ++k) prime(k) = nd + k;
}

void JeuPrLies::engendrergrille() {
    const int64_t m = n();
    plat::Array<int64_t> drawn;
    // Makes m × m draws from 1 to 10, repeats allowed, laid out row by row: at size 3, draw 5
    // lands in resu(1, 2).
    for (int64_t k = 0; k < m * m; ++k) drawn.append(App().r->InRange(nd, nf));
    for (int64_t r = 0; r < m; ++r)
        for (int64_t c = 0; c < m; ++c) resu(r, c) = drawn(r * m + c);
}

void JeuPrLies::CalculerNombres() {
    const int64_t m = n();
    // These are neighbour products of at most 100: a row 2, 5, 3 gives pl 10 and 15, and pc pairs
    // each cell with the one below it.
    for (int64_t i = 0; i < m; ++i)
        for (int64_t j = 0; j + 1 < m; ++j) pl(i, j) = resu(i, j) * resu(i, j + 1);
    for (int64_t j = 0; j < m; ++j)
        for (int64_t k = 0; k + 1 < m; ++k) pc(k, j) = resu(k, j) * resu(k + 1, j);
    if (Niveau == 3) {
        for (int64_t i = 0; i < m; ++i)
            for (int64_t j = 0; j + 1 < m; ++j) prodli(i, j) = static_cast<double>(pl(i, j));
        for (int64_t j = 0; j < m; ++j)
            for (int64_t k = 0; k + 1 < m; ++k) prodcol(k, j) = static_cast<double>(pc(k, j));
    } else if (Niveau == 4) {
        MelangerProduits();
    }
}

void JeuPrLies::MelangerProduits() {
    const int64_t m = n();
    // A fresh rejection draw of the order of n - 1 products; rows first, then columns.
    auto drawOrder = [&] {
        // positions is reset to -1 so that indexOf sees only this draw's picks; redrawing until a
        // value is unseen makes a permutation of 0 to m - 2.
        positions = plat::Array<int64_t>(m - 2);
        positions.fill(-1);
        for (int64_t k = 0; k + 1 < m; ++k) {
            int64_t f = App().r->InRange(0, m - 2);
            while (positions.indexOf(f) >= 0) f = App().r->InRange(0, m - 2);
            positions(k) = f;
        }
    };
    for (int64_t i = 0; i < m; ++i) {
        drawOrder();
        // Every row and every column gets its own permutation, so the shown products no longer
        // tell which pair each came from.
        for (int64_t k = 0; k + 1 < m; ++k) prodli(i, k) = static_cast<double>(pl(i, positions(k)));
    }
    for (int64_t j = 0; j < m; ++j) {
        drawOrder();
        for (int64_t l = 0; l + 1 < m; ++l) prodcol(l, j) = static_cast<double>(pc(positions(l), j));
    }
}

void JeuPrLies::CalculerProduitsData() {
    // An empty cell counts as -9999: its products are negative or 9999², never 1 to 100.
    const int64_t m = n();
    for (int64_t i = 0; i < m; ++i)
        for (int64_t j = 0; j + 1 < m; ++j) prodatl(i, j) = data4(i, j) * data4(i, j + 1);
    for (int64_t j = 0; j < m; ++j)
        for (int64_t k = 0; k + 1 < m; ++k) prodatc(k, j) = data4(k, j) * data4(k + 1, j);
}

// Empties every cell and restores the full reserve from prime; both verdicts stay false until the
// next judge.
void JeuPrLies::Reset() {
    const int64_t m = n();
    for (int64_t i = 0; i < m; ++i)
        for (int64_t j = 0; j < m; ++j) data4(i, j) = Vide;
    fillGrid();
    for (int64_t k = 0; k <= 9; ++k) nombres(k) = prime(k);
    sol1 = false;
    sol2 = false;
    repaint();
}

void JeuPrLies::judge() {
    const int64_t m = n();
    sol1 = true;
    for (int64_t i = 0; i < m; ++i)
        for (int64_t j = 0; j < m; ++j) sol1 = sol1 && data4(i, j) == resu(i, j);
    // An exact copy of the hidden grid meets every product, so the sorting is skipped.
    if (sol1) {
        sol2 = true;
        return;
    }
    ligne = plat::Array<int64_t>(m - 2);
    colonne = plat::Array<int64_t>(m - 2);
    prodatl.resize(m - 1, m - 1);
    prodatc.resize(m - 1, m - 1);
    auto sortRow = [&](auto get, auto put) {
        for (int64_t k = 0; k + 1 < m; ++k) ligne(k) = get(k);
        std::sort(ligne.begin(), ligne.end());
        for (int64_t k = 0; k + 1 < m; ++k) put(k, ligne(k));
    };
    auto sortCol = [&](auto get, auto put) {
        for (int64_t l = 0; l + 1 < m; ++l) colonne(l) = get(l);
        std::sort(colonne.begin(), colonne.end());
        for (int64_t l = 0; l + 1 < m; ++l) put(l, colonne(l));
    };
    // The shown products of each row and column are sorted into pl and pc, replacing their
    // neighbour order; CalculerNombres rebuilds them from resu for a new grid.
    for (int64_t i = 0; i < m; ++i)
        sortRow([&](int64_t k) { return static_cast<int64_t>(prodli(i, k)); },
                [&](int64_t k, int64_t v) { pl(i, k) = v; });
    for (int64_t j = 0; j < m; ++j)
        sortCol([&](int64_t l) { return static_cast<int64_t>(prodcol(l, j)); },
                [&](int64_t l, int64_t v) { pc(l, j) = v; });
    CalculerProduitsData();
    // The player's products are sorted too, so a row shown as 15, 10 is met by 2, 5, 3, whose
    // products 10, 15 sort the same way.
    for (int64_t i = 0; i < m; ++i)
        sortRow([&](int64_t k) { return prodatl(i, k); }, [&](int64_t k, int64_t v) { prodatl(i, k) = v; });
    for (int64_t j = 0; j < m; ++j)
        sortCol([&](int64_t l) { return prodatc(l, j); }, [&](int64_t l, int64_t v) { prodatc(l, j) = v; });
    // sol2 holds only when every sorted list matches element by element.
    sol2 = true;
    for (int64_t i = 0; i < m; ++i)
        for (int64_t k = 0; k + 1 < m; ++k) sol2 = sol2 && pl(i, k) == prodatl(i, k);
    for (int64_t j = 0; j < m; ++j)
        for (int64_t l = 0; l + 1 < m; ++l) sol2 = sol2 && pc(l, j) == prodatc(l, j);
}

void JeuPrLies::Valider() {
    judge();
    bravo();
}

}  // namespace Jeux

// The grid-window puzzle: options, generation, the window's numbers, answers, reset and verdict.
#include "games/means_grid/jeugril.h"

#include <set>

#include "platform/text.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

JeuGril::JeuGril() {
    app& ap = App();
    if (ap.niveau < 3) ap.niveau = 3;
    Niveau = ap.niveau;
    // A level of 5 left by another game draws a random width like 4; no item of ours is marked.
    Menus::CocherNiveauMenu("JeuGril", Niveau - 3);
    engendrergrille();
    layout();
    ap.wnd->refresh();
}

void JeuGril::engendrergrille() {
    auto& r = App().r;
    a = r->InRange(3, 10);
    do {
        b = r->InRange(3, 10);
    } while (b == a);
    nc = Niveau == 3 ? 20 : r->InRange(10, 20);
    i0 = r->InRange(0, 1);
    j0 = r->InRange(0, nc - 10);
}

int64_t JeuGril::nombre(int64_t i, int64_t j) const { return (i0 + i) * nc + (j0 + j) + 1; }

void JeuGril::AfficherGrille() {
    plat::Array2<int64_t> table(9, 9);
    for (int64_t i = 0; i <= 9; ++i)
        for (int64_t j = 0; j <= 9; ++j) table(i, j) = nombre(i, j);
    G1->GarnirGrille(table, 10, 10, 30, 0x000000, "Helvetica", true, false);
    App().wnd->refresh();
}

void JeuGril::Reset() {
    bichrome = false;
    plat::Array2<int64_t> table(9, 9);
    table.fill(Vide);
    auto& w = App().wnd;
    for (int64_t i = 0; i <= 1; ++i) {
        w->EditF(i)->setText("");
        re(i) = 0;
    }
    G1->GarnirGrille(table, 10, 10, 30, 0x000000, "Helvetica", true, false);
    w->refresh();
}

void JeuGril::lirereponse(int64_t i, const std::string& text) {
    if (i < 0 || i > 1 || !plat::isNumeric(text)) return;
    re(i) = plat::parseInteger(text);
}

namespace {

// The numbers among p and q that are not a multiple of the other one: whose multiples they colour.
std::set<int64_t> generateurs(int64_t p, int64_t q) {
    if (p == q || q % p == 0) return {p};
    if (p % q == 0) return {q};
    return {p, q};
}

bool cachable(int64_t v) { return v >= 3 && v <= 10; }

}  // namespace

bool JeuGril::reponsesequivalentes() const {
    if (!cachable(re(0)) || !cachable(re(1))) return false;
    return generateurs(re(0), re(1)) == generateurs(a, b);
}

void JeuGril::Valider() {
    sol1 = false;
    sol2 = false;
    if ((re(0) == a && re(1) == b) || (re(0) == b && re(1) == a)) {
        sol1 = true;
        sol2 = true;
    } else {
        // Another pair is right only when it colours the same cells: when one hidden number
        // divides the other, naming the smaller one with any of its multiples.
        sol2 = reponsesequivalentes();
    }
    bravo();
}

}  // namespace Jeux

// The grid-window puzzle: options, generation, the window's numbers, answers, reset and verdict.
#include "games/means_grid/jeugril.h"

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

bool JeuGril::reponsesequivalentes() const {
    // Only a hidden number that divides the other one leaves it unseen in the colouring.
    const int64_t d = b % a == 0 ? a : a % b == 0 ? b : 0;
    if (d == 0) return false;
    // The answer naming d is right with any other that colours no cell beyond d's multiples;
    // 0 is the answer of a field left empty, and an empty answer is never right.
    auto couvert = [d](int64_t autre) { return autre != 0 && autre % d == 0; };
    return (re(0) == d && couvert(re(1))) || (re(1) == d && couvert(re(0)));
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

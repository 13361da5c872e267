// The grid-window puzzle: options, generation, the window's numbers, answers, reset and verdict.
#include "games/means_grid/jeugril.h"

#include "platform/text.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

JeuGril::JeuGril() {
    app& ap = App();
    if (ap.niveau < 3) ap.niveau = 3;
    Niveau = ap.niveau;
    // A level of 5 left by another game draws a random width like 4; no item of ours is marked.
    Menus::CocherNiveauMenu(JeuGrilDecl().checkMarkKey(), Niveau - 3);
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

// The module bounds follow the grid last filled.
void JeuGril::fillGrid(const plat::Array2<int64_t>& table) {
    nlig = ncol = 10;
    G1->GarnirGrille(table, 10, 10, 30, 0x000000, "Helvetica", true, false);
}

void JeuGril::AfficherGrille() {
    plat::Array2<int64_t> table(9, 9);
    for (int64_t i = 0; i <= 9; ++i)
        for (int64_t j = 0; j <= 9; ++j) table(i, j) = nombre(i, j);
    fillGrid(table);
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
        repondu(i) = false;
        lisible(i) = false;
    }
    fillGrid(table);
    w->refresh();
}

void JeuGril::lirereponse(int64_t i, const std::string& text) {
    if (i < 0 || i > 1) return;
    // "-" on the way to "-5" or "3," on the way to "3,0" keep the number read before; a text that
    // shows no number at all ("x" typed over a right answer) must not be judged on it.
    lisible(i) = plat::startsWithNumber(text);
    if (plat::isBlank(text)) {
        re(i) = 0;
        repondu(i) = false;
    } else if (plat::isNumeric(text)) {
        re(i) = plat::parseInteger(text);
        repondu(i) = true;
    }
}

void JeuGril::Valider() {
    sol1 = false;
    sol2 = false;
    // A field left empty, or showing no number, is no answer, whatever the other one names.
    if (repondu(0) && lisible(0) && repondu(1) && lisible(1)) {
        if ((re(0) == a && re(1) == b) || (re(0) == b && re(1) == a)) {
            sol1 = true;
            sol2 = true;
        } else {
            // Naming the hidden number that divides the other is right, whatever the other answer:
            // the one-colour window then shows only that number's multiples.
            sol2 = ((re(0) == a || re(1) == a) && b % a == 0) || ((re(0) == b || re(1) == b) && a % b == 0);
        }
    }
    bravo();
}

// The two answers, and both push buttons.
void JeuGril::TextChange(plat::TextField& f) { lirereponse(f.index(), f.text()); }

void JeuGril::PushButton1Pressed() {
    AfficherGrille();
    App().wnd->refresh();
}

void JeuGril::PushButton2Pressed() {
    bichrome = true;
    App().wnd->refresh();
}

}  // namespace Jeux

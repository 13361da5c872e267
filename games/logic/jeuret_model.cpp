// The medal-flipping puzzle's construction, shapes, flip groups, targets, start and claims.
#include "games/logic/jeuret.h"

#include "platform/message_box.h"
#include "platform/text.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

// engendrergrille has to run first, because layout's squares and repaint need nbut, Nsol and the
// sized arrays. Reset comes last.
JeuRet::JeuRet() {
    app& a = App();
    // Only 3, 4 and 5 name a shape; anything else carried over from another game means the first.
    if (a.Taille < 3 || a.Taille > 5) a.Taille = 3;
    taille = a.Taille;
    // Menu items count from 0, so the triangle is item 0.
    Menus::CocherTailleMenu(JeuRetDecl().checkMarkKey(), taille - 3);
    engendrergrille();
    layout();
    Reset();
}

plat::Ref<JeuRet> JeuRet::Nouveau() {
    auto g = plat::makeRef<JeuRet>();
    App().currentjeu = g;
    return g;
}

// An index outside the flip squares flips nothing. For taille 3 the groups are the triangle's
// sides. For 4 they are the rows, the columns and both diagonals. For 5 they are the sides with
// their midpoints, then the axes.
std::vector<int64_t> JeuRet::groupe(int64_t i) const {
    if (i < 0 || i >= nbut) return {};
    switch (taille) {
    case 3: {
        static const int64_t t[3][3] = {{0, 1, 2}, {2, 4, 5}, {0, 3, 5}};
        return {t[i][0], t[i][1], t[i][2]};
    }
    case 4:
        if (i <= 2) return {3 * i, 3 * i + 1, 3 * i + 2};
        if (i <= 5) return {i - 3, i, i + 3};
        if (i == 6) return {0, 4, 8};
        return {2, 4, 6};
    default:
        if (i <= 3) return {i, i + 1, i + 5};
        if (i == 4) return {4, 0, 9};
        return {(i - 2) % 5, i, 10};  // axes: a corner, the middle of the opposite side, the centre
    }
}

// k counts from 1 up to Nsol, and every medal not listed is blue. The triangle's eight targets are
// every choice of reds among its corners 0, 2 and 5.
std::vector<int64_t> JeuRet::rougesCible(int64_t k) const {
    switch (taille) {
    case 3: {
        static const std::vector<int64_t> t[8] = {{0, 2, 5}, {0, 5}, {2, 5}, {0, 2}, {0}, {5}, {2}, {}};
        return t[k - 1];
    }
    case 4: {
        static const std::vector<int64_t> t[4] = {{0, 2, 6, 8}, {6, 8}, {6}, {8}};
        return t[k - 1];
    }
    default: {
        static const std::vector<int64_t> t[2] = {{0, 1, 2, 3, 4, 10}, {10}};
        return t[k - 1];
    }
    }
}

// Nmax is the last medal index, so the three shapes have 6, 9 and 11 medals.
void JeuRet::engendrergrille() {
    switch (taille) {
    case 4: Nmax = 8; Nsol = 4; nbut = 8; break;
    case 5: Nmax = 10; Nsol = 2; nbut = 10; break;
    default: Nmax = 5; Nsol = 8; nbut = 3; break;
    }
    coul.resize(Nmax);
    colsolu.resize(Nsol, Nmax);
    x.resize(Nmax);
    y.resize(Nmax);
    for (int64_t k = 1; k <= Nsol; ++k) {
        for (int64_t j = 0; j <= Nmax; ++j) colsolu(k, j) = Bleu;
        for (int64_t j : rougesCible(k)) colsolu(k, j) = Rouge;
    }
    // The random start is also kept in coul, which Reset copies back into row 0.
    for (int64_t j = 0; j <= Nmax; ++j) {
        const double r = App().r->Number();
        colsolu(0, j) = r < 0.5 ? Rouge : Bleu;
        coul(j) = colsolu(0, j);
    }
}

void JeuRet::Reset() {
    cacherboutons();
    for (int64_t j = 0; j <= Nmax; ++j) colsolu(0, j) = coul(j);
    repaint();
}

// On the triangle, square 5 claims target 3.
void JeuRet::ExecuterActionBut(int64_t i) {
    if (i >= 0 && i < nbut) {
        for (int64_t j : groupe(i)) InverserMedaille(j);
    } else if (i >= nbut && i < nbut + Nsol) {
        Valider(i - nbut + 1);
    }
    repaint();
}

// Any colour other than Bleu becomes Bleu.
void JeuRet::InverserMedaille(int64_t j) { colsolu(0, j) = colsolu(0, j) == Bleu ? Rouge : Bleu; }

// The first matching target sets Numsol.
bool JeuRet::Detectsolu() {
    for (int64_t k = 1; k <= Nsol; ++k) {
        bool same = true;
        for (int64_t j = 0; j <= Nmax && same; ++j) same = colsolu(k, j) == colsolu(0, j);
        if (same) {
            Numsol = k;
            return true;
        }
    }
    return false;
}

// sol2 records whether the board matches any target, and sol1 whether it matches the claimed one.
// sol1 implies sol2, so Bravo's three messages cover every case.
void JeuRet::Valider(int64_t k) {
    sol2 = Detectsolu();
    sol1 = true;
    for (int64_t j = 0; j <= Nmax; ++j) sol1 = sol1 && colsolu(k, j) == colsolu(0, j);
    Bravo(k);
}

void JeuRet::Bravo(int64_t k) {
    plat::MessageDialog d;
    d.CautionIcon = true;
    d.ActionCaption = "OK";
    if (!sol2) d.Message = kPasCorrecte;
    else if (sol1) d.Message = kToutCorrect;
    else
        d.Message = "Vous avez construit la solution n° " + plat::toText(Numsol) + "\n" +
                    "et vous avez sélectionné la solution n° " + plat::toText(k) + " !";
    d.ShowModal();
}

}  // namespace Jeux

// The lattice game's options, the draw of the hidden number and the verdict.
#include "games/lattice/jeucomptre.h"

#include "platform/message_box.h"
#include "platform/text.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

JeuCompTre::JeuCompTre(int64_t) {
    // Only 3, 4 and 5 have a puzzle; any other value carried over is raised to 3 and kept.
    if (App().Taille < 3 || App().Taille > 5) App().Taille = 3;
    taille = App().Taille;
    Fixedim(taille);
    Menus::CocherTailleMenu(JeuCompTreDecl().checkMarkKey(), taille - 3);
    engendrergrille();
    cible->Decomposer();
    cible->Ordonner();
    T = plat::makeRef<Shapes::Treillis>(cible);
    layout();
    Reset();
}

void JeuCompTre::Fixedim(int64_t t) {
    switch (t) {
    case 3: nfac = 1; nexp = 5; pmax = 97; break;
    case 4: nfac = 2; nexp = 5; pmax = 97; break;
    case 5: nfac = 3; nexp = 4; pmax = 43; break;
    default: break;
    }
}

// Exponents are drawn once; primes are drawn again, all of them, until they are distinct and
// x lies between 2 and 9999. The smallest primes always fit, so the loop ends.
void JeuCompTre::engendrergrille() {
    auto& r = *App().r;
    const int64_t n = nfac;
    plat::Array<int64_t> E;
    for (;;) {
        E = plat::Array<int64_t>();
        for (int64_t i = 0; i < n; ++i) E.append(r.InRange(1, nexp));
        if (n == 1 && E(0) == 1) continue;
        if (n == 3 && E(0) + E(1) + E(2) >= 7) continue;
        break;
    }
    for (;;) {
        plat::Array<int64_t> P;
        bool repeats = false;
        for (int64_t i = 0; i < n; ++i) {
            auto p = plat::makeRef<Arith::Naturel>(r.InRange(2, pmax));
            while (!p->Premier()) p = plat::makeRef<Arith::Naturel>(r.InRange(2, pmax));
            if (P.indexOf(p->Val) >= 0) repeats = true;
            P.append(p->Val);
        }
        if (repeats) continue;
        auto x = plat::makeRef<Arith::Naturel>(1);
        for (int64_t j = 0; j < n; ++j)
            x = x->Operator_Multiply(plat::makeRef<Arith::Naturel>(P(j))->Operator_Power(E(j)));
        if (!x->overflow && x->Val > 1 && x->Val < 10000) {
            cible = x;
            return;
        }
    }
}

void JeuCompTre::Valider() {
    auto field = App().wnd->EditF(0);
    if (plat::parseInteger(field->text()) == cible->Val) {
        plat::MsgBox(Right);
        T->Occupertout();
        repaint();
    } else {
        plat::MsgBox(Wrong);
        field->setText(Question);
    }
}

}  // namespace Jeux

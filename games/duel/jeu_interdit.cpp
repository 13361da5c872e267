// "Le nombre interdit": level, draw of N, lattice and the position graph built before the first move.
#include "games/duel/jeu_interdit.h"

#include <vector>

#include "games/duel/index_etats.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

JeuInterdit::JeuInterdit() {
    app& a = App();
    // Only the three levels of this game draw an N; another carried-over value would never end the draw.
    if (a.niveau < 3 || a.niveau > 5) a.niveau = 3;
    Niveau = a.niveau;
    Menus::CocherNiveauMenu(JeuInterditDecl().checkMarkKey(), Niveau - 3);
    engendrergrille();
    layout();
    CreerEtats();
    Reset();
    Jo = 0;
}

bool JeuInterdit::convient(Arith::Naturel& n, int64_t niveau) {
    switch (niveau) {
    case 3:
        return n.nfact == 2 && n.expo(0) == 1 && n.expo(1) >= 2;
    case 4: {
        if (n.nfact == 2) {
            if (n.expo(0) < 2) return false;
            App().wnd->repet = 0;
            return true;
        }
        if (n.nfact == 3) {
            auto& repet = App().wnd->repet;
            repet += 1;
            if (repet > 1) return false;
            return n.expo(0) == 1 && n.expo(1) == 1 && n.expo(2) == 1;
        }
        return false;
    }
    case 5:
        return n.nfact == 3 && n.expo(0) + n.expo(1) + n.expo(2) > 3;
    default:
        return false;
    }
}

void JeuInterdit::engendrergrille() {
    while (!OK) {
        Cible = App().r->InRange(4, 1000);
        Inter = plat::makeRef<Arith::Naturel>(Cible);
        Inter->Decomposer();
        Inter->Ordonner();
        OK = convient(*Inter, Niveau);
        if (OK && Niveau == 3) Arith::swap(Inter->expo, Inter->fact);
    }
    T = plat::makeRef<Shapes::Treillis>(Inter);
    while (Inter->expo.count() < 3) Inter->expo.append(0);
    T->col.resize(Inter->expo(0), Inter->expo(1), Inter->expo(2));
}

void JeuInterdit::layout() {
    JeuGrundy::layout();
    T->layout(hauteur, largeur);
    Jeux::finished = true;
}

// Breadth-first, one level of moves at a time: Etats lists each position once, in order of
// discovery, and every successor is the element of Etats equal to it. Positions are keyed by
// the set of divisors they hold (one bit per divisor), so a successor already known is found
// without building it again.
void JeuInterdit::CreerEtats() {
    const plat::Array<int64_t> divs = diviseursEnOrdre(*Inter);
    const auto n = static_cast<size_t>(divs.count());
    Etats = plat::Array<EtatRef>();
    auto start = plat::makeRef<EtatJeuInterdit>(Inter);
    Etats.append(start);
    if (n > 64) {
        // No number this game draws has so many divisors; list and compare as positions do.
        for (int64_t i = 0; i < Etats.count(); ++i) {
            auto P = plat::cast<EtatJeuInterdit>(Etats(i));
            P->ListerAccessibles();
            for (int64_t j = 0; j < P->Accessibles.count(); ++j) {
                auto S = plat::cast<EtatJeuInterdit>(P->Accessibles(j));
                int64_t known = -1;
                for (int64_t e = 0; e < Etats.count() && known < 0; ++e)
                    if (plat::cast<EtatJeuInterdit>(Etats(e))->Equal(*S)) known = e;
                if (known >= 0)
                    P->Accessibles(j) = Etats(known);
                else
                    Etats.append(S);
            }
        }
        return;
    }
    // multiples[t]: the divisors that d_t divides; diviseurs[t]: those that divide d_t.
    std::vector<uint64_t> multiples(n, 0), diviseurs(n, 0);
    for (size_t t = 0; t < n; ++t)
        for (size_t u = 0; u < n; ++u) {
            if (divs(static_cast<int64_t>(u)) % divs(static_cast<int64_t>(t)) == 0) multiples[t] |= uint64_t{1} << u;
            if (divs(static_cast<int64_t>(t)) % divs(static_cast<int64_t>(u)) == 0) diviseurs[t] |= uint64_t{1} << u;
        }
    std::vector<uint64_t> cles{0};
    IndexEtats index(1024);
    index.ajouter({0, 0}, 0);
    for (int64_t i = 0; i < Etats.count(); ++i) {
        // Every position here was made by this build as a forbidden-number position.
        auto& P = static_cast<EtatJeuInterdit&>(*Etats(i));
        const uint64_t m = cles[static_cast<size_t>(i)];
        // d_t is legal unless it divides a number taken.
        int64_t legaux = 0;
        for (size_t t = 0; t < n; ++t) legaux += (m & multiples[t]) == 0;
        P.Accessibles.resize(legaux - 1);
        int64_t j = 0;
        for (size_t t = 0; t < n; ++t) {
            if (m & multiples[t]) continue;
            const uint64_t c = (m & ~diviseurs[t]) | (uint64_t{1} << t);
            const int64_t k = index.ajouter({c, 0}, Etats.count());
            if (k != Etats.count()) {
                P.Accessibles(j++) = Etats(k);
                continue;
            }
            EtatRef S = P.CreerEtataccessible(divs(static_cast<int64_t>(t)));
            cles.push_back(c);
            Etats.append(S);
            P.Accessibles(j++) = std::move(S);
        }
    }
}

void JeuInterdit::Reset() {
    Actuel = Etats(0);
    dernierCoup_ = -1;
    JeuGrundy::Reset();
    // The whole lattice is shown, then its nodes are whitened.
    T->Occupertout();
    repaint();
    T->Remplir();
    for (int64_t i = 0; i < T->Cardinal; ++i) T->Noeuds->item(i)->fillColor = 0xFFFFFF;
    repaint();
}

}  // namespace Jeux

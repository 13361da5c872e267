// "Le jeu de Juniper Green": the draw of Nmax, the first position and the position graph.
#include "games/duel/jeu_juniper.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "games/duel/index_etats.h"
#include "shell/app.h"

namespace Jeux {

JeuJuniper::JeuJuniper() {
    engendrergrille();
    layout();
    Reset();
    Prop = -1;
    Jo = 0;
}

// A position kept elsewhere after the game has gone must not read the game any more.
JeuJuniper::~JeuJuniper() {
    // Clearing JJ also marks a position as seen; positions of other games are left alone.
    std::vector<EtatJeuJuniper*> todo;
    auto push = [&](const EtatRef& e) {
        auto* p = dynamic_cast<EtatJeuJuniper*>(e.get());
        if (p && p->JJ == this) {
            p->JJ = nullptr;
            todo.push_back(p);
        }
    };
    for (const auto& e : Etats) push(e);
    push(Actuel);
    push(Suivant);
    while (!todo.empty()) {
        EtatJeuJuniper* e = todo.back();
        todo.pop_back();
        for (const auto& s : e->Accessibles) push(s);
    }
}

void JeuJuniper::engendrergrille() {
    app& a = App();
    Nmax = a.oldnmax;
    while (Nmax == a.oldnmax) Nmax = a.r->InRange(5, 20);
    a.oldnmax = Nmax;
    for (int64_t i = 1; i <= Nmax; ++i) {
        auto n = plat::makeRef<Arith::Naturel>(i);
        Decomp.append(n);
        if (n->Premier()) {
            Prem.append(n);
            premiers_ |= uint64_t{1} << i;
        }
    }
    nprem = Prem.count();
}

void JeuJuniper::Reset() {
    Jeux::finished = false;
    Etats = plat::Array<EtatRef>();
    for (int64_t i = 0; i < Nmax; ++i) G1->Di(i)->fillColor = 0xFFFFFF;
    Actuel = plat::makeRef<EtatJeuJuniper>(this, Nmax);
    Actuel->ListerAccessibles();
    Prop = -1;
    dernierCoup_ = -1;
}

namespace {

// Positions of one game are equal exactly when they played the same numbers and ended on the
// same one (the largest number played follows from the numbers).
Cle cleDe(const EtatJeuJuniper& e) { return {e.Nombres.bits(), e.Last}; }

// Every element of Etats and of a successor list here is a Juniper Green position.
EtatJeuJuniper& juniper(const EtatRef& e) {
    if (e.isNil()) plat::throwNilObject();
    return static_cast<EtatJeuJuniper&>(*e);
}

}  // namespace

// Equal positions are found through their key rather than compared one by one; a successor
// already in the graph is linked without being built again. Etats ends in the same order, and
// with the same links, as listing every position and comparing each successor with Etats.
void JeuJuniper::CreerEtats(const EtatJuniperRef& E0) {
    Etats.append(E0);
    IndexEtats index(static_cast<size_t>(Etats.count()) + 512);
    for (int64_t i = 0; i < Etats.count(); ++i) index.ajouter(cleDe(juniper(Etats(i))), i);
    // Bit m of voisins[L]: m < L divides L, or m > L is a multiple of L up to Nmax. Reading the
    // legal numbers of Valable from it spares a division per number tried.
    uint64_t voisins[64] = {};
    for (int64_t L = 1; L <= Nmax; ++L)
        for (int64_t m = 2 * L; m <= Nmax; m += L) {
            voisins[L] |= uint64_t{1} << m;
            voisins[m] |= uint64_t{1} << L;
        }
    int64_t candidats[64];
    for (int64_t i = 0; i < Etats.count(); ++i) {
        EtatJeuJuniper& P = juniper(Etats(i));
        // Successors listed before this build come first, as they stand in the list.
        uint64_t deja = 0;  // the last numbers of the successors listed already
        for (auto& s : P.Accessibles) {
            EtatJeuJuniper& e = juniper(s);
            deja |= uint64_t{1} << e.Last;
            const int64_t k = index.ajouter(cleDe(e), Etats.count());
            if (k == Etats.count())
                Etats.append(s);
            else if (Etats(k).get() != &e)
                s = Etats(k);
        }
        // Then the numbers the limited listing adds, in its order.
        int64_t nouveaux = 0;
        if (P.Last == -1) {
            for (int64_t a = 2; a <= Nmax; a += 2)
                if (!((deja >> a) & 1u)) candidats[nouveaux++] = a;
        } else if (P.Last == 1) {
            const int64_t a = Prem(nprem - 1)->Val;
            if (!((deja >> a) & 1u)) candidats[nouveaux++] = a;
        } else {
            // Free divisors of Last, then its free multiples: ascending bits give that order.
            for (uint64_t b = voisins[P.Last] & ~P.Nombres.bits() & ~deja; b != 0; b &= b - 1)
                candidats[nouveaux++] = std::countr_zero(b);
        }
        if (nouveaux == 0) continue;
        int64_t j = P.Accessibles.count();
        P.Accessibles.resize(j + nouveaux - 1);
        const Cle cleP = cleDe(P);
        for (int64_t c = 0; c < nouveaux; ++c) {
            const int64_t a = candidats[c];
            const Cle cle{cleP.joues | (uint64_t{1} << a), a};
            const int64_t k = index.ajouter(cle, Etats.count());
            if (k != Etats.count()) {
                P.Accessibles(j++) = Etats(k);
                continue;
            }
            auto S = P.CreerEtatAccessible(a);
            P.Preregler(*S);
            P.Accessibles(j++) = S;
            Etats.append(std::move(S));
        }
    }
}

}  // namespace Jeux

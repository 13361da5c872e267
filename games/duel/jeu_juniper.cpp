// "Le jeu de Juniper Green": the draw of Nmax, the first position and the position graph.
#include "games/duel/jeu_juniper.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    std::vector<EtatJeu*> todo;
    std::unordered_set<EtatJeu*> seen;
    auto push = [&](const EtatRef& e) {
        if (!e.isNil() && seen.insert(e.get()).second) todo.push_back(e.get());
    };
    for (const auto& e : Etats) push(e);
    push(Actuel);
    push(Suivant);
    while (!todo.empty()) {
        EtatJeu* e = todo.back();
        todo.pop_back();
        if (auto* p = dynamic_cast<EtatJeuJuniper*>(e); p && p->JJ == this) p->JJ = nullptr;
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
        if (n->Premier()) Prem.append(n);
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

struct Cle {
    uint64_t joues;
    int64_t dernier;
    bool operator==(const Cle&) const = default;
};
struct HacheCle {
    size_t operator()(const Cle& c) const { return std::hash<uint64_t>()(c.joues * 131 + static_cast<uint64_t>(c.dernier + 1)); }
};

// Positions of one game are equal exactly when they played the same numbers and ended on the
// same one (the largest number played follows from the numbers).
Cle cleDe(const EtatJeuJuniper& e) { return {e.Nombres.bits(), e.Last}; }

}  // namespace

// Equal positions are found through their key rather than compared one by one; a successor
// already in the graph is linked without being built again. Etats ends in the same order, and
// with the same links, as listing every position and comparing each successor with Etats.
void JeuJuniper::CreerEtats(const EtatJuniperRef& E0) {
    Etats.append(E0);
    std::unordered_map<Cle, int64_t, HacheCle> index;
    index.reserve(4096);
    for (int64_t i = 0; i < Etats.count(); ++i) index.emplace(cleDe(*plat::cast<EtatJeuJuniper>(Etats(i))), i);
    auto lier = [&](const EtatJuniperRef& s) -> EtatRef {
        auto [it, nouveau] = index.emplace(cleDe(*s), Etats.count());
        if (nouveau) Etats.append(s);
        return Etats(it->second);
    };
    std::vector<int64_t> candidats;
    for (int64_t i = 0; i < Etats.count(); ++i) {
        auto P = plat::cast<EtatJeuJuniper>(Etats(i));
        // Successors listed before this build come first, as they stand in the list.
        const int64_t avant = P->Accessibles.count();
        for (int64_t j = 0; j < avant; ++j) P->Accessibles(j) = lier(plat::cast<EtatJeuJuniper>(P->Accessibles(j)));
        // Then the numbers the limited listing adds.
        candidats.clear();
        if (P->Last == -1) {
            for (int64_t a = 2; a <= Nmax; a += 2) candidats.push_back(a);
        } else if (P->Last == 1) {
            candidats.push_back(Prem(nprem - 1)->Val);
        } else {
            // The legal numbers of Valable: free divisors of Last, then its free multiples.
            const uint64_t joues = P->Nombres.bits();
            const int64_t L = P->Last;
            for (int64_t a = 1; a < L; ++a)
                if (L % a == 0 && !((joues >> a) & 1u)) candidats.push_back(a);
            for (int64_t m = 2 * L; m <= Nmax; m += L)
                if (!((joues >> m) & 1u)) candidats.push_back(m);
        }
        uint64_t deja = 0;  // the last numbers of the successors listed already
        for (const auto& e : P->Accessibles) deja |= uint64_t{1} << plat::cast<EtatJeuJuniper>(e)->Last;
        std::erase_if(candidats, [&](int64_t a) { return (deja >> a) & 1u; });
        int64_t j = P->Accessibles.count();
        P->Accessibles.resize(j + static_cast<int64_t>(candidats.size()) - 1);
        for (int64_t a : candidats) {
            Cle c = cleDe(*P);
            c.joues |= uint64_t{1} << a;
            c.dernier = a;
            if (auto it = index.find(c); it != index.end()) {
                P->Accessibles(j++) = Etats(it->second);
                continue;
            }
            auto S = P->CreerEtatAccessible(a);
            P->Accessibles(j++) = S;
            P->Preregler(*S);
            index.emplace(c, Etats.count());
            Etats.append(S);
        }
    }
}

}  // namespace Jeux

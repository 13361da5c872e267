// "Le jeu de Juniper Green": the draw of Nmax, the first position and the position graph.
#include "games/duel/jeu_juniper.h"

#include <bit>
#include <cstdint>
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
struct Cle {
    uint64_t joues;
    int64_t dernier;
    bool operator==(const Cle&) const = default;
};

Cle cleDe(const EtatJeuJuniper& e) { return {e.Nombres.bits(), e.Last}; }

// Open addressing from a key to its index in Etats: one flat array, no allocation per position.
class IndexEtats {
public:
    explicit IndexEtats(size_t attendus) { agrandir(attendus * 2); }

    // The index stored for c, or -1.
    int64_t trouver(const Cle& c) const {
        for (size_t k = place(c);; k = (k + 1) & masque_) {
            const Case& x = cases_[k];
            if (x.indice < 0) return -1;
            if (x.joues == c.joues && x.dernier == c.dernier) return x.indice;
        }
    }
    // Stores c with index i unless c is there; returns the index stored for c.
    int64_t ajouter(const Cle& c, int64_t i) {
        if (i > INT32_MAX) plat::throwOutOfBounds(i, INT32_MAX);
        if ((n_ + 1) * 2 > cases_.size()) agrandir(cases_.size() * 2);
        size_t k = place(c);
        for (; cases_[k].indice >= 0; k = (k + 1) & masque_)
            if (cases_[k].joues == c.joues && cases_[k].dernier == c.dernier) return cases_[k].indice;
        cases_[k] = {c.joues, static_cast<int32_t>(c.dernier), static_cast<int32_t>(i)};
        ++n_;
        return i;
    }

private:
    // Sixteen bytes a slot keeps the table of a large graph within the fast caches.
    struct Case {
        uint64_t joues = 0;
        int32_t dernier = 0;
        int32_t indice = -1;
        Cle cle() const { return {joues, dernier}; }
    };
    size_t place(const Cle& c) const {
        const uint64_t h = (c.joues ^ (static_cast<uint64_t>(c.dernier) << 58)) * 0x9E3779B97F4A7C15u;
        return static_cast<size_t>(h >> 32) & masque_;
    }
    void agrandir(size_t voulu) {
        size_t taille = 64;
        while (taille < voulu) taille *= 2;
        std::vector<Case> anciennes(taille);
        anciennes.swap(cases_);
        masque_ = taille - 1;
        n_ = 0;
        for (const Case& x : anciennes)
            if (x.indice >= 0) ajouter(x.cle(), x.indice);
    }
    std::vector<Case> cases_;
    size_t masque_ = 0;
    size_t n_ = 0;
};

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

// Juniper Green positions: legal numbers, successor lists with their presets, equality, values.
#include "games/duel/etat_jeu_juniper.h"

#include <vector>

#include "games/duel/jeu_juniper.h"

namespace Jeux {

// Accepts ubound from -1 (no flags) to 63, so every index fits one bit of the 64-bit word;
// Marques(20) holds indices 0..20 with n_ = 21.
Marques::Marques(int64_t ubound) {
    if (ubound < -1 || ubound > 63) plat::throwOutOfBounds(ubound, 63);
    n_ = ubound + 1;
}

void Marques::check(int64_t i) const {
    if (i < 0 || i >= n_) plat::throwOutOfBounds(i, n_ - 1);
}

bool Marques::operator()(int64_t i) const {
    check(i);
    return (bits_ >> i) & 1u;
}

void Marques::set(int64_t i, bool v) {
    check(i);
    if (v)
        bits_ |= uint64_t{1} << i;
    else
        bits_ &= ~(uint64_t{1} << i);
}

// Nombres gets indices 0..n, so every number up to Nmax has a flag; Grun -1 means no preset.
EtatJeuJuniper::EtatJeuJuniper(JeuJuniper* g, int64_t n) : JJ(g), Nmax(n), Nombres(n) { Grun = -1; }

const JeuJuniper& EtatJeuJuniper::jeu() const {
    if (!JJ) plat::throwNilObject();
    return *JJ;
}

// 0 is refused before Last % a could divide by zero. With Last = 6, 3 is legal while free, and 4
// never is, since neither divides the other.
bool EtatJeuJuniper::Valable(int64_t a) {
    if (a == -1 || a == 0) return false;
    if (Last == -1) return a % 2 == 0;
    return (a % Last == 0 || Last % a == 0) && !Nombres(a);
}

// Uses the game's reserve when there is a game. Lasttrue keeps the largest number played: from
// Lasttrue 8, playing 3 leaves it at 8.
EtatJuniperRef EtatJeuJuniper::CreerEtatAccessible(int64_t a) const {
    EtatJuniperRef s;
    if (JJ)
        s = std::allocate_shared<EtatJeuJuniper>(AllocReserve<EtatJeuJuniper>(JJ->reserve()), JJ, Nmax);
    else
        s = plat::makeRef<EtatJeuJuniper>(JJ, Nmax);
    s->Nombres = Nombres;
    s->Nombres.set(a, true);
    s->Last = a;
    s->Lasttrue = a > Lasttrue ? a : Lasttrue;
    return s;
}

// Can run again on a position already listed, because AddToAccessibles drops successors that are
// already present.
void EtatJeuJuniper::ListerAccessibles() {
    if (Last == -1) {
        for (int64_t a = 2; a <= Nmax; a += 2) AddToAccessibles(CreerEtatAccessible(a));
        return;
    }
    for (int64_t i = 1; i < Last; ++i)
        if (Valable(i)) AddToAccessibles(CreerEtatAccessible(i));
    for (int64_t m = 2 * Last; m <= Nmax; m += Last)
        if (Valable(m)) AddToAccessibles(CreerEtatAccessible(m));
}

// The largest prime can only follow 1, and nothing follows it.
void EtatJeuJuniper::LimiterAccessibles() {
    if (Last != 1) {
        ListerAccessibles();
        return;
    }
    const auto& g = jeu();
    // Prem is ascending, so its last element is the largest prime up to Nmax; Nmax = 20 gives 19.
    AddToAccessibles(CreerEtatAccessible(g.Prem(g.nprem - 1)->Val));
}

void EtatJeuJuniper::AddToAccessibles(const EtatJuniperRef& c) {
    // A linear scan. A duplicate is neither appended nor preset again.
    for (const auto& s : Accessibles)
        if (plat::cast<EtatJeuJuniper>(s)->Equal(*c)) return;
    Accessibles.append(c);
    Preregler(*c);
}

void EtatJeuJuniper::Preregler(EtatJeuJuniper& c) const {
    if (c.Last == 1) c.Grun = 1;
    // Only a prime Last can get preset 0; estPremier(1) is false, so a preset of 1 stays.
    if (!jeu().estPremier(c.Last)) return;
    // A multiple of the last number is legal exactly when it is free.
    const uint64_t joues = c.Nombres.bits();
    // Stops at the first free multiple, leaving Grun as it was. With Nmax = 10 and Last = 5, 10
    // played gives Grun 0.
    for (int64_t m = 2 * c.Last; m <= Nmax; m += c.Last)
        if (!((joues >> m) & 1u)) return;
    c.Grun = 0;
}

bool EtatJeuJuniper::Equal(const EtatJeuJuniper& o) const {
    if (Last != o.Last || Lasttrue != o.Lasttrue) return false;
    // Flags above Lasttrue are unset in both positions, since Lasttrue is the largest number
    // played, so only 1..Lasttrue need comparing.
    for (int64_t i = 1; i <= Lasttrue; ++i)
        if (Nombres(i) != o.Nombres(i)) return false;
    return true;
}

EtatJuniperRef EtatJeuJuniper::GetEtat(const JeuJuniper& g) const {
    for (const auto& e : g.Etats) {
        auto p = plat::cast<EtatJeuJuniper>(e);
        if (p->Equal(*this)) return p;
    }
    return nullptr;
}

EtatJuniperRef EtatJeuJuniper::Update(int64_t a) const {
    for (const auto& s : Accessibles) {
        auto p = plat::cast<EtatJeuJuniper>(s);
        // Matches on the last number only and returns the first such successor.
        if (p->Last == a) return p;
    }
    return nullptr;
}

namespace {
struct Imbrication {
    explicit Imbrication(RequetesValeur& r) : r(r) { ++r.profondeur; }
    // Restores the depth even when mexDesSuccesseurs throws.
    ~Imbrication() { --r.profondeur; }
    RequetesValeur& r;
};
}  // namespace

// Each position is valued once per request of its game, where walking every path again would
// repeat work. A position whose game has gone keeps no value: it walks every path.
int64_t EtatJeuJuniper::GetGrundy() {
    if (Grun != -1) return Grun;
    if (Accessibles.empty()) return 0;
    if (!JJ) return mexDesSuccesseurs(Accessibles);
    RequetesValeur& requetes = JJ->requetes_;
    // Only an outermost call opens a new request. If that call sets numero to 5, every position it
    // reaches stores 5 and answers later reads in that call from grundyMemo_.
    if (requetes.profondeur == 0) ++requetes.numero;
    if (memoRequete_ == requetes.numero) return grundyMemo_;
    int64_t v = 0;
    {
        Imbrication i(requetes);
        v = mexDesSuccesseurs(Accessibles);
    }
    grundyMemo_ = v;
    memoRequete_ = requetes.numero;
    return v;
}

EtatRef EtatJeuJuniper::GetGrundyMax() {
    EtatRef choice;
    // Starting at 0 means a successor of value 0 is never chosen; ties keep the first.
    int64_t best = 0;
    for (const auto& s : Accessibles) {
        const int64_t v = s->GetGrundy();
        if (v > best) {
            choice = s;
            best = v;
        }
    }
    return choice;
}

EtatRef EtatJeuJuniper::GetGrundyNul() {
    for (const auto& s : Accessibles)
        if (s->GetGrundy() == 0) return s;
    return nullptr;
}

EtatRef EtatJeuJuniper::GetGrundyMin() {
    EtatRef choice;
    // A successor of value 100 or more is never chosen.
    int64_t best = 100;
    for (const auto& s : Accessibles) {
        const int64_t v = s->GetGrundy();
        if (v < best) {
            choice = s;
            best = v;
        }
    }
    return choice;
}

}  // namespace Jeux

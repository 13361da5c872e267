// Forbidden-number positions: legal numbers, successors, equality and the number between two positions.
#include "games/duel/etat_jeu_interdit.h"

#include <utility>

namespace Jeux {

namespace {
// A remainder by 0 is the dividend itself.
int64_t reste(int64_t a, int64_t b) { return b == 0 ? a : a % b; }
}  // namespace

EtatJeuInterdit::EtatJeuInterdit(const plat::Ref<Arith::Naturel>& N) : Inter(N) { Grun = -2; }

bool EtatJeuInterdit::Valable(int64_t a) {
    if (a == -1) return false;
    for (int64_t e : Div)
        if (reste(e, a) == 0) return false;
    return true;
}

EtatInterditRef EtatJeuInterdit::CreerEtataccessible(int64_t a) const {
    auto s = plat::makeRef<EtatJeuInterdit>(Inter);
    int64_t n = 1;
    for (int64_t e : Div) n += reste(a, e) != 0;
    s->Div.resize(n - 1);  // sized once: positions are made by the thousand
    int64_t i = 0;
    for (int64_t e : Div)
        if (reste(a, e) != 0) s->Div(i++) = e;
    s->Div(i) = a;
    s->Ordonner();
    return s;
}

void EtatJeuInterdit::Ordonner() {
    for (int64_t n = Div.count(); n > 1; --n)
        for (int64_t i = 0; i + 1 < n; ++i)
            if (Div(i) > Div(i + 1)) std::swap(Div(i), Div(i + 1));
}

plat::Array<int64_t> diviseursEnOrdre(const Arith::Naturel& N) {
    plat::Array<int64_t> out;
    if (N.nfact != 2 && N.nfact != 3) return out;
    const int64_t e2 = N.nfact == 3 ? N.expo(2) : 0;
    const int64_t p2 = N.nfact == 3 ? N.fact(2) : 1;
    // Each factor is multiplied in only before it is used, so no product goes beyond N.
    int64_t d0 = 1;
    for (int64_t i = 0; i <= N.expo(0); ++i) {
        if (i > 0) d0 *= N.fact(0);
        int64_t d1 = d0;
        for (int64_t j = 0; j <= N.expo(1); ++j) {
            if (j > 0) d1 *= N.fact(1);
            int64_t d2 = d1;
            for (int64_t k = 0; k <= e2; ++k) {
                if (k > 0) d2 *= p2;
                out.append(d2);
            }
        }
    }
    return out;
}

void EtatJeuInterdit::ListerAccessibles() {
    for (int64_t d : diviseursEnOrdre(*Inter))
        if (Valable(d)) Accessibles.append(CreerEtataccessible(d));
}

bool EtatJeuInterdit::Equal(const EtatJeuInterdit& E) const { return Div == E.Div; }

EtatInterditRef EtatJeuInterdit::Update(int64_t a) const {
    for (const auto& s : Accessibles) {
        auto e = plat::cast<EtatJeuInterdit>(s);
        if (e->Div.indexOf(a) >= 0) return e;
    }
    return nullptr;
}

int64_t EtatJeuInterdit::Complement(const EtatJeuInterdit& E) const {
    for (int64_t e : Div)
        if (E.Div.indexOf(e) < 0) return e;
    return 0;
}

}  // namespace Jeux

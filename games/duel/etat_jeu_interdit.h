// A position of "Le nombre interdit": the divisors of N taken so far that still count.
#pragma once
#include <cstdint>

#include "games/duel/etat_jeu.h"
#include "numbers/naturel.h"

namespace Jeux {

class EtatJeuInterdit;
using EtatInterditRef = plat::Ref<EtatJeuInterdit>;

// The numbers taken are exactly the divisors of the elements of Div. Taking N loses.
class EtatJeuInterdit : public EtatJeu {
public:
    // No number taken, value not computed; keeps N itself, not a copy.
    explicit EtatJeuInterdit(const plat::Ref<Arith::Naturel>& N);

    plat::Array<int64_t> Div;        // ascending, none divides another
    plat::Ref<Arith::Naturel> Inter;  // N, its primes in the order of the lattice's axes

    // One new position per legal divisor: first prime's exponent slowest, so 1 first and N last.
    void ListerAccessibles() override;
    // True when a divides no number of Div; -1, the mark of no number, never.
    bool Valable(int64_t a) override;

    // The first number of this position that E lacks; 0 when none.
    int64_t Complement(const EtatJeuInterdit& E) const;
    // The position after taking a; a is not checked.
    EtatInterditRef CreerEtataccessible(int64_t a) const;
    bool Equal(const EtatJeuInterdit& E) const;
    void Ordonner();
    // The first successor whose Div holds a; nil when none.
    EtatInterditRef Update(int64_t a) const;
};

// The divisors of N in listing order (two or three primes, from Inter's fact and expo); empty
// for any other number of primes.
plat::Array<int64_t> diviseursEnOrdre(const Arith::Naturel& N);

}  // namespace Jeux

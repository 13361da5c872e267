// A position of a game against the computer: its successors and its Grundy value.
#pragma once
#include <cstdint>

#include "platform/array.h"
#include "platform/ref.h"

namespace Jeux {

class EtatJeu;
using EtatRef = plat::Ref<EtatJeu>;

// The listing order of Accessibles decides every tie of the pickers. Base rule for Grun:
// -2 not computed yet, -1 no successor, 0 and above the value.
class EtatJeu {
public:
    virtual ~EtatJeu() = default;

    plat::Array<EtatRef> Accessibles;
    int64_t Grun = 0;

    // Computed once and stored; successors of value -1 count for nothing.
    virtual int64_t GetGrundy();
    // The first successor of the greatest value above -1; nil when none.
    virtual EtatRef GetGrundyMax();
    // The first successor of value 0 that has successors of its own; nil when none.
    virtual EtatRef GetGrundyNul();
    virtual void ListerAccessibles() {}
    virtual bool Valable(int64_t a) { return false; }

protected:
    EtatJeu() = default;
};

// The least of 0, 1, 2, ... that no successor's GetGrundy gives, asking each in list order;
// negative values count for nothing.
int64_t mexDesSuccesseurs(const plat::Array<EtatRef>& successeurs);

}  // namespace Jeux

// The divisor lattice: construction with the primes reordered, divisors, node state reset, layout, edges.
#include "lattice/treillis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text.h"
#include "shell/app.h"

namespace Shapes {

namespace {
// The slant of the third axis: 40 degrees.
constexpr double kTheta = 0.6981317007849733;
}  // namespace

// Keeps the given number as Cible and builds the axes from its exponents, which the Constructor
// overloads may reorder inside Cible. With nfact outside 1..3, ndim and Cardinal stay 0.
Treillis::Treillis(const plat::Ref<Arith::Naturel>& n) {
    Cible = n;
    switch (n->nfact) {
    case 1: Constructor(n->expo(0)); break;
    case 2: Constructor(n->expo(0), n->expo(1)); break;
    case 3: Constructor(n->expo(0), n->expo(1), n->expo(2)); break;
    default: break;
    }
}

// Swaps the primes at positions a and b together with their exponents, so each prime keeps its own
// exponent.
void Treillis::exchangeFactors(int64_t a, int64_t b) {
    App().swap(Cible->fact(a), Cible->fact(b));
    App().swap(Cible->expo(a), Cible->expo(b));
}

// One axis: nodes p^0 to p^e1, so Cardinal is e1+1. The unused axes get size 0.
void Treillis::Constructor(int64_t e1) {
    ndim = 1;
    tdim = plat::Array<int64_t>::of({e1, 0, 0});
    Cardinal = e1 + 1;
    sizeTables();
}

void Treillis::Constructor(int64_t e1, int64_t e2) {
    ndim = 2;
    // Puts the larger exponent first and writes the swapped exponents back into Cible. For
    // example, 2·3^2 becomes fact 3, 2 with expo 2, 1, tdim (2, 1, 0) and Cardinal 6.
    if (e1 < e2) {
        App().swap(e1, e2);
        App().swap(Cible->fact(0), Cible->fact(1));
        Cible->expo(0) = e1;
        Cible->expo(1) = e2;
    }
    tdim = plat::Array<int64_t>::of({e1, e2, 0});
    Cardinal = (e1 + 1) * (e2 + 1);
    sizeTables();
}

// Two compare-and-exchange steps only: the first prime ends with a largest exponent, the other
// two keep the order the steps leave them in.
void Treillis::Constructor(int64_t e1, int64_t e2, int64_t e3) {
    ndim = 3;
    // Example: exponents (1, 2, 3) become (2, 1, 3) after the first step, then (3, 1, 2). That
    // gives tdim {3, 1, 2} and Cardinal 4·2·3 = 24.
    if (e1 < e2) {
        exchangeFactors(0, 1);
        App().swap(e1, e2);
    }
    if (e1 < e3) {
        exchangeFactors(0, 2);
        App().swap(e1, e3);
    }
    tdim = plat::Array<int64_t>::of({e1, e2, e3});
    Cardinal = (e1 + 1) * (e2 + 1) * (e3 + 1);
    sizeTables();
}

// Exponents above 5 widen the tables so that every node has its flag and colour.
void Treillis::sizeTables() {
    const int64_t b0 = std::max<int64_t>(5, tdim(0)), b1 = std::max<int64_t>(5, tdim(1)),
                  b2 = std::max<int64_t>(5, tdim(2));
    // When no exponent exceeds 5, the default 5×5×5 tables are kept unchanged.
    if (b0 == 5 && b1 == 5 && b2 == 5) return;
    Busy.resize(b0, b1, b2);
    col.resize(b0, b1, b2);
}

int64_t Treillis::CalculerDiviseur(int64_t i, int64_t j, int64_t k) const {
    // No axes (no prime or too many) gives the divisor 0.
    if (ndim < 1 || ndim > 3) return 0;
    const int64_t e[3] = {i, j, k};
    int64_t d = 1;
    for (int64_t a = 0; a < ndim; ++a) {
        // A negative exponent makes a fraction below 1, which truncates to 0.
        if (e[a] < 0) return 0;
        // Multiplies in one prime at a time with a checked product; past 64 bits the result is the
        // smallest int64 value. For 12 = 2^2·3, (1, 1, 0) gives 2·3 = 6.
        for (int64_t s = 0; s < e[a]; ++s)
            if (!plat::mulChecked(d, Cible->fact(a), d)) return std::numeric_limits<int64_t>::min();
    }
    return d;
}

void Treillis::Init() {
    drapfin = false;
    expmax = 0;
    // The largest exponent across all of Cible's factors sizes both tables on every axis.
    for (int64_t a = 0; a < Cible->nfact; ++a) expmax = std::max(expmax, Cible->expo(a));
    Busy.resize(expmax, expmax, expmax);
    col.resize(expmax, expmax, expmax);
    Busy.fill(false);
    // White is the colour recorded for every node.
    col.fill(0xFFFFFF);
    // The count starts at one: the bottom node (1) is counted as known.
    nbusy = 1;
}

void Treillis::layout(int64_t hauteur, int64_t largeur) {
    const double h = static_cast<double>(hauteur), w = static_cast<double>(largeur);
    double dx = 0, dy = 0;
    auto step3 = pt(0, 0);
    switch (ndim) {
    case 1:
        // Splits the width into tdim(0)+2 steps, tdim(0)+1 node columns plus margin. For example,
        // tdim(0) = 2 and a width of 400 give dx = 100.
        dx = w / static_cast<double>(tdim(0) + 2);
        // A single axis is one row, placed a third of the way down.
        dy = h / 3;
        break;
    case 2:
        dx = w / static_cast<double>(tdim(0) + 2);
        dy = h / static_cast<double>(tdim(1) + 2);
        break;
    case 3:
        // The slanted third axis adds its length to both the horizontal and the vertical span.
        dx = w / static_cast<double>(tdim(0) + tdim(2) + 2);
        dy = h / static_cast<double>(tdim(1) + tdim(2) + 2);
        // One step along the third axis has length dy, tilted by kTheta.
        step3 = pt(dy * std::sin(kTheta), dy * std::cos(kTheta));
        break;
    default:
        break;
    }
    bp0 = pt(dx, dy);
    bde = step3;
    // Nodes must exist before edges, since CreerAretes reads the disc positions from Noeuds.
    CreerNoeuds(40.0);
    CreerAretes();
}

void Treillis::CreerNoeuds(double size) {
    Noeuds = plat::makeRef<DiscLattice>(bp0, bde, ndim, tdim, Cardinal, size, 1.0, 0x000000, 0xFFFFFF, 100, 100);
}

void Treillis::CreerAretes() {
    plat::Array<plat::Ref<BiBPoint>> edges;
    plat::Array<int64_t> counts;
    // Without nodes, Aretes is still built, from empty arrays.
    if (hasNodes()) {
        const int64_t e1 = tdim(0), e2 = tdim(1), e3 = tdim(2);
        // Each edge is one segment from the first to the last node of a row, not one per step
        // between neighbours.
        auto edge = [&](int64_t i0, int64_t j0, int64_t k0, int64_t i1, int64_t j1, int64_t k1) {
            edges.append(plat::makeRef<BiBPoint>(Noeuds->Bu(i0, j0, k0), Noeuds->Bu(i1, j1, k1)));
        };
        if (ndim == 1) {
            edge(0, 0, 0, e1, 0, 0);
            counts.append(1);
        } else if (ndim == 2) {
            // Two axes: e1+1 lines along the second axis, then e2+1 along the first; counts
            // records those two numbers.
            for (int64_t i = 0; i <= e1; ++i) edge(i, 0, 0, i, e2, 0);
            for (int64_t j = 0; j <= e2; ++j) edge(0, j, 0, e1, j, 0);
            counts.append(e1 + 1);
            counts.append(e2 + 1);
        } else {
            // Three axes: the lines along the second axis in every k-layer, then those along the
            // first axis, then the lines along the third axis through each (i, j).
            for (int64_t k = 0; k <= e3; ++k)
                for (int64_t i = 0; i <= e1; ++i) edge(i, 0, k, i, e2, k);
            for (int64_t k = 0; k <= e3; ++k)
                for (int64_t j = 0; j <= e2; ++j) edge(0, j, k, e1, j, k);
            for (int64_t i = 0; i <= e1; ++i)
                for (int64_t j = 0; j <= e2; ++j) edge(i, j, 0, i, j, e3);
            counts.append(e1 + 1);
            counts.append(e2 + 1);
            counts.append(e3 + 1);
        }
    }
    Aretes = plat::makeRef<SetOfLines>(edges, counts, ndim);
}

}  // namespace Shapes

// Fractions: construction, reduction, exact sums and products, equality.
#include "numbers/fraction.h"

#include <limits>

#include "numbers/gcd.h"
#include "numbers/naturel.h"

namespace Arith {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

u128 magnitude(i128 v) { return v < 0 ? static_cast<u128>(0) - static_cast<u128>(v) : static_cast<u128>(v); }

bool fits(i128 v) { return v >= INT64_MIN && v <= INT64_MAX; }

double quotient(double n, double d) {
    if (d != 0) return n / d;
    // What IEEE division gives, without dividing by zero.
    if (n == 0) return std::numeric_limits<double>::quiet_NaN();
    return n > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
}

// The reduced form of n/d, signs where they stand, flagged when it does not fit.
plat::Ref<Fraction> reduced(i128 n, i128 d, bool flagged) {
    u128 g = gcd(magnitude(n), magnitude(d));
    if (g > 1) {
        // Divide magnitudes so that no signed value ever leaves the 128-bit range.
        n = n < 0 ? -static_cast<i128>(magnitude(n) / g) : static_cast<i128>(magnitude(n) / g);
        d = d < 0 ? -static_cast<i128>(magnitude(d) / g) : static_cast<i128>(magnitude(d) / g);
    }
    auto r = plat::makeRef<Fraction>();
    if (fits(n) && fits(d)) {
        r->Constructor(static_cast<int64_t>(n), static_cast<int64_t>(d));
    } else {
        r->Num = static_cast<int64_t>(static_cast<uint64_t>(static_cast<u128>(n)));
        r->Den = static_cast<int64_t>(static_cast<uint64_t>(static_cast<u128>(d)));
        r->value = static_cast<double>(n) / static_cast<double>(d);  // d is not 0 here: 0 fits
        flagged = true;
    }
    r->overflow = flagged;
    return r;
}

}  // namespace

void Fraction::Constructor(int64_t num, int64_t den) {
    Num = num;
    Den = den;
    if (den != 0) value = static_cast<double>(num) / static_cast<double>(den);
}

plat::Ref<Fraction> Fraction::Simplifier() {
    value = quotient(static_cast<double>(Num), static_cast<double>(Den));
    return reduced(Num, Den, overflow);
}

bool Fraction::Equal(const plat::Ref<Fraction>& other) {
    auto a = Simplifier();
    auto b = other->Simplifier();
    if (a->overflow || b->overflow) return false;
    // Compared exactly rather than through doubles, which cannot tell some distinct large
    // fractions apart. A denominator of 0 stands for the value 0 here.
    i128 an = a->Den == 0 ? 0 : a->Num, ad = a->Den == 0 ? 1 : a->Den;
    i128 bn = b->Den == 0 ? 0 : b->Num, bd = b->Den == 0 ? 1 : b->Den;
    return an * bd == bn * ad;
}

plat::Ref<Fraction> Fraction::Operator_Add(const plat::Ref<Fraction>& other) {
    i128 p = static_cast<i128>(Num) * other->Den, q = static_cast<i128>(other->Num) * Den;
    i128 d = static_cast<i128>(Den) * other->Den;
    // Each product is at most 2^126 in size, that bound reached only by (-2^63)^2; only two
    // such products overflow the sum, and then halving all three terms is exact.
    i128 n;
    if (__builtin_add_overflow(p, q, &n)) {
        n = p / 2 + q / 2;
        d /= 2;
    }
    return reduced(n, d, overflow || other->overflow);
}

plat::Ref<Fraction> Fraction::Operator_Multiply(const plat::Ref<Fraction>& other) {
    return reduced(static_cast<i128>(Num) * other->Num, static_cast<i128>(Den) * other->Den,
                   overflow || other->overflow);
}

plat::Ref<Fraction> Fraction::Operator_Multiply(int64_t k) {
    return reduced(static_cast<i128>(k) * Num, Den, overflow);
}

int64_t Fraction::Preperiode() {
    Naturel n(Den);
    n.Decomposer();
    int64_t e2 = 0, e5 = 0;
    for (int64_t i = 0; i < n.nfact; ++i) {
        if (n.fact(i) == 2) e2 = n.expo(i);
        if (n.fact(i) == 5) e5 = n.expo(i);
    }
    return e2 > e5 ? e2 : e5;
}

double Fraction::ToDouble() { return Den != 0 ? value : 0; }

}  // namespace Arith

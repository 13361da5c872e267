// Natural numbers: construction, checked arithmetic, factorisation and reordering of factors.
#include "numbers/naturel.h"

#include <vector>

#include "numbers/prime64.h"
#include "platform/text.h"
#include "shell/app.h"

namespace Arith {

namespace {

// Values up to this bound walk the application's prime cache exactly as the cache expects
// (every prime up to the largest factor, and the one after it, end up cached). Larger prime
// factors are found without the cache, so it never holds primes much past this bound.
constexpr int64_t kCacheWalkLimit = 10000;

plat::Ref<Naturel> made(int64_t v, bool overflow) {
    auto r = plat::makeRef<Naturel>(v);
    r->overflow = overflow;
    return r;
}

int64_t wrapped(__int128 v) { return static_cast<int64_t>(static_cast<uint64_t>(v)); }

}  // namespace

plat::Ref<Naturel> Naturel::self() {
    if (auto p = weak_from_this().lock()) return plat::Ref<Naturel>(p);
    // Not held by a reference: the caller still gets an equal number.
    auto r = made(Val, overflow);
    return r;
}

plat::Ref<plat::Array<int64_t>> Naturel::BaseNum(int64_t) { return nullptr; }

void Naturel::Constructor(int64_t v) { Val = v >= 0 ? v : -1; }

void Naturel::Decomposer() {
    fact.resize(-1);
    expo.resize(-1);
    nfact = 0;
    if (Val < 2) return;

    app& a = App();
    int64_t m = Val;
    int64_t c = 2;
    // Index of c in the cache (which always starts 2, 3, 5, ...); -1 while it is empty.
    int64_t at = a.premiers.empty() ? -1 : 0;
    while (m != 1 && c <= kCacheWalkLimit) {
        if (m % c == 0) {
            int64_t h = 0;
            while (m % c == 0) {
                m /= c;
                ++h;
            }
            fact.append(c);
            expo.append(h);
        }
        // The next trial divisor, taken from the cache or added to it.
        if (at >= 0 && at < a.premiers.ubound()) {
            c = a.premiers(++at);
        } else {
            c = a.nextpremier(c);
            at = a.premiers.ubound();
        }
        if (m > kCacheWalkLimit && c * c > m) break;  // what is left is prime
    }
    if (m != 1) {
        std::vector<uint64_t> big;
        primeFactors64(static_cast<uint64_t>(m), big);
        for (size_t i = 0; i < big.size();) {
            size_t j = i;
            while (j < big.size() && big[j] == big[i]) ++j;
            fact.append(static_cast<int64_t>(big[i]));
            expo.append(static_cast<int64_t>(j - i));
            i = j;
        }
    }
    nfact = fact.count();
}

bool Naturel::divisibleby(int64_t d) {
    if (d == 0) return Val == 0;
    if (d == -1) return true;  // also for a Val of -2^63 written in directly
    return Val % d == 0;
}

int64_t Naturel::Exposant(int64_t p) {
    // No largest power of 1 or -1 exists.
    if (p == 1 || p == -1) return -1;
    int64_t n = Val;
    if (n < 2 || p == 0) return 0;
    int64_t k = 0;
    // |n| shrinks at least twofold each round; a negative p divides exactly where -p does.
    while (n % p == 0) {
        ++k;
        n /= p;
    }
    return k;
}

plat::Ref<Naturel> Naturel::Operator_Add(const plat::Ref<Naturel>& other) {
    int64_t v;
    bool over = !plat::addChecked(Val, other->Val, v);
    if (over) v = wrapped(static_cast<__int128>(Val) + other->Val);
    return made(v, over || overflow || other->overflow);
}

plat::Ref<Naturel> Naturel::Operator_Subtract(const plat::Ref<Naturel>& other) {
    int64_t v;
    bool over = !plat::subChecked(Val, other->Val, v);
    if (over) v = wrapped(static_cast<__int128>(Val) - other->Val);
    return made(v, over || overflow || other->overflow);
}

plat::Ref<Naturel> Naturel::Operator_Multiply(const plat::Ref<Naturel>& other) {
    int64_t v;
    bool over = !plat::mulChecked(Val, other->Val, v);
    if (over) v = wrapped(static_cast<__int128>(Val) * other->Val);
    return made(v, over || overflow || other->overflow);
}

plat::Ref<Naturel> Naturel::Operator_IntegerDivide(const plat::Ref<Naturel>& other) {
    int64_t d = other->Val;
    bool flags = overflow || other->overflow;
    if (d == 0) return made(0, flags);
    // By -1 apart: -2^63 / -1 has no 64-bit result (Val can be written in directly).
    if (d == -1) return made(wrapped(-static_cast<__int128>(Val)), flags || Val == INT64_MIN);
    return made(Val / d, flags);
}

plat::Ref<Naturel> Naturel::Operator_Modulo(const plat::Ref<Naturel>& other) {
    int64_t d = other->Val;
    bool flags = overflow || other->overflow;
    if (d == 0 || d == -1) return made(0, flags);  // x mod -1 is 0, without -2^63 % -1
    return made(Val % d, flags);
}

plat::Ref<Naturel> Naturel::Operator_Power(int64_t n) {
    if (Val == 1 || n == 0) return made(1, overflow);
    if (n == 1) return self();
    if (n < 0) {
        // Only 1 and -1 have whole negative powers; any other base gives the whole part of
        // its reciprocal power (0), flagged, as does 0, which has none.
        if (Val == -1) return made(n % 2 == 0 ? 1 : -1, overflow);
        return made(0, true);
    }
    if (n % 2 == 0) return Operator_Multiply(self())->Operator_Power(n / 2);
    return Operator_Multiply(Operator_Power(n - 1));
}

void Naturel::Ordonner() {
    for (int64_t i = 0; i <= nfact - 2; ++i) {
        for (int64_t j = 0; j <= nfact - 2 - i; ++j) {
            if (expo(j + 1) < expo(j)) {
                std::swap(expo(j), expo(j + 1));
                std::swap(fact(j), fact(j + 1));
            }
        }
    }
}

int64_t Naturel::PGCD(const plat::Ref<Naturel>& other) {
    int64_t x = Val, y = other->Val;
    int64_t a = x > y ? x : y;
    int64_t b = x > y ? y : x;
    int64_t r;
    do {
        r = (b == 0) ? a : (b == -1 ? 0 : a % b);  // a mod -1 is 0, also for a = -2^63
        a = b;
        b = r;
    } while (r != 0);
    return a;
}

bool Naturel::Premier() {
    Decomposer();
    return nfact == 1 && expo(0) == 1;
}

void swap(plat::Array<int64_t>& A, plat::Array<int64_t>& B) {
    if (A(0) < A(1)) {
        int64_t x = A(0), y = A(1);
        App().swap(x, y);
        A(0) = x;
        A(1) = y;
        x = B(0);
        y = B(1);
        App().swap(x, y);
        B(0) = x;
        B(1) = y;
    }
}

}  // namespace Arith

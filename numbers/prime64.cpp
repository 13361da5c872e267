// Miller-Rabin and Pollard's rho (Brent's cycle search) over Montgomery arithmetic.
#include "numbers/prime64.h"

#include <algorithm>

namespace Arith {

namespace {

using u64 = uint64_t;
using u128 = unsigned __int128;

// Arithmetic modulo an odd n, values kept multiplied by 2^64.
class Montgomery {
public:
    explicit Montgomery(u64 n) : n_(n) {
        inv_ = n;  // Newton's iteration doubles the correct low bits each round: 3, 6, 12, 24, 48, 96
        for (int i = 0; i < 5; ++i) inv_ *= 2 - n * inv_;
        r2_ = static_cast<u64>((~static_cast<u128>(0)) % n + 1) % n;  // 2^128 mod n
    }
    u64 mul(u64 a, u64 b) const { return reduce(static_cast<u128>(a) * b); }
    u64 in(u64 a) const { return mul(a % n_, r2_); }
    u64 one() const { return in(1); }
    u64 add(u64 a, u64 b) const {
        u64 s = a + b;  // unsigned: wraps by definition; corrected below
        return (s >= n_ || s < a) ? s - n_ : s;
    }
    u64 pow(u64 a, u64 e) const {
        u64 r = one();
        for (; e; e >>= 1, a = mul(a, a))
            if (e & 1) r = mul(r, a);
        return r;
    }
    u64 n() const { return n_; }

private:
    // t * 2^-64 mod n, for t < n * 2^64.
    u64 reduce(u128 t) const {
        u64 m = static_cast<u64>(t) * inv_;
        u64 hi = static_cast<u64>(t >> 64);
        u64 mn = static_cast<u64>((static_cast<u128>(m) * n_) >> 64);
        return hi >= mn ? hi - mn : hi + (n_ - mn);
    }
    u64 n_, inv_, r2_;
};

u64 gcd64(u64 a, u64 b) {
    while (b) {
        u64 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

constexpr u64 kSmallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

// n odd, > 37.
bool millerRabin(u64 n) {
    Montgomery mo(n);
    u64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) { d >>= 1; ++s; }
    const u64 one = mo.one(), minusOne = mo.in(n - 1);
    for (u64 a : kSmallPrimes) {
        u64 x = mo.pow(mo.in(a), d);
        if (x == one || x == minusOne) continue;
        bool composite = true;
        for (int i = 1; i < s && composite; ++i) {
            x = mo.mul(x, x);
            if (x == minusOne) composite = false;
        }
        if (composite) return false;
    }
    return true;
}

// A proper divisor of the odd composite n.
u64 rho(u64 n) {
    Montgomery mo(n);
    const u64 one = mo.one();
    for (u64 c0 = 1;; ++c0) {
        const u64 c = mo.in(c0);
        auto f = [&](u64 v) { return mo.add(mo.mul(v, v), c); };
        u64 y = mo.in(2), x = y, ys = y, q = one, g = 1;
        constexpr u64 kBatch = 128;
        for (u64 r = 1; g == 1; r <<= 1) {
            x = y;
            for (u64 i = 0; i < r; ++i) y = f(y);
            for (u64 k = 0; k < r && g == 1; k += kBatch) {
                ys = y;
                for (u64 i = 0; i < std::min(kBatch, r - k); ++i) {
                    y = f(y);
                    q = mo.mul(q, x > y ? x - y : y - x);
                }
                g = gcd64(q, n);
            }
        }
        if (g == n) {  // the batch overshot: step again one by one
            do {
                ys = f(ys);
                g = gcd64(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        if (g != n) return g;
    }
}

void collect(u64 n, std::vector<u64>& out) {
    if (n == 1) return;
    if (isPrime64(n)) {
        out.push_back(n);
        return;
    }
    for (u64 p : kSmallPrimes) {
        if (n % p == 0) {
            out.push_back(p);
            collect(n / p, out);
            return;
        }
    }
    u64 d = rho(n);
    collect(d, out);
    collect(n / d, out);
}

}  // namespace

bool isPrime64(u64 n) {
    if (n < 2) return false;
    for (u64 p : kSmallPrimes) {
        if (n == p) return true;
        if (n % p == 0) return false;
    }
    return millerRabin(n);
}

void primeFactors64(u64 n, std::vector<u64>& out) {
    size_t from = out.size();
    collect(n, out);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end());
}

}  // namespace Arith

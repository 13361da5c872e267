// Miller-Rabin and Pollard's rho (Brent's cycle search) over Montgomery arithmetic.
#include "numbers/prime64.h"

#include <algorithm>

#include "numbers/gcd.h"

namespace Arith {

namespace {

using u64 = uint64_t;
using u128 = unsigned __int128;

// Arithmetic modulo an odd n below 2^63, values kept multiplied by 2^64.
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
    // n below 2^63, so the sum cannot wrap; one conditional move, no branch to mispredict.
    u64 add(u64 a, u64 b) const {
        u64 s = a + b;
        return s >= n_ ? s - n_ : s;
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

u64 difference(u64 a, u64 b) { return a > b ? a - b : b - a; }

// A proper divisor of the odd composite n. Two walks run side by side: their products are
// independent, so the processor overlaps them, and the first collision of either ends the search.
u64 rho(u64 n) {
    constexpr int kWalks = 2;
    constexpr u64 kBatch = 256;
    Montgomery mo(n);
    for (u64 first = 1;; first += kWalks) {
        u64 c[kWalks], x[kWalks], y[kWalks], ys[kWalks], q[kWalks];
        bool alive[kWalks];
        for (int k = 0; k < kWalks; ++k) {
            c[k] = mo.in(first + static_cast<u64>(k));
            y[k] = mo.in(2);
            q[k] = mo.one();
            alive[k] = true;
        }
        auto f = [&](u64 v, int k) { return mo.add(mo.mul(v, v), c[k]); };
        auto anyAlive = [&] {
            for (bool a : alive)
                if (a) return true;
            return false;
        };
        for (u64 r = 1; anyAlive(); r <<= 1) {
            for (int k = 0; k < kWalks; ++k) x[k] = y[k];
            for (u64 i = 0; i < r; ++i)
                for (int k = 0; k < kWalks; ++k) y[k] = f(y[k], k);
            for (u64 done = 0; done < r && anyAlive(); done += kBatch) {
                const u64 steps = std::min(kBatch, r - done);
                for (int k = 0; k < kWalks; ++k) ys[k] = y[k];
                for (u64 i = 0; i < steps; ++i) {
                    for (int k = 0; k < kWalks; ++k) {
                        y[k] = f(y[k], k);
                        q[k] = mo.mul(q[k], difference(x[k], y[k]));
                    }
                }
                for (int k = 0; k < kWalks; ++k) {
                    if (!alive[k]) continue;
                    u64 g = gcd(q[k], n);
                    if (g == 1) continue;
                    if (g == n) {  // the batch overshot: step through it again one by one
                        u64 v = ys[k];
                        g = 1;
                        for (u64 i = 0; i < steps && g == 1; ++i) {
                            v = f(v, k);
                            g = gcd(difference(x[k], v), n);
                        }
                    }
                    if (g != 1 && g != n) return g;
                    alive[k] = false;  // this walk closed its cycle modulo n itself
                }
            }
        }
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

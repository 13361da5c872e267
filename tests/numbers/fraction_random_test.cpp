// Fractions against exact rational arithmetic on random operands, and decimal texts read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "numbers/fraction.h"

using Arith::Fraction;
using plat::makeRef;
using plat::Ref;

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

u128 mag(i128 v) { return v < 0 ? u128(0) - u128(v) : u128(v); }
u128 gcd(u128 a, u128 b) { return b == 0 ? a : gcd(b, a % b); }
int sign(i128 v) { return (v > 0) - (v < 0); }

// Operands from several size classes, so that small values, values that overflow when
// multiplied, and the extremes all come up.
int64_t draw(std::mt19937_64& g, bool nonZero) {
    for (;;) {
        uint64_t bits = g();
        int64_t v;
        switch (g() % 5) {
        case 0: v = static_cast<int64_t>(bits % 41) - 20; break;
        case 1: v = static_cast<int64_t>(bits % (1u << 20)) - (1 << 19); break;
        case 2: v = static_cast<int64_t>(bits >> 32) - (int64_t{1} << 31); break;
        case 3: v = static_cast<int64_t>(bits); break;
        default: v = (g() & 1) ? INT64_MIN + static_cast<int64_t>(bits % 3) : INT64_MAX - static_cast<int64_t>(bits % 3);
        }
        if (v != 0 || !nonZero) return v;
    }
}

// The fraction r must be exactly n/d, reduced, each sign where the exact one stands,
// or be flagged exactly when that reduced form does not fit in 64 bits.
void expectExact(const Fraction& r, i128 n, i128 d, const std::string& what) {
    u128 g = gcd(mag(n), mag(d));
    u128 rn = mag(n) / g, rd = mag(d) / g;
    bool fits = rn <= (sign(n) < 0 ? u128(1) << 63 : (u128(1) << 63) - 1) &&
                rd <= (sign(d) < 0 ? u128(1) << 63 : (u128(1) << 63) - 1);
    ASSERT_EQ(r.overflow, !fits) << what;
    if (!fits) return;
    // Independently of the gcd: d is a multiple k of r.Den and n the same multiple of r.Num.
    ASSERT_NE(r.Den, 0) << what;
    ASSERT_EQ(d % r.Den, 0) << what;
    i128 k = d / r.Den;
    ASSERT_GT(k, 0) << what;
    ASSERT_EQ(static_cast<i128>(r.Num) * k, n) << what;
    ASSERT_EQ(std::gcd(static_cast<uint64_t>(mag(r.Num)), static_cast<uint64_t>(mag(r.Den))), 1u) << what;
    ASSERT_EQ(r.value, static_cast<double>(r.Num) / static_cast<double>(r.Den)) << what;
}

}  // namespace

TEST(FractionExact, RandomSumsAndProducts) {
    std::mt19937_64 g(7);
    for (int i = 0; i < 20000; ++i) {
        int64_t an = draw(g, false), ad = draw(g, true), bn = draw(g, false), bd = draw(g, true);
        int64_t k = draw(g, false);
        auto a = makeRef<Fraction>(an, ad), b = makeRef<Fraction>(bn, bd);
        std::string what = std::to_string(an) + "/" + std::to_string(ad) + " with " +
                           std::to_string(bn) + "/" + std::to_string(bd) + " k " + std::to_string(k);
        i128 pa = static_cast<i128>(an) * bd, pb = static_cast<i128>(bn) * ad, sum;
        i128 den = static_cast<i128>(ad) * bd;
        if (__builtin_add_overflow(pa, pb, &sum)) {  // only (-2^63)^2 twice; exact at half
            sum = pa / 2 + pb / 2;
            den /= 2;
        }
        expectExact(*a->Operator_Add(b), sum, den, "sum " + what);
        expectExact(*a->Operator_Multiply(b), static_cast<i128>(an) * bn, static_cast<i128>(ad) * bd,
                    "product " + what);
        expectExact(*a->Operator_Multiply(k), static_cast<i128>(k) * an, ad, "multiple " + what);
        bool equal = static_cast<i128>(an) * bd == static_cast<i128>(bn) * ad;
        ASSERT_EQ(a->Equal(b), equal) << what;
        ASSERT_TRUE(a->Equal(a->Simplifier())) << what;
    }
}

namespace {

// Reads the decimal notation back: "I,PPPR_R_" is I + (PPP + RR / (10^2 - 1)) / 10^3.
bool denotes(const std::string& text, int64_t num, int64_t den) {
    std::string t = text;
    bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    auto comma = t.find(',');
    i128 whole = std::stoll(t.substr(0, comma));
    i128 pre = 0, preScale = 1, rep = 0, repScale = 1;
    if (comma != std::string::npos) {
        for (size_t i = comma + 1; i < t.size(); ++i) {
            bool repeating = i + 1 < t.size() && t[i + 1] == '_';
            if (t[i] == '_') continue;
            if (repeating) { rep = rep * 10 + (t[i] - '0'); repScale *= 10; }
            else { pre = pre * 10 + (t[i] - '0'); preScale *= 10; }
        }
    }
    // value = whole + pre / preScale + rep / (preScale (repScale - 1)), over a common denominator
    i128 q = repScale == 1 ? 1 : repScale - 1;
    i128 n = (whole * preScale + pre) * q + rep, d = preScale * q;
    if (negative) n = -n;
    return n * den == static_cast<i128>(num) * d;
}

}  // namespace

TEST(FractionExact, DecimalTextsDenoteTheValue) {
    std::mt19937_64 g(11);
    int quotients = 0, repeating = 0;
    for (int i = 0; i < 20000; ++i) {
        int64_t den = static_cast<int64_t>(g() % 3000) + 1;
        if (g() & 1) den = -den;
        int64_t num = static_cast<int64_t>(g() % 20001) - 10000;
        auto f = makeRef<Fraction>(num, den);
        std::string t = f->ToStringDeci();
        if (t.find('/') != std::string::npos) {
            ++quotients;
            auto r = f->Simplifier();
            ASSERT_EQ(t, r->ToStringFrac()) << num << "/" << den;
            continue;
        }
        if (t.find('_') != std::string::npos) ++repeating;
        ASSERT_TRUE(denotes(t, num, den)) << num << "/" << den << " -> " << t;
        ASSERT_EQ(t.find('.'), std::string::npos);
    }
    EXPECT_GT(quotients, 0);
    EXPECT_GT(repeating, 0);
}

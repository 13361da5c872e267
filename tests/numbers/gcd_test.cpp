// The numbers code's gcd on 64-bit and 128-bit magnitudes, against Euclid's algorithm.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "numbers/gcd.h"

namespace {

using u128 = unsigned __int128;

u128 euclid(u128 a, u128 b) { return b == 0 ? a : euclid(b, a % b); }

// Values with shared factors, powers of two and the extremes come up, not only coprime pairs.
u128 draw(std::mt19937_64& g) {
    const u128 wide = (static_cast<u128>(g()) << 64) | g();
    switch (g() % 6) {
    case 0: return g() % 50;
    case 1: return static_cast<u128>(g() % 1000) << (g() % 120);
    case 2: return g();
    case 3: return ~static_cast<u128>(0) - g() % 3;
    default: return wide;
    }
}

}  // namespace

TEST(Gcd, EdgesAndWidths) {
    const u128 two127 = static_cast<u128>(1) << 127, max64 = UINT64_MAX;
    struct Case {
        u128 a, b, want;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 9, 9}, {9, 0, 9}, {12, 18, 6}, {1, max64, 1}, {max64, max64, max64},
        {two127, static_cast<u128>(1) << 70, static_cast<u128>(1) << 70}, {two127, 3, 1},
        {max64 * 6, max64 * 4, max64 * 2},  // beyond 64 bits, a gcd that is not
    };
    for (const auto& c : cases) EXPECT_TRUE(Arith::gcd(c.a, c.b) == c.want);
    EXPECT_EQ(Arith::gcd<uint64_t>(0, 0), 0u);
    EXPECT_EQ(Arith::gcd<uint64_t>(UINT64_MAX, 3), 3u);
    EXPECT_EQ(Arith::gcd<uint64_t>(uint64_t{1} << 63, uint64_t{3} << 40), uint64_t{1} << 40);
}

TEST(Gcd, AgreesWithEuclid) {
    std::mt19937_64 g(2024);
    for (int n = 0; n < 20000; ++n) {
        const u128 k = g() % 7 + 1, a = draw(g), b = draw(g);
        // A common factor k where it fits, so that gcds above 1 are common.
        const u128 x = a <= ~static_cast<u128>(0) / k ? a * k : a, y = b <= ~static_cast<u128>(0) / k ? b * k : b;
        ASSERT_TRUE(Arith::gcd(x, y) == euclid(x, y)) << n;
        const auto x64 = static_cast<uint64_t>(x), y64 = static_cast<uint64_t>(y);
        ASSERT_EQ(Arith::gcd(x64, y64), static_cast<uint64_t>(euclid(x64, y64))) << n;
    }
}

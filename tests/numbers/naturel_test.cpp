// Natural numbers: operators, exponents, powers, greatest common divisor, ordering, exchange.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "numbers/naturel.h"
#include "shell/app.h"

using Arith::Naturel;
using plat::makeRef;
using plat::Ref;

namespace {

// Shorthand for makeRef<Naturel>(v), so each case gets a fresh operand.
Ref<Naturel> N(int64_t v) { return makeRef<Naturel>(v); }

// Copies the array into a std::vector so whole contents compare in one expectation.
std::vector<int64_t> vec(const plat::Array<int64_t>& a) { return a.vec(); }

}  // namespace

// Any negative input, INT64_MIN included, is stored as -1, and negative results also stand as -1.
// So in the case {-7, 3}, -7 enters as -1, giving -1 + 3 = 2 and -1 % 3 = -1. Division and
// remainder by 0 give 0.
TEST(Naturel, ConstructorAndOperators) {
    EXPECT_EQ(N(-7)->Val, -1);
    EXPECT_EQ(N(INT64_MIN)->Val, -1);
    struct Case { int64_t a, b, sum, diff, prod, quot, rem; } cases[] = {
        {7, 2, 9, 5, 14, 3, 1},
        {7, 0, 7, 7, 0, 0, 0},      // division and remainder by 0 give 0
        {3, 5, 8, -1, 15, 0, 3},    // a negative result stands as -1
        {-7, 3, 2, -1, -1, 0, -1},  // -7 is -1
        {-1, -1, -1, 0, 1, 1, 0},
        {0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto a = N(c.a), b = N(c.b);
        SCOPED_TRACE(testing::Message() << c.a << " op " << c.b);
        EXPECT_EQ(a->Operator_Add(b)->Val, c.sum);
        EXPECT_EQ(a->Operator_Subtract(b)->Val, c.diff);
        EXPECT_EQ(a->Operator_Multiply(b)->Val, c.prod);
        EXPECT_EQ(a->Operator_IntegerDivide(b)->Val, c.quot);
        EXPECT_EQ(a->Operator_Modulo(b)->Val, c.rem);
        // Each operator returns a new result and leaves the receiver's Val as it was.
        EXPECT_EQ(a->Val, N(c.a)->Val);  // operands untouched
        EXPECT_FALSE(a->Operator_Multiply(b)->overflow);
    }
    // A null operand is reported by exception, not read as zero.
    EXPECT_THROW(N(3)->Operator_Add(nullptr), plat::NilObjectException);
    EXPECT_THROW(N(3)->PGCD(nullptr), plat::NilObjectException);
}

// INT64_MAX + 1 wraps to -2^63, which is then stored as -1 with the flag. The flag carries into
// results computed from it, such as the remainder below.
TEST(Naturel, OverflowIsFlaggedAndSpreads) {
    auto big = N(INT64_MAX);
    auto sum = big->Operator_Add(N(1));
    EXPECT_TRUE(sum->overflow);
    EXPECT_EQ(sum->Val, -1);  // wrapped to -2^63, which stands as -1
    auto prod = N(int64_t{1} << 32)->Operator_Multiply(N((int64_t{1} << 31) + 1));
    EXPECT_TRUE(prod->overflow);
    EXPECT_TRUE(prod->Operator_Modulo(N(7))->overflow);
    // 2^31 * 2^31 = 2^62 fits, so the flag stays down. 2^32 * (2^31 + 1) above passes 2^63 and
    // raises it.
    EXPECT_FALSE(N(int64_t{1} << 31)->Operator_Multiply(N(int64_t{1} << 31))->overflow);

    auto p = N(2)->Operator_Power(64);
    EXPECT_TRUE(p->overflow);
    auto q = N(2)->Operator_Power(62);
    EXPECT_FALSE(q->overflow);
    EXPECT_EQ(q->Val, int64_t{1} << 62);
}

// Zero is divisible by everything, 0 included, but 5 is not divisible by 0. A negative divisor
// counts by its magnitude (12 by -4 is true). A negative receiver is -1, so -9 by 3 is false.
TEST(Naturel, DivisibleBy) {
    struct Case { int64_t v, d; bool want; } cases[] = {
        {0, 3, true}, {0, 0, true}, {5, 0, false}, {12, 4, true}, {12, 5, false},
        {12, -4, true}, {-9, 3, false},  // -9 is -1
        {7, -1, true},
    };
    for (const auto& c : cases) EXPECT_EQ(N(c.v)->divisibleby(c.d), c.want) << c.v << " by " << c.d;
}

// Exposant gives the largest e with p^e dividing v. For 48 = 2^4 * 3 that is 4 for 2, 2 for 4 (16
// divides, 64 does not) and 1 for 3. Zero or negative v gives 0, p = 0 gives 0, and p = ±1 gives
// -1.
TEST(Naturel, Exposant) {
    struct Case { int64_t v, p, want; } cases[] = {
        {48, 2, 4}, {48, 4, 2}, {48, 3, 1}, {48, 5, 0}, {1, 2, 0}, {0, 2, 0}, {-5, 2, 0},
        {0, 1, -1}, {1, 1, -1}, {48, 1, -1}, {48, 0, 0},
        // Negative p: a defined answer, the exponent of -p; -1 has no largest power, like 1.
        {48, -2, 4}, {81, -3, 4}, {48, -1, -1}, {INT64_MAX, INT64_MIN, 0},
        {int64_t{1} << 62, 2, 62},
    };
    for (const auto& c : cases) EXPECT_EQ(N(c.v)->Exposant(c.p), c.want) << c.v << ", " << c.p;
}

// 0^0 and 7^0 are 1. A negative exponent gives a whole result only for 1 and -1; any other base
// gives 0 with the flag.
TEST(Naturel, Power) {
    struct Case { int64_t v, n, want; bool overflow; } cases[] = {
        {2, 10, 1024, false}, {1, 99, 1, false}, {0, 0, 1, false}, {7, 0, 1, false},
        {3, 3, 27, false}, {10, 18, 1000000000000000000, false}, {-1, 3, -1, false},
        {-1, 2, 1, false},
        // Negative powers: 1 and -1 have whole ones; others give 0 and the flag.
        {1, -5, 1, false}, {-1, -3, -1, false}, {-1, -4, 1, false},
        {2, -1, 0, true}, {0, -2, 0, true}, {5, INT64_MIN, 0, true},
    };
    for (const auto& c : cases) {
        auto r = N(c.v)->Operator_Power(c.n);
        EXPECT_EQ(r->Val, c.want) << c.v << "^" << c.n;
        EXPECT_EQ(r->overflow, c.overflow) << c.v << "^" << c.n;
    }
    // A power of 1 hands back the receiver itself rather than a copy.
    auto five = N(5);
    EXPECT_EQ(five->Operator_Power(1).get(), five.get());  // the very same object
    // On a stack object, power 1 still yields a result with the right value.
    Naturel onStack(5);
    EXPECT_EQ(onStack.Operator_Power(1)->Val, 5);
}

// PGCD returns a plain integer, with gcd(x, 0) = x and gcd(0, 0) = 0.
TEST(Naturel, PGCD) {
    struct Case { int64_t a, b, want; } cases[] = {
        {12, 8, 4}, {8, 12, 4}, {7, 0, 7}, {0, 7, 7}, {0, 0, 0}, {5, 5, 5}, {17, 5, 1},
        {INT64_MAX, 7, 7}, {1, INT64_MAX, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(N(c.a)->PGCD(N(c.b)), c.want) << c.a << ", " << c.b;
}

// Resetting the shared App state first makes the prime cache predictable. Factoring 360 = 2^3 *
// 3^2 * 5 leaves the cache at exactly 2, 3, 5, 7.
TEST(Naturel, DecomposerAndCache) {
    resetAppForTests();
    auto n = N(360);
    n->Decomposer();
    EXPECT_EQ(vec(n->fact), (std::vector<int64_t>{2, 3, 5}));
    EXPECT_EQ(vec(n->expo), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_EQ(n->nfact, 3);
    EXPECT_EQ(vec(App().premiers), (std::vector<int64_t>{2, 3, 5, 7}));
    // A second factorisation replaces fact and expo rather than appending to them.
    n->Decomposer();  // again: refilled, not doubled
    EXPECT_EQ(vec(n->fact), (std::vector<int64_t>{2, 3, 5}));
    EXPECT_EQ(n->nfact, 3);

    // 0, 1 and negative values have no factors and leave both arrays empty.
    for (int64_t v : {0, 1, -7}) {
        auto z = N(v);
        z->Decomposer();
        EXPECT_EQ(z->nfact, 0) << v;
        EXPECT_TRUE(z->fact.empty() && z->expo.empty()) << v;
    }

    // A large prime factor is found without filling the cache with primes up to it.
    resetAppForTests();
    // Trial division by cached primes stops early, so the cache's last prime stays at most 10007
    // while the prime itself is found.
    auto big = N(9223372036854775783LL);  // a prime just below 2^63
    big->Decomposer();
    EXPECT_EQ(vec(big->fact), (std::vector<int64_t>{9223372036854775783LL}));
    EXPECT_LE(App().premiers(App().premiers.ubound()), 10007);
}

TEST(Naturel, PremierAndOrdonner) {
    struct Prime { int64_t v; bool want; } primes[] = {
        {2, true}, {97, true}, {0, false}, {1, false}, {-1, false}, {4, false},
        {9223372036854775783LL, true}, {3037000493LL * 3037000453LL, false},
    };
    for (const auto& c : primes) EXPECT_EQ(N(c.v)->Premier(), c.want) << c.v;

    // Ordonner sorts by ascending exponent and keeps equal exponents in their order. For 2100 =
    // 2^2 * 3 * 5^2 * 7, that gives 3, 7 (exponent 1), then 2, 5 (exponent 2).
    struct Order { int64_t v; std::vector<int64_t> fact, expo; } orders[] = {
        {360, {5, 3, 2}, {1, 2, 3}},
        {12, {3, 2}, {1, 2}},
        {36, {2, 3}, {2, 2}},                    // equal exponents keep their order
        {2 * 2 * 3 * 5 * 5 * 7, {3, 7, 2, 5}, {1, 1, 2, 2}},
    };
    for (const auto& c : orders) {
        auto n = N(c.v);
        // Before any factorisation, nfact is 0 and there is nothing to sort.
        n->Ordonner();  // nothing to sort before any factorisation
        EXPECT_EQ(n->nfact, 0);
        n->Decomposer();
        n->Ordonner();
        EXPECT_EQ(vec(n->fact), c.fact) << c.v;
        EXPECT_EQ(vec(n->expo), c.expo) << c.v;
        // Premier on this composite returns false and leaves fact back in ascending order.
        EXPECT_TRUE(n->Premier() == false);
        EXPECT_TRUE(std::is_sorted(n->fact.begin(), n->fact.end())) << "Premier restores order";
    }
}

// swap exchanges entries 0 and 1 of both arrays together, only when a(0) < a(1); equal or
// descending pairs stay. Entries past index 1 are untouched.
TEST(Naturel, Swap) {
    using A = plat::Array<int64_t>;
    struct Case { std::vector<int64_t> a, b, wantA, wantB; } cases[] = {
        {{2, 5}, {3, 7}, {5, 2}, {7, 3}},
        {{5, 2}, {3, 7}, {5, 2}, {3, 7}},
        {{4, 4}, {3, 7}, {4, 4}, {3, 7}},
        {{1, 9, 0}, {3, 7, 8}, {9, 1, 0}, {7, 3, 8}},  // later entries untouched
    };
    for (const auto& c : cases) {
        A a, b;
        for (auto x : c.a) a.append(x);
        for (auto x : c.b) b.append(x);
        Arith::swap(a, b);
        EXPECT_EQ(vec(a), c.wantA);
        EXPECT_EQ(vec(b), c.wantB);
    }
    // Either array shorter than two entries throws OutOfBoundsException.
    A shortA = A::of({1}), b = A::of({1, 2});
    EXPECT_THROW(Arith::swap(shortA, b), plat::OutOfBoundsException);
    A a = A::of({1, 2}), shortB = A::of({3});
    EXPECT_THROW(Arith::swap(a, shortB), plat::OutOfBoundsException);
    // A was already exchanged before B's short length threw, so the two arrays are left out of
    // step.
    EXPECT_EQ(vec(a), (std::vector<int64_t>{2, 1}));  // A moved before B failed
}

// Fractions: reduction with signs in place, equality, value cache, parsing and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "numbers/fraction.h"

using Arith::Fraction;
using plat::makeRef;
using plat::Ref;

namespace {

// Shorthand for makeRef<Fraction>(n, d), so each case below works on its own object.
Ref<Fraction> F(int64_t n, int64_t d) { return makeRef<Fraction>(n, d); }

}  // namespace

// The value field caches the double. It is n/d from the two-number constructor, 0 when the
// denominator is 0, and 0 after parsing text. A direct write to Num leaves it stale.
TEST(Fraction, ValueCache) {
    EXPECT_EQ(F(3, 0)->value, 0);
    EXPECT_EQ(F(3, 4)->value, 0.75);
    auto q = F(1, 4);
    q->Num = 2;  // a direct write leaves the cached value
    EXPECT_EQ(q->ToDouble(), 0.25);
    // Simplifier returns a reduced fraction, and the receiver's cached value is refreshed as well:
    // q still holds 2/4 but now reads 0.5.
    q->Simplifier();
    EXPECT_EQ(q->ToDouble(), 0.5);
    EXPECT_EQ(F(3, 0)->ToDouble(), 0);
    EXPECT_EQ(makeRef<Fraction>(std::string("0.50"))->value, 0);
}

// Reduction divides both parts by their gcd and leaves each sign where it stood, so -2/4 gives
// -1/2 and 2/-4 gives 1/-2. A zero part sends the other to ±1, and 0/0 stays 0/0.
// INT64_MIN/INT64_MIN gives -1/-1 without the overflow flag, because the reduced parts fit.
TEST(Fraction, SimplifierKeepsSigns) {
    struct Case { int64_t n, d, wn, wd; } cases[] = {
        {-2, 4, -1, 2}, {2, -4, 1, -2}, {-6, -9, -2, -3}, {0, 5, 0, 1}, {0, -5, 0, -1},
        {5, 0, 1, 0}, {-5, 0, -1, 0}, {0, 0, 0, 0}, {3, 7, 3, 7},
        {INT64_MIN, INT64_MIN, -1, -1}, {INT64_MIN, 2, INT64_MIN / 2, 1}, {INT64_MIN, 3, INT64_MIN, 3},
        {INT64_MIN, 0, -1, 0},
    };
    for (const auto& c : cases) {
        auto f = F(c.n, c.d);
        auto r = f->Simplifier();
        EXPECT_EQ(r->Num, c.wn) << c.n << "/" << c.d;
        EXPECT_EQ(r->Den, c.wd) << c.n << "/" << c.d;
        EXPECT_FALSE(r->overflow);
        EXPECT_EQ(f->Num, c.n);  // the receiver keeps its form
        // Zero denominators are skipped because their value is 0 by the cache rule, not the
        // quotient.
        if (c.wd != 0) {
            EXPECT_EQ(r->value, static_cast<double>(c.wn) / static_cast<double>(c.wd));
        }
    }
}

// Equality is decided exactly. For example, 1/3 against 6004799503160661/2^54 compares 2^54 =
// 18014398509481984 with 3 * 6004799503160661 = 18014398509481983. Those differ by 1, although
// both fractions round to the same double.
TEST(Fraction, Equal) {
    struct Case { int64_t an, ad, bn, bd; bool want; } cases[] = {
        {1, 2, 2, 4, true}, {1, 2, -1, -2, true}, {1, -2, -1, 2, true}, {3, -4, -3, 4, true},
        {50, 100, 1, 2, true}, {1, 3, 1, 2, false}, {1, 2, -1, 2, false},
        // A denominator of 0 counts as the value 0.
        {0, 5, 3, 0, true}, {3, 0, 0, 0, true}, {3, 0, 1, 2, false}, {0, 7, 0, 1, true},
        // Exact, not through doubles that cannot tell these apart.
        {(int64_t{1} << 53) + 1, 1, int64_t{1} << 53, 1, false},
        {1, 3, 6004799503160661LL, 18014398509481984LL, false},
        {INT64_MAX, INT64_MAX - 1, INT64_MAX - 1, INT64_MAX - 2, false},
        {INT64_MIN, INT64_MIN, 1, 1, true},
    };
    for (const auto& c : cases) {
        auto a = F(c.an, c.ad), b = F(c.bn, c.bd);
        EXPECT_EQ(a->Equal(b), c.want) << c.an << "/" << c.ad << " = " << c.bn << "/" << c.bd;
    }
    // "0.50" parses to 50/100 with value 0. Equal reduces it, and that reduction sets the value to
    // 0.5.
    auto parsed = makeRef<Fraction>(std::string("0.50"));
    EXPECT_TRUE(parsed->Equal(F(1, 2)));
    EXPECT_EQ(parsed->value, 0.5);  // refreshed through the reduction
    EXPECT_THROW(F(1, 2)->Equal(nullptr), plat::NilObjectException);
}

// Results come back reduced with the signs kept in place. For example, 1/-2 + 1/3 gives 1/-6
// rather than -1/6. INT64_MIN/INT64_MIN operands give 2/1 and 1/1, although the intermediates
// exceed 64 bits.
TEST(Fraction, SumsAndProducts) {
    struct Case { int64_t an, ad, bn, bd, sn, sd, pn, pd; } cases[] = {
        {1, 6, 1, 3, 1, 2, 1, 18},
        {1, -2, 1, 3, 1, -6, 1, -6},
        {-1, 2, -1, 2, -1, 1, 1, 4},
        {1, 0, 1, 2, 1, 0, 1, 0},   // an empty operand gives an empty result
        {0, 0, 3, 4, 0, 0, 0, 0},
        {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, 2, 1, 1, 1},
    };
    for (const auto& c : cases) {
        auto a = F(c.an, c.ad), b = F(c.bn, c.bd);
        auto s = a->Operator_Add(b);
        EXPECT_EQ(s->Num, c.sn) << c.an << "/" << c.ad << " + " << c.bn << "/" << c.bd;
        EXPECT_EQ(s->Den, c.sd) << c.an << "/" << c.ad << " + " << c.bn << "/" << c.bd;
        EXPECT_FALSE(s->overflow);
        auto p = a->Operator_Multiply(b);
        EXPECT_EQ(p->Num, c.pn) << c.an << "/" << c.ad << " * " << c.bn << "/" << c.bd;
        EXPECT_EQ(p->Den, c.pd) << c.an << "/" << c.ad << " * " << c.bn << "/" << c.bd;
    }
    // 1/6 * 3 is 3/6 before reduction, so a multiple by an integer is reduced too and its value
    // set.
    auto k = F(1, 6)->Operator_Multiply(int64_t{3});
    EXPECT_EQ(k->Num, 1);
    EXPECT_EQ(k->Den, 2);
    EXPECT_EQ(k->value, 0.5);
}

// The flag is raised when the reduced result does not fit in 64 bits. The sum's value still
// carries the true magnitude 2^63 as a double.
TEST(Fraction, OverflowIsReported) {
    auto sum = F(INT64_MAX, 1)->Operator_Add(F(1, 1));
    EXPECT_TRUE(sum->overflow);
    EXPECT_DOUBLE_EQ(sum->value, 9223372036854775808.0);
    auto prod = F(1, INT64_MAX)->Operator_Multiply(F(1, 2));
    EXPECT_TRUE(prod->overflow);
    auto times = F(INT64_MAX, 3)->Operator_Multiply(int64_t{4});
    EXPECT_TRUE(times->overflow);
    EXPECT_FALSE(times->Equal(times));  // an unrepresented value equals nothing
    EXPECT_TRUE(times->Operator_Add(F(0, 1))->overflow);  // and taints what is made from it
    EXPECT_TRUE(times->Simplifier()->overflow);
    // Large intermediates that reduce back into range are not overflows.
    auto half = F(INT64_MAX, 2)->Operator_Add(F(INT64_MAX, 2));
    EXPECT_FALSE(half->overflow);
    EXPECT_EQ(half->Num, INT64_MAX);
    EXPECT_EQ(half->Den, 1);
    auto back = F(INT64_MAX, 3)->Operator_Multiply(F(3, INT64_MAX));
    EXPECT_FALSE(back->overflow);
    EXPECT_EQ(back->Num, 1);
    EXPECT_EQ(back->Den, 1);
}

// Decimal text gives digits over a power of ten, unreduced: "1.50" gives 150/100. An exponent
// shifts the scale, so "2.5e-1" gives 25/100. Texts with no digits give 0/1. Past 18 decimals,
// trailing zeros are dropped quietly and other digits are cut with the flag set. Integers out of
// range become INT64_MIN/1 with the flag.
TEST(Fraction, ParseDecimalText) {
    struct Case { const char* text; int64_t n, d; bool overflow; } cases[] = {
        {"2.5", 25, 10, false}, {"1.50", 150, 100, false}, {"0.125", 125, 1000, false},
        {"-0.5", -5, 10, false}, {".5", 5, 10, false}, {"3.", 3, 1, false}, {"12", 12, 1, false},
        {"0.50", 50, 100, false}, {"-", 0, 1, false}, {"", 0, 1, false}, {".", 0, 1, false},
        {"+8", 8, 1, false}, {"-0", 0, 1, false}, {"0.00", 0, 100, false},
        // Texts the numeric test accepts: blanks around, an exponent.
        {" 1.5 ", 15, 10, false}, {"1.5e3", 1500, 1, false}, {"2.5e-1", 25, 100, false},
        {"1e5", 100000, 1, false},
        // Digits read exactly, past what a double holds.
        {"9007199254740993", 9007199254740993LL, 1, false},
        {"9223372036854775807", INT64_MAX, 1, false},
        {"-9223372036854775808", INT64_MIN, 1, false},
        {"-922337203685477580.8", INT64_MIN, 10, false},
        // Past 18 decimals: zeros are cut quietly, other digits are cut and reported.
        {"1.5000000000000000000000", 1500000000000000000LL, 1000000000000000000LL, false},
        {"0.1234567890123456789", 123456789012345678LL, 1000000000000000000LL, true},
        {"0.0000000000000000000001", 0, 1000000000000000000LL, true},
        {"12345678901234.567890123", 1234567890123456789LL, 100000, true},
        {"99999999999999999999", INT64_MIN, 1, true},
        {"9223372036854775808", INT64_MIN, 1, true},
        {"1e300", INT64_MIN, 1, true},
    };
    for (const auto& c : cases) {
        Fraction f{std::string(c.text)};
        EXPECT_EQ(f.Num, c.n) << '"' << c.text << '"';
        EXPECT_EQ(f.Den, c.d) << '"' << c.text << '"';
        EXPECT_EQ(f.overflow, c.overflow) << '"' << c.text << '"';
        // Parsing never fills the value cache; only a later reduction does.
        EXPECT_EQ(f.value, 0) << '"' << c.text << '"';
    }
}

// A double becomes its short decimal form over a power of ten, so 0.1 gives 1/10 and 4.35 gives
// 435/100, not the binary fraction. NaN and infinity give 0/0 with the flag, and 1e20 gives
// INT64_MIN/1 with the flag.
TEST(Fraction, FromDouble) {
    struct Case { double x; int64_t n, d; bool overflow; } cases[] = {
        {2.5, 25, 10, false}, {0.1, 1, 10, false}, {4.35, 435, 100, false}, {3.0, 3, 1, false},
        {-0.75, -75, 100, false}, {1e-7, 1, 10000000, false}, {0.0, 0, 1, false},
        {1e20, INT64_MIN, 1, true},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, true},
        {-std::numeric_limits<double>::infinity(), 0, 0, true},
    };
    for (const auto& c : cases) {
        Fraction f(c.x);
        EXPECT_EQ(f.Num, c.n) << c.x;
        EXPECT_EQ(f.Den, c.d) << c.x;
        EXPECT_EQ(f.overflow, c.overflow) << c.x;
    }
}

// ToStringDeci writes the value with a comma and an underscore after each repeating digit. For
// example, 1/6 = 0.1666… has preperiod "1" and repeating "6", hence "0,16_". Blocks up to 12
// digits are written out; 1/17 repeats over 16, so it falls back to the reduced quotient with its
// signs. ToStringFrac writes the stored form unreduced.
TEST(Fraction, Texts) {
    struct Case { int64_t n, d; const char* deci; const char* frac; } cases[] = {
        // The worked figures, long division agreeing with them.
        {7, 1, "7", "7"}, {1, 4, "0,25", "1/4"}, {3, 8, "0,375", "3/8"}, {5, 2, "2,5", "5/2"},
        {-7, 4, "-1,75", "-7/4"}, {2, 3, "0,6_", "2/3"}, {-1, 3, "-0,3_", "-1/3"},
        {1, 6, "0,16_", "1/6"}, {5, 6, "0,83_", "5/6"}, {1, 24, "0,0416_", "1/24"},
        {4, 9, "0,4_", "4/9"}, {-3, 1, "-3", "-3"},
        // Longer repeating blocks, each digit marked.
        {1, 7, "0,1_4_2_8_5_7_", "1/7"}, {1, 27, "0,0_3_7_", "1/27"}, {1, -3, "-0,3_", "1/-3"},
        {7, 12, "0,583_", "7/12"}, {22, 7, "3,1_4_2_8_5_7_", "22/7"}, {1, 11, "0,0_9_", "1/11"},
        {1, 81, "0,0_1_2_3_4_5_6_7_9_", "1/81"}, {-2, -3, "0,6_", "-2/-3"},
        {1, 707, "0,0_0_1_4_1_4_4_2_7_1_5_7_", "1/707"},  // a block of 12 digits
        {1, 2 * 9901, "0,00_0_0_5_0_4_9_9_9_4_9_5_", "1/19802"},
        // Past 12 repeating digits: the reduced quotient text.
        {1, 17, "1/17", "1/17"}, {2, 34, "1/17", "2/34"}, {-2, -34, "-1/-17", "-2/-34"},
        {10, -861, "10/-861", "10/-861"}, {20, -1722, "10/-861", "20/-1722"},
        // Unreduced forms are written by their value.
        {3, 6, "0,5", "3/6"}, {6, 3, "2", "6/3"}, {3, -1, "-3", "3/-1"}, {0, 5, "0", "0/5"},
        {0, -3, "0", "0/-3"}, {5, 0, "5/0", "5/0"}, {INT64_MIN, INT64_MIN, "1", "-9223372036854775808/-9223372036854775808"},
        {INT64_MIN, 1, "-9223372036854775808", "-9223372036854775808"},
        {1, int64_t{1} << 62, "0,00000000000000000021684043449710088680149056017398834228515625",
         "1/4611686018427387904"},
    };
    for (const auto& c : cases) {
        auto f = F(c.n, c.d);
        EXPECT_EQ(f->ToStringDeci(), c.deci) << c.n << "/" << c.d;
        EXPECT_EQ(f->ToStringFrac(), c.frac) << c.n << "/" << c.d;
    }
}

// Preperiode counts the decimals before the repetition. For example, 3/40 = 0.075 with 40 = 2^3 *
// 5, so it gives 3. A negative or zero denominator gives 0 in these cases.
TEST(Fraction, Preperiode) {
    struct Case { int64_t n, d, want; } cases[] = {
        {3, 40, 3}, {1, 3, 0}, {1, 1, 0}, {1, 4, 2}, {1, 6, 1}, {2, 3, 0}, {1, 250, 3},
        {1, -4, 0}, {1, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(F(c.n, c.d)->Preperiode(), c.want) << c.n << "/" << c.d;
}

// Lenient parse, truncation, numeric test and character-based text functions.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/text.h"

using namespace plat;

// parseInteger skips leading blanks, reads the longest leading number with sign, fraction and
// exponent, and truncates toward zero; a dangling "e" is ignored ("1e" gives 1). No number gives
// 0, and a value that does not fit gives INT64_MIN whatever its sign.
TEST(TextNumbers, LenientParseThenTruncate) {
    struct Case { const char* text; int64_t want; } cases[] = {
        {"7.9", 7}, {"-2.5", -2}, {"", 0}, {"-", 0}, {"abc", 0}, {"12abc", 12},
        {"  42", 42}, {".5", 0}, {"3.", 3}, {"1e3", 1000}, {"1e", 1}, {"+8", 8},
        {"12345678901234567890", INT64_MIN}, {"-99999999999999999999", INT64_MIN},
        {"-9223372036854775808", INT64_MIN}, {"4611686018427387904", 4611686018427387904LL},
    };
    for (auto& c : cases) EXPECT_EQ(parseInteger(c.text), c.want) << '"' << c.text << '"';
}

// Read digit by digit: every number that fits is itself, however close to the edge (a double
// would round the first ones), and only a number that does not fit is none.
TEST(TextNumbers, ExactReadKnowsWhatFits) {
    // Fraction and exponent are combined before truncating: "92233720368547758.07e2" is exactly
    // INT64_MAX, "12e-1" is 1.2 and gives 1, and "-0.000912e3" is -0.912 and gives 0. Text with no
    // number gives 0, not nullopt.
    struct Case { const char* text; std::optional<int64_t> want; } cases[] = {
        {"9007199254740993", 9007199254740993LL}, {"9223372036854775807", INT64_MAX},
        {"9223372036854775807.99", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
        {"-9223372036854775808.7", INT64_MIN}, {"-9223372036854775807", INT64_MIN + 1},
        {"9223372036854775808", std::nullopt}, {"-9223372036854775809", std::nullopt},
        {"9999999999999999999999999", std::nullopt}, {"0000000000000000000000042", 42},
        {"1.5e1", 15}, {"123e-1", 12}, {"-0.000912e3", 0}, {"92233720368547758.07e2", INT64_MAX},
        {"1e19", std::nullopt}, {"1e400", std::nullopt}, {"0e400", 0}, {"5e-400", 0},
        {"1e99999999999999999999999", std::nullopt}, {"-0", 0}, {"abc", 0}, {" -12x", -12},
        {"999999999999999989", 999999999999999989LL}, {"4611686018427387847", 4611686018427387847LL},
        {"9007199254740993.99", 9007199254740993LL}, {"-12.7", -12}, {"-0.5", 0}, {"-.5", 0}, {"0.000", 0},
        {"1.5e3", 1500}, {"12e-1", 1}, {"0.0125e3", 12}, {"1e18", 1000000000000000000LL}, {"1E+2x", 100},
    };
    for (auto& c : cases) {
        EXPECT_EQ(readInteger(c.text), c.want) << '"' << c.text << '"';
        // parseInteger agrees with readInteger and turns nullopt into INT64_MIN.
        EXPECT_EQ(parseInteger(c.text), c.want.value_or(INT64_MIN)) << '"' << c.text << '"';
    }
}

// Reading stops at the first character that cannot continue the number, keeping what came before.
TEST(TextNumbers, ParseKeepsFraction) {
    EXPECT_DOUBLE_EQ(parseNumber("1.50"), 1.5);
    EXPECT_DOUBLE_EQ(parseNumber("-0.25x"), -0.25);
    EXPECT_DOUBLE_EQ(parseNumber("3,5"), 3.0);  // only "." is a decimal point
}

TEST(TextNumbers, NumericTest) {
    // Whether the whole text is one number, and whether one can be read at its start.
    struct Case { const char* text; bool whole, start; } cases[] = {
        {"12", true, true}, {"-3.5", true, true}, {".5", true, true}, {" 7 ", true, true},
        {"1e5", true, true}, {"", false, false}, {"-", false, false}, {".", false, false},
        {"12a", false, true}, {"a12", false, false}, {"1 2", false, true}, {"3,5", false, true},
        {"/", false, false}, {"-x", false, false}, {"-.5/", false, true},
    };
    for (auto& c : cases) {
        EXPECT_EQ(isNumeric(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(startsWithNumber(c.text), c.start) << '"' << c.text << '"';
    }
}

TEST(TextNumbers, ToText) {
    EXPECT_EQ(toText(-12), "-12");
    EXPECT_EQ(toText(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(toDecimalText(1.5), "1.5");
    EXPECT_EQ(toDecimalText(-0.25), "-0.25");
    EXPECT_EQ(toDecimalText(3.0), "3");
    // The text must read back to exactly the same double, here 0.1 + 0.2.
    EXPECT_EQ(parseNumber(toDecimalText(0.1 + 0.2)), 0.1 + 0.2);
}

// Lengths and positions count characters, not UTF-8 bytes, from 1: à is the 10th character, and
// find returns 0 when absent. Searching from 3 skips the é at 2 and finds the one at 14.
TEST(TextFunctions, CountCharactersNotBytes) {
    const std::string s = "Décodage à l'écran";
    EXPECT_EQ(length(s), 18);
    EXPECT_EQ(left(s, 2), "Dé");
    EXPECT_EQ(right(s, 5), "écran");
    EXPECT_EQ(mid(s, 10, 1), "à");
    EXPECT_EQ(find(s, "à"), 10);
    EXPECT_EQ(find(s, "é", 3), 14);
    EXPECT_EQ(find(s, "z"), 0);
    EXPECT_EQ(left(s, 0), "");
    EXPECT_EQ(right(s, 99), s);
    EXPECT_EQ(replaceAll("él é lé", "é", "e"), "el e le");
    // Fields are numbered from 1; one past the last gives "".
    EXPECT_EQ(nthField("Murs;additifs;été", ";", 3), "été");
    EXPECT_EQ(nthField("a;b", ";", 5), "");
    EXPECT_EQ(countFields("a;b;c", ";"), 3);
    // chr and asc work in code points, 0xE9 here.
    EXPECT_EQ(chr(0xE9), "é");
    EXPECT_EQ(asc("é"), 0xE9u);
}

// Each returns false on overflow and true otherwise, with the result in out.
TEST(TextNumbers, CheckedArithmeticReportsOverflow) {
    int64_t out = 0;
    EXPECT_TRUE(addChecked(INT64_MAX - 1, 1, out));
    EXPECT_EQ(out, INT64_MAX);
    EXPECT_FALSE(addChecked(INT64_MAX, 1, out));
    EXPECT_FALSE(mulChecked(INT64_MIN, -1, out));
    EXPECT_FALSE(subChecked(INT64_MIN, 1, out));
    // 3037000499 is the largest number whose square fits in int64: the square is
    // 9223372030926249001, and its negative fits as well.
    EXPECT_TRUE(mulChecked(-3037000499LL, 3037000499LL, out));
}

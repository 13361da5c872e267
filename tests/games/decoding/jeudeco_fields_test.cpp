// The decoding puzzle's fields: what a typed text passes on, and where the fields stand.
#include <gtest/gtest.h>

#include <climits>

#include "games/decoding/jeudeco.h"

using Jeux::JeuDeco;
using Jeux::Vide;

// Each case gives the type, the text as typed and the Typed expected back; v stays empty where the
// text passes on nothing at all.
TEST(DecoFields, TypedTextGivesValue) {
    using T = JeuDeco::Typed;
    struct Case { int64_t type; const char* text; std::optional<T> v; };
    // Type 0 keeps only the whole part, so "3.7" gives 3, and type 1 drops it towards zero, so
    // "-4.9" gives -4. One space gives Vide, while two spaces, "-" or letters give 0 under type 0.
    // A Typed with false as its second member is the too-large result, and it carries INT64_MIN.
    const Case cases[] = {
        {0, "", T{Vide}}, {0, " ", T{Vide}}, {0, "-", T{0}}, {0, "3.7", T{3}}, {0, "  ", T{0}},
        {0, "abc", T{0}}, {0, "12", T{12}},
        // Only a number that does not fit is too large; the edges themselves are held.
        {0, "12345678901234567890", T{INT64_MIN, false}}, {0, "-9223372036854775809", T{INT64_MIN, false}},
        {0, "-9223372036854775808", T{INT64_MIN}}, {0, "9223372036854775807", T{INT64_MAX}},
        {1, "", T{Vide}}, {1, " ", T{Vide}}, {1, "-", std::nullopt}, {1, "-4", T{-4}}, {1, "-4.9", T{-4}},
        {1, "-99999999999999999999", T{INT64_MIN, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " text \"" << c.text << "\"");
        // Comparing optionals also checks that an empty result comes exactly where the case
        // expects one.
        EXPECT_EQ(JeuDeco::typedValue(c.type, c.text), c.v);
    }
}

TEST(DecoFields, BoardAndFieldPositions) {
    struct Case {
        int64_t n, largeur;
        double w0, cot, valueLeft;
        std::vector<int64_t> fieldX;
        int64_t fieldY;
        std::vector<double> labelX;
        double labelY;
    };
    // In these cases valueLeft is five ninths of the width and, for three and four rows, w0 is two
    // ninths of it (1440 gives 800 and 320). Labels stand 2 x cot apart, starting 40 right of w0,
    // and each field starts 45 right of its label, rounded to whole pixels (2000/9 + 85 gives
    // 307). labelY is always fieldY + 37.
    const Case cases[] = {
        {3, 1440, 320, 80, 800, {405, 565, 725, 885}, 378, {360, 520, 680, 840}, 415},
        {4, 1440, 320, 80, 800, {405, 565, 725, 885}, 458, {360, 520, 680, 840}, 495},
        {5, 1440, 160, 90, 800, {245, 425, 605, 785}, 599, {200, 380, 560, 740}, 635},
        {3, 1000, 2000.0 / 9, 80, 5000.0 / 9, {307, 467, 627, 787}, 378, {2000.0 / 9 + 40, 2000.0 / 9 + 200, 2000.0 / 9 + 360, 2000.0 / 9 + 520}, 415},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " width " << c.largeur);
        const auto g = Jeux::boardGeometry(c.n, c.largeur, 1.0);
        EXPECT_DOUBLE_EQ(g.w0, c.w0);
        EXPECT_DOUBLE_EQ(g.h0, 50);
        EXPECT_DOUBLE_EQ(g.cot, c.cot);
        EXPECT_DOUBLE_EQ(g.valueLeft, c.valueLeft);
        EXPECT_EQ(std::vector<int64_t>(g.fieldLeft, g.fieldLeft + 4), c.fieldX);
        EXPECT_EQ(g.fieldTop, c.fieldY);
        EXPECT_EQ(g.fieldWidth, 60);
        EXPECT_EQ(g.fieldHeight, 45);
        for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(g.labelX[j], c.labelX[static_cast<size_t>(j)]);
        EXPECT_DOUBLE_EQ(g.labelY, c.labelY);
    }
}

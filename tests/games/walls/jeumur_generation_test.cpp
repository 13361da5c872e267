// Number wall: size rules, order of draws, generated walls and brick layout.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/text.h"
#include "wall_fixture.h"

using Jeux::JeuMur;

namespace {

std::vector<int64_t> toVector(const plat::Array<int64_t>& a) { return a.vec(); }

// Computes C(n, k) with the multiplicative formula. Multiplying before dividing keeps every step
// exact, since c is C(n-k+i, i) after step i. For C(3, 2): i = 1 gives 1*2/1 = 2, then i = 2 gives
// 2*3/2 = 3. When k = 0 the loop does not run and the result is 1.
int64_t binomial(int64_t n, int64_t k) {
    int64_t c = 1;
    for (int64_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

}  // namespace

TEST_F(WallTest, SizeIsRaisedToThreeWhenUnsetOrUnfitAndStoredBack) {
    struct Case { int64_t type; int64_t before; int64_t taille; int64_t ndat; };
    const Case cases[] = {
        {1, -1, 3, 5}, {0, -1, 3, 5}, {1, 0, 3, 5}, {1, 4, 4, 9}, {1, 5, 5, 14},
        {0, 4, 4, 9},
        {0, 5, 3, 5},  // five rows would leave the multiplicative menu unticked, top 8^16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " size " << c.before);
        // The constructor reads its size from App().Taille, and the test checks that the corrected
        // size is written back there.
        App().Taille = c.before;
        JeuMur m(c.type, Jeux::ModelOnly);
        EXPECT_EQ(m.taille, c.taille);
        EXPECT_EQ(App().Taille, c.taille);
        EXPECT_EQ(m.ndat, c.ndat);
        // data, resu and places() are indexed 0..ndat, one entry per brick, while posdonnees holds
        // as many given positions as there are rows.
        EXPECT_EQ(m.data.ubound(), c.ndat);
        EXPECT_EQ(m.resu.ubound(), c.ndat);
        EXPECT_EQ(m.posdonnees.count(), c.taille);
        EXPECT_EQ(m.places().ubound(), c.ndat);
    }
}

TEST_F(WallTest, DrawsBaseRowThenGivenBricksRedrawingRepeats) {
    // The first three draws are the base row. The rest are given-brick positions: the second 2
    // repeats and is drawn again, which uses the script up and leaves the givens 2, 5, 0. The
    // upper rows follow as 3+5 = 8, 5+7 = 12 and 8+12 = 20.
    JeuMur add = scripted(1, 3, {3, 5, 7, 2, 2, 5, 0});
    EXPECT_EQ(App().r->scriptLeft(), 0u);
    EXPECT_EQ(add.a, 1);
    EXPECT_EQ(add.b, 15);
    EXPECT_EQ(toVector(add.resu), (std::vector<int64_t>{3, 5, 7, 8, 12, 20}));
    EXPECT_EQ(toVector(add.posdonnees), (std::vector<int64_t>{2, 5, 0}));
    // Bricks that are not given hold -1 in data, and given bricks copy their resu value.
    EXPECT_EQ(toVector(add.data), (std::vector<int64_t>{3, -1, 7, -1, -1, 20}));

    // Base 2, 8, 3, then positions 5, 5, 5, 1, 3, where the two repeats of 5 are redrawn. The
    // upper rows are 2*8 = 16, 8*3 = 24 and 16*24 = 384.
    JeuMur mul = scripted(0, 3, {2, 8, 3, 5, 5, 5, 1, 3});
    EXPECT_EQ(App().r->scriptLeft(), 0u);
    // Three multiplicative rows cap the base range at 8, against 15 for three additive rows.
    EXPECT_EQ(mul.b, 8);
    EXPECT_EQ(toVector(mul.resu), (std::vector<int64_t>{2, 8, 3, 16, 24, 384}));
    EXPECT_EQ(toVector(mul.posdonnees), (std::vector<int64_t>{5, 1, 3}));
}

TEST_F(WallTest, EveryGeneratedWallObeysItsRuleAndItsTopFollowsFromTheBase) {
    struct Kind { int64_t type; int64_t n; };
    for (Kind k : {Kind{1, 3}, Kind{1, 4}, Kind{1, 5}, Kind{0, 3}, Kind{0, 4}}) {
        // A thousand seeds per kind, each with its size set before construction, so any draw
        // outside [a, b] or any wrong top is reported with its seed.
        for (uint64_t seed = 0; seed < 1000; ++seed) {
            App().r->Seed(seed);
            App().Taille = k.n;
            JeuMur m(k.type, Jeux::ModelOnly);
            SCOPED_TRACE(::testing::Message() << "type " << k.type << " n " << k.n << " seed " << seed);
            // The top from the base alone: sum of C(n-1, i) x base(i), or product of base(i)^C(n-1, i).
            int64_t top = k.type == 1 ? 0 : 1;
            for (int64_t i = 0; i < k.n; ++i) {
                ASSERT_GE(m.resu(i), m.a);
                ASSERT_LE(m.resu(i), m.b);
                // The top counts base brick i C(n-1, i) times. For four additive rows that is b0 +
                // 3 b1 + 3 b2 + b3.
                const int64_t c = binomial(k.n - 1, i);
                if (k.type == 1) {
                    top += c * m.resu(i);
                } else {
                    // The power is built by repeated multiplication through plat::mulChecked, and
                    // the test stops as soon as it returns false.
                    for (int64_t p = 0; p < c; ++p) ASSERT_TRUE(plat::mulChecked(top, m.resu(i), top));
                }
            }
            ASSERT_EQ(m.resu(m.ndat), top);
            // Putting the positions in a set checks that they are n distinct indices between 0 and
            // ndat.
            std::set<int64_t> given(m.posdonnees.begin(), m.posdonnees.end());
            ASSERT_EQ(given.size(), static_cast<size_t>(k.n));
            ASSERT_GE(*given.begin(), 0);
            ASSERT_LE(*given.rbegin(), m.ndat);
            // The generated wall itself is judged complete and correct.
            for (int64_t i = 0; i <= m.ndat; ++i) m.setBrickText(i, plat::toText(m.resu(i)));
            // judge sets sol1 and sol2, and a wall filled with its own numbers must set both.
            m.judge();
            ASSERT_TRUE(m.sol2);
            ASSERT_TRUE(m.sol1);
        }
    }
}

TEST_F(WallTest, BricksCentredOnTheWorkingWidthRisingFromMidHeight) {
    struct Case {
        int64_t type, n;
        std::vector<int64_t> left, top;
        int64_t width, textSize;
    };
    // Additive, four rows: bricks are 80 wide, placed every 100. The base row spans 310 to 690,
    // centred on 500 of the 1000 width. Each row above starts 50 further right and 50 higher, from
    // top 350 (half of 700) up to 200. Multiplicative bricks are 100 wide, placed every 120, and
    // span 330 to 670.
    const Case cases[] = {
        {1, 4,
         {310, 410, 510, 610, 360, 460, 560, 410, 510, 460},
         {350, 350, 350, 350, 300, 300, 300, 250, 250, 200}, 80, 30},
        {0, 3, {330, 450, 570, 390, 510, 450}, {350, 350, 350, 300, 300, 250}, 100, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " n " << c.n);
        App().Taille = c.n;
        JeuMur m(c.type, Jeux::ModelOnly);
        // These match the 1000 by 700 working area set by the fixture.
        EXPECT_EQ(m.largeur, 1000);
        EXPECT_EQ(m.hauteur, 700);
        ASSERT_EQ(m.places().count(), static_cast<int64_t>(c.left.size()));
        for (int64_t i = 0; i <= m.ndat; ++i) {
            SCOPED_TRACE(::testing::Message() << "brick " << i);
            const JeuMur::BrickPlace& p = m.places()(i);
            EXPECT_EQ(p.left, c.left[static_cast<size_t>(i)]);
            EXPECT_EQ(p.top, c.top[static_cast<size_t>(i)]);
            EXPECT_EQ(p.width, c.width);
            EXPECT_EQ(p.height, 40);
            EXPECT_EQ(p.textSize, c.textSize);
        }
    }
}

TEST(WallLayout, HalfPixelsAreTruncated) {
    // 1001 wide: the additive base row starts at 310.5, the row above at 360.5.
    auto p = JeuMur::brickPlaces(1, 4, 1001, 701);
    EXPECT_EQ(p(0).left, 310);
    EXPECT_EQ(p(0).top, 350);
    EXPECT_EQ(p(4).left, 360);
    EXPECT_EQ(p(9).top, 200);
}

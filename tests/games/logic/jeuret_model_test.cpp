// The medal-flipping puzzle's shapes, flip groups, targets, start, claims and their messages.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

#include "games/logic/jeuret.h"
#include "tests/games/logic/logic_fixture.h"

using Jeux::JeuRet;

namespace {

// Short names for the two medal colours.
constexpr uint32_t R = JeuRet::Rouge;
constexpr uint32_t B = JeuRet::Bleu;

class RetTest : public logictest::LogicTest {
protected:
    // A game of the given shape whose start has exactly the listed red medals.
    plat::Ref<JeuRet> start(int64_t size, const std::set<int64_t>& red) {
        // Medal counts per shape are 6, 9 and 11, which is Nmax + 1.
        const int64_t medals = size == 3 ? 6 : size == 4 ? 9 : 11;
        std::deque<double> draws;
        // A draw below one half makes a medal red, so 0.49 gives red and 0.5 gives blue.
        for (int64_t j = 0; j < medals; ++j) draws.push_back(red.count(j) ? 0.49 : 0.5);
        App().r->Script(draws);
        App().Taille = size;
        sizeMenu("JeuRet");
        auto g = JeuRet::Nouveau();
        // Building the game must use exactly one scripted draw per medal.
        EXPECT_EQ(App().r->scriptLeft(), 0u);  // one draw per medal
        return g;
    }

    // row 0 is the current pattern, and row k is target k.
    static std::set<int64_t> redMedals(const JeuRet& g, int64_t row = 0) {
        std::set<int64_t> out;
        for (int64_t j = 0; j <= g.Nmax; ++j)
            if (g.colsolu(row, j) == R) out.insert(j);
        return out;
    }

    // Bit j set for a red medal of the current pattern.
    static uint32_t pattern(const JeuRet& g, int64_t row = 0) {
        // Bit j is set for a red medal j. With at most 11 medals the mask fits in 32 bits.
        uint32_t p = 0;
        for (int64_t j = 0; j <= g.Nmax; ++j)
            if (g.colsolu(row, j) == R) p |= 1u << j;
        return p;
    }
};

TEST_F(RetTest, ShapeBySizeValue) {
    struct Case { int64_t stored, size, nmax, nsol, nbut; std::vector<std::string> labels; const char* caption; };
    const Case cases[] = {
        {-1, 3, 5, 8, 3, {"", "", "", "1", "2", "3", "4", "5", "6", "7", "8"}, "Triangle"},
        {4, 4, 8, 4, 8, {"", "", "", "", "", "", "", "", "1", "2", "3", "4"}, "Quadrilatère"},
        {5, 5, 10, 2, 10, {"", "", "", "", "", "", "", "", "", "", "1", "2"}, "Pentagone"},
        {6, 3, 5, 8, 3, {"", "", "", "1", "2", "3", "4", "5", "6", "7", "8"}, "Triangle"},  // no such shape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored size " << c.stored);
        App().Taille = c.stored;
        sizeMenu("JeuRet");
        auto g = JeuRet::Nouveau();
        EXPECT_EQ(checkedSize(), c.size - 3);
        EXPECT_EQ(Menus::TailleMenu->item(c.size - 3)->caption(), c.caption);
        EXPECT_EQ(App().Taille, c.size);
        EXPECT_EQ(g->taille, c.size);
        EXPECT_EQ(g->Nmax, c.nmax);
        EXPECT_EQ(g->Nsol, c.nsol);
        EXPECT_EQ(g->nbut, c.nbut);
        EXPECT_EQ(g->colsolu.ubound(1), c.nsol);
        EXPECT_EQ(g->colsolu.ubound(2), c.nmax);
        EXPECT_EQ(g->coul.ubound(), c.nmax);
        ASSERT_EQ(g->Buts->Cardinal, static_cast<int64_t>(c.labels.size()));
        for (size_t i = 0; i < c.labels.size(); ++i) EXPECT_EQ(g->Buts->snl(static_cast<int64_t>(i))->text, c.labels[i]);
        // At the start the current pattern in row 0 equals coul, the colours that were drawn.
        for (int64_t j = 0; j <= g->Nmax; ++j) EXPECT_EQ(g->colsolu(0, j), g->coul(j));
        EXPECT_EQ(App().currentjeu.get(), g.get());
    }
}

TEST_F(RetTest, StartDrawsOneFractionPerMedalRedBelowOneHalf) {
    // The draws alternate below and at or above one half, so the medals go red, blue, red, blue,
    // red, blue.
    App().r->Script({0.0, 0.5, 0.4999, 0.9999, 0.25, 0.75});
    App().Taille = 3;
    sizeMenu("JeuRet");
    auto g = JeuRet::Nouveau();
    const uint32_t expected[] = {R, B, R, B, R, B};
    for (int64_t j = 0; j <= 5; ++j) {
        EXPECT_EQ(g->colsolu(0, j), expected[j]);
        EXPECT_EQ(g->coul(j), expected[j]);
    }
}

TEST_F(RetTest, FlipSquaresTurnTheirGroupOver) {
    struct Case { int64_t size, square; std::set<int64_t> medals; };
    const Case cases[] = {
        {3, 0, {0, 1, 2}}, {3, 1, {2, 4, 5}}, {3, 2, {0, 3, 5}},
        {4, 0, {0, 1, 2}}, {4, 1, {3, 4, 5}}, {4, 2, {6, 7, 8}}, {4, 3, {0, 3, 6}}, {4, 4, {1, 4, 7}},
        {4, 5, {2, 5, 8}}, {4, 6, {0, 4, 8}}, {4, 7, {2, 4, 6}},
        {5, 0, {0, 1, 5}}, {5, 1, {1, 2, 6}}, {5, 2, {2, 3, 7}}, {5, 3, {3, 4, 8}}, {5, 4, {4, 0, 9}},
        {5, 5, {3, 5, 10}}, {5, 6, {4, 6, 10}}, {5, 7, {0, 7, 10}}, {5, 8, {1, 8, 10}}, {5, 9, {2, 9, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " square " << c.square);
        // Starting from all blue, the red medals after one press are exactly the square's group. A
        // second press turns them back, so each flip undoes itself.
        auto g = start(c.size, {});
        const int before = wnd->paints;
        g->ExecuterActionBut(c.square);
        EXPECT_EQ(redMedals(*g), c.medals);
        EXPECT_EQ(wnd->paints, before + 1);
        g->ExecuterActionBut(c.square);  // twice: back to the start
        EXPECT_TRUE(redMedals(*g).empty());
        EXPECT_EQ(boxes.count(), 0u);
    }
    // Squares that are neither flip nor choice squares do nothing but repaint.
    auto g = start(5, {1});
    // The pentagon has 12 squares, indexes 0 to 11, so 12 and -1 name no square and leave the
    // single red medal as it was.
    g->ExecuterActionBut(12);
    g->ExecuterActionBut(-1);
    EXPECT_EQ(redMedals(*g), std::set<int64_t>{1});
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(RetTest, TargetsOfEachShape) {
    struct Case { int64_t size, k; std::set<int64_t> red; };
    const Case cases[] = {
        {3, 1, {0, 2, 5}}, {3, 2, {0, 5}}, {3, 3, {2, 5}}, {3, 4, {0, 2}}, {3, 5, {0}}, {3, 6, {5}},
        {3, 7, {2}}, {3, 8, {}},
        {4, 1, {0, 2, 6, 8}}, {4, 2, {6, 8}}, {4, 3, {6}}, {4, 4, {8}},
        {5, 1, {0, 1, 2, 3, 4, 10}}, {5, 2, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " target " << c.k);
        auto g = start(c.size, {});
        EXPECT_EQ(redMedals(*g, c.k), c.red);
    }
}

TEST_F(RetTest, EveryStartReachesExactlyOneTarget) {
    struct Case { int64_t size; size_t reachable; };
    for (const Case c : {Case{3, 8}, Case{4, 128}, Case{5, 1024}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        auto g = start(c.size, {});
        std::vector<uint32_t> flips;
        // Each flip is recorded as its bit mask by pressing the square on all blue and then
        // pressing it again to undo it.
        for (int64_t i = 0; i < g->nbut; ++i) {
            g->ExecuterActionBut(i);
            flips.push_back(pattern(*g));  // from all blue: the group itself
            g->ExecuterActionBut(i);
        }
        std::vector<uint32_t> targets;
        for (int64_t k = 1; k <= g->Nsol; ++k) targets.push_back(pattern(*g, k));
        // The patterns reached from all blue; from any start s they are s turned over by one of them.
        const uint32_t all = 1u << (g->Nmax + 1);
        std::vector<bool> turned(all, false);
        turned[0] = true;
        std::vector<uint32_t> todo{0};
        size_t count = 1;
        while (!todo.empty()) {
            const uint32_t p = todo.back();
            todo.pop_back();
            for (uint32_t f : flips)
                if (!turned[p ^ f]) {
                    turned[p ^ f] = true;
                    ++count;
                    todo.push_back(p ^ f);
                }
        }
        // The reachable sets have 8, 128 and 1024 patterns, out of 64, 512 and 2048. That splits
        // the patterns into 8, 4 and 2 classes, one per target.
        EXPECT_EQ(count, c.reachable);
        for (uint32_t s = 0; s < all; ++s) {
            int found = 0;
            for (uint32_t t : targets) found += turned[s ^ t] ? 1 : 0;
            // Every possible start reaches exactly one target, so Detectsolu can never be
            // ambiguous.
            ASSERT_EQ(found, 1) << "start " << s;
        }
    }
}

TEST_F(RetTest, TriangleTargetShowsOnceEveryRedMiddleSideIsTurned) {
    for (uint32_t s = 0; s < 64; ++s) {
        std::set<int64_t> red;
        for (int64_t j = 0; j < 6; ++j)
            if (s & (1u << j)) red.insert(j);
        auto g = start(3, red);
        // Middles 1, 3 and 4 lie on the base, the left side and the right side.
        if (red.count(1)) g->ExecuterActionBut(0);
        if (red.count(3)) g->ExecuterActionBut(2);
        if (red.count(4)) g->ExecuterActionBut(1);
        ASSERT_TRUE(g->Detectsolu()) << "start " << s;
        ASSERT_EQ(redMedals(*g), redMedals(*g, g->Numsol));
    }
}

TEST_F(RetTest, ClaimsAreAnsweredWithTheirOwnMessages) {
    const std::string wrong = "Désolé, la solution n'est pas correcte";
    const std::string right = "Félicitations, tout est correct";
    struct Case { const char* name; int64_t size; std::set<int64_t> red; int64_t square; bool sol1, sol2; std::string text; };
    const Case cases[] = {
        {"triangle on target 3, claims 3", 3, {2, 5}, 5, true, true, right},
        {"triangle on target 3, claims 5", 3, {2, 5}, 7, false, true,
         "Vous avez construit la solution n° 3\net vous avez sélectionné la solution n° 5 !"},
        {"triangle all blue is target 8", 3, {}, 10, true, true, right},
        {"triangle on no target", 3, {1}, 3, false, false, wrong},
        {"square on target 4, claims 1", 4, {8}, 8, false, true,
         "Vous avez construit la solution n° 4\net vous avez sélectionné la solution n° 1 !"},
        {"square on target 2", 4, {6, 8}, 9, true, true, right},
        {"square on no target", 4, {4}, 11, false, false, wrong},
        {"pentagon on target 2, claims 1", 5, {10}, 10, false, true,
         "Vous avez construit la solution n° 2\net vous avez sélectionné la solution n° 1 !"},
        {"pentagon on target 1", 5, {0, 1, 2, 3, 4, 10}, 10, true, true, right},
        {"pentagon on no target", 5, {0}, 11, false, false, wrong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = start(c.size, c.red);
        const size_t before = boxes.count();
        g->ExecuterActionBut(c.square);
        ASSERT_EQ(boxes.count(), before + 1);
        const auto& box = boxes.boxes().back();
        // Every claim answers with a caution dialog that has a single OK button.
        EXPECT_TRUE(box.dialog);
        EXPECT_TRUE(box.caution);
        EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(box.text, c.text);
        // sol1 means the claimed target is the one built, and sol2 means some target is built; a
        // claim never sets finished.
        EXPECT_EQ(g->sol1, c.sol1);
        EXPECT_EQ(g->sol2, c.sol2);
        EXPECT_EQ(redMedals(*g), c.red);  // a claim changes no medal
        EXPECT_FALSE(Jeux::finished);
    }
}

TEST_F(RetTest, FailedClaimKeepsTheLastTargetFoundAndPlayGoesOn) {
    // A start with only medal 0 red is target 5, and 3 + 4 is the square that claims target 5.
    auto g = start(3, {0});  // target 5
    g->ExecuterActionBut(3 + 4);
    EXPECT_EQ(g->Numsol, 5);
    // Flipping the base makes medals 1 and 2 red, which is no target. The claim of target 1 then
    // fails, but Numsol keeps 5.
    g->ExecuterActionBut(0);  // base turned over: no target
    g->ExecuterActionBut(3);
    EXPECT_FALSE(g->sol2);
    EXPECT_EQ(g->Numsol, 5);
    // Flipping the base back and claiming 5 again succeeds, after three boxes in all.
    g->ExecuterActionBut(0);
    g->ExecuterActionBut(3 + 4);
    EXPECT_TRUE(g->sol1);
    EXPECT_EQ(boxes.count(), 3u);
    // Reset brings the start back whatever was flipped.
    g->ExecuterActionBut(1);
    g->ExecuterActionBut(2);
    // Reset restores the drawn start, whatever flips were made since.
    g->Reset();
    EXPECT_EQ(redMedals(*g), std::set<int64_t>{0});
}

}  // namespace

// "Le nombre interdit" set-up: the level tests, the draw across games, the lattice and the start.
#include "tests/games/duel/interdit_fixture.h"

using namespace dueltest;
using Jeux::JeuInterdit;

namespace {

// Factorises v and orders its factors, which is the form in which every test here hands a number
// to convient.
plat::Ref<Arith::Naturel> sorted(int64_t v) {
    auto n = factorised(v);
    n->Ordonner();
    return n;
}

}  // namespace

using InterditSetUp = InterditTest;

// Each row sets repet, asks convient about n at a level, then checks the answer and repet
// afterwards. At level 4 an accepted two-prime number (36 = 2^2 * 3^2) resets repet to 0, and an
// accepted three-prime one (42 = 2 * 3 * 7) raises it from 0 to 1. Refused 60 and 30 each raise it
// by one, while refused 12, 210 and 16 leave it unchanged.
TEST_F(InterditSetUp, LevelTests) {
    auto g = interdit(3, {12});
    struct Case {
        int64_t level, n, repetBefore;
        bool accepted;
        int64_t repetAfter;
    };
    const Case cases[] = {
        {3, 12, 0, true, 0},  {3, 18, 0, true, 0},  {3, 24, 0, true, 0},   {3, 36, 0, false, 0},
        {3, 30, 0, false, 0}, {3, 16, 0, false, 0}, {3, 6, 0, false, 0},   {3, 768, 0, true, 0},
        {4, 36, 5, true, 0},  {4, 12, 5, false, 5}, {4, 210, 5, false, 5}, {4, 42, 0, true, 1},
        {4, 60, 0, false, 1}, {4, 30, 1, false, 2}, {4, 16, 3, false, 3},
        {5, 60, 0, true, 0},  {5, 720, 0, true, 0}, {5, 30, 0, false, 0},  {5, 36, 0, false, 0},
        {5, 960, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << ": " << c.n);
        App().wnd->repet = c.repetBefore;
        auto n = sorted(c.n);
        EXPECT_EQ(g->convient(*n, c.level), c.accepted);
        EXPECT_EQ(App().wnd->repet, c.repetAfter);
    }
}

// Counts how many numbers from 4 to 1000 each level accepts, and splits level 4 by whether nfact
// is 2.
TEST_F(InterditSetUp, HowManyNumbersEachLevelAccepts) {
    auto g = interdit(3, {12});
    int64_t level3 = 0, twoPrimes = 0, threePrimes = 0, level5 = 0;
    std::vector<int64_t> twoPrimeList;
    for (int64_t v = 4; v <= 1000; ++v) {
        level3 += g->convient(*sorted(v), 3);
        level5 += g->convient(*sorted(v), 5);
        // Level 4 changes repet as it judges, so repet is reset before each level-4 call;
        // otherwise one number's verdict would shift the next one's.
        App().wnd->repet = 0;
        auto n = sorted(v);
        if (g->convient(*n, 4)) {
            if (n->nfact == 2) twoPrimeList.push_back(v);
            (n->nfact == 2 ? twoPrimes : threePrimes) += 1;
        }
    }
    EXPECT_EQ(level3, 193);
    EXPECT_EQ(twoPrimes, 27);
    EXPECT_EQ(threePrimes, 135);
    EXPECT_EQ(level5, 140);
    EXPECT_EQ(twoPrimeList, (std::vector<int64_t>{36, 72, 100, 108, 144, 196, 200, 216, 225, 288, 324, 392, 400, 432,
                                                  441, 484, 500, 576, 648, 675, 676, 784, 800, 864, 968, 972, 1000}));
}

// Levels 0, -1 and 7 all start the game at level 3, which checkedLevel reads as 0; a level 5 game
// reads 2.
TEST_F(InterditSetUp, UnsetOrForeignLevelBecomesEasy) {
    for (int64_t level : {0, -1, 7}) {
        SCOPED_TRACE(level);
        auto g = interdit(level, {12});
        EXPECT_EQ(App().niveau, 3);
        EXPECT_EQ(g->Niveau, 3);
        EXPECT_EQ(checkedLevel(), 0);
        EXPECT_EQ(g->Cible, 12);
    }
    interdit(5, {60});
    EXPECT_EQ(checkedLevel(), 2);
}

// 36, 30 and 16 are refused at level 3 (as in LevelTests), so the fourth draw, 18 = 3^2 * 2,
// becomes the target and 12 stays in the script. Its exponents 2, 1 and 0 set the three column
// bounds, and the lattice has (2+1)*(1+1) = 6 nodes.
TEST_F(InterditSetUp, DrawUntilTheLevelFits) {
    auto g = interdit(3, {36, 30, 16, 18, 12});
    EXPECT_EQ(g->Cible, 18);
    EXPECT_EQ(App().r->scriptLeft(), 1u);
    EXPECT_TRUE(g->OK);
    EXPECT_EQ(g->Inter.get(), g->T->Cible.get());
    EXPECT_EQ(g->Inter->fact, plat::Array<int64_t>::of({3, 2}));
    EXPECT_EQ(g->Inter->expo, plat::Array<int64_t>::of({2, 1, 0}));
    EXPECT_EQ(g->T->Cardinal, 6);
    EXPECT_EQ(g->T->col.ubound(1), 2);
    EXPECT_EQ(g->T->col.ubound(2), 1);
    EXPECT_EQ(g->T->col.ubound(3), 0);
}

// 42 sets repet to 1, so the next level-4 game refuses 30, 60, 105 and 12 and takes 36, which
// resets repet; a third game can then take 30.
TEST_F(InterditSetUp, ThreePrimesAtLevelFourNotTwiceInARow) {
    App().wnd->repet = 0;
    auto g = interdit(4, {42});
    EXPECT_EQ(g->Cible, 42);
    EXPECT_EQ(App().wnd->repet, 1);
    auto h = interdit(4, {30, 60, 105, 12, 36});
    EXPECT_EQ(h->Cible, 36);
    EXPECT_EQ(App().wnd->repet, 0);
    auto k = interdit(4, {30});
    EXPECT_EQ(k->Cible, 30);
}

TEST_F(InterditSetUp, StartState) {
    auto g = interdit(5, {720});
    EXPECT_EQ(g->Etats.count(), 1176);
    EXPECT_EQ(g->Actuel.get(), g->Etats(0).get());
    EXPECT_EQ(g->Jo, 0);
    EXPECT_TRUE(Jeux::finished);
    // Sorted by exponent (5, 3, 2), then the lattice's two exchanges put 2 first.
    EXPECT_EQ(g->Inter->fact, plat::Array<int64_t>::of({2, 5, 3}));
    EXPECT_EQ(g->Inter->expo, plat::Array<int64_t>::of({4, 1, 2}));
    const auto& t = *g->T;
    std::multiset<int64_t> labels;
    // Every node, walked over the three dimensions, must be a white rounded rectangle, and the
    // labels together must be the 30 divisors of 720 = 2^4 * 3^2 * 5, each once.
    for (int64_t i = 0; i <= t.tdim(0); ++i)
        for (int64_t j = 0; j <= t.tdim(1); ++j)
            for (int64_t k = 0; k <= t.tdim(2); ++k) {
                const auto& shown = t.Noeuds->item(t.Noeuds->Di(i, j, k)->Rang);
                EXPECT_EQ(shown->kind(), plat::Shape2D::Kind::RoundRect);
                EXPECT_EQ(shown->fillColor, 0xFFFFFFu);
                labels.insert(std::stoll(t.Noeuds->snl(i, j, k)->text));
            }
    std::multiset<int64_t> divisors;
    for (int64_t d = 1; d <= 720; ++d)
        if (720 % d == 0) divisors.insert(d);
    EXPECT_EQ(labels, divisors);
    EXPECT_EQ(messageNow(*g), "A vous de jouer");
}

// Exponents above 5 (768 = 2^8 * 3) get their nodes and positions like any other.
TEST_F(InterditSetUp, LargeExponentIsPlayable) {
    // 2^8 * 3 gives (8+1)*(1+1) = 18 nodes. Playing 256 colours it yellow and the computer's
    // answer Prop red, with no message box.
    auto g = interdit(3, {768});
    EXPECT_EQ(g->T->Cardinal, 18);
    EXPECT_EQ(g->Etats.count(), 55);
    EXPECT_EQ(boxes.count(), 0u);
    ASSERT_TRUE(play(*g, 256));
    EXPECT_EQ(colourOf(*g, 256), Jeux::Jaune);
    EXPECT_EQ(colourOf(*g, g->Prop), Jeux::Rouge);
}

// Smiley triplets: the start of a game, the deal over many seeds, the refill and the whole deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "smileys_fixture.h"

using smileystest::isTriplet;
using smileystest::SmileysTest;

namespace {

// Selects a slot triplet through the mouse and has it judged.
void playTriplet(Jeux::JeuSmileys& g, const std::array<int64_t, 3>& t) {
    for (int64_t s : t) {
        const auto& c = g.G1->bp0(s);
        ASSERT_TRUE(g.MouseDown(static_cast<int64_t>(c->x), static_cast<int64_t>(c->y)));
        g.MouseUp(0, 0);
    }
    ASSERT_EQ(g.caselibre, 3);
    g.ExecuterActionBut(2);
}

}  // namespace

TEST_F(SmileysTest, AGameNamesItsFirstPlayerAndDealsTwelveDistinctCardsOfItsLevel) {
    std::set<std::string> firstBoxes;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (int64_t level : {3, 4}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << level);
            const size_t before = boxes.count();
            auto g = game(level, seed);
            ASSERT_EQ(boxes.count(), before + 1);  // the first player only: no "Pas de timer"
            const std::string& text = boxes.boxes().back().text;
            firstBoxes.insert(text);
            EXPECT_EQ(text, g->Jou(g->Jo) + " jouera en premier lieu ");
            EXPECT_EQ(g->ncartes, level == 3 ? 27 : 81);
            EXPECT_EQ(g->Niveau, level);
            std::set<int64_t> codes;
            for (int64_t i = 0; i <= 11; ++i) {
                const int64_t c = g->code(i);
                EXPECT_GE(c, 0);
                EXPECT_LE(c, level == 3 ? 26 : 80);
                codes.insert(c);
                // The figure shown on the slot is the card's, 10 pixels below the slot's centre.
                ASSERT_EQ(g->G1->sm(i).get(), g->Smileys(i).get());
                EXPECT_EQ(g->Smileys(i)->D->fillColor, Shapes::Smiley::colourOf((c / 9) % 3));
                EXPECT_DOUBLE_EQ(g->Smileys(i)->scale, Shapes::Smiley::scaleOf((c / 3) % 3));
                EXPECT_DOUBLE_EQ(g->Smileys(i)->x, g->G1->bp0(i)->x);
                EXPECT_DOUBLE_EQ(g->Smileys(i)->y, g->G1->bp0(i)->y + 10);
                EXPECT_DOUBLE_EQ(g->Smileys(i)->coeff, 0);  // built before the game is current
            }
            EXPECT_EQ(codes.size(), 12u);
            for (int64_t c = 0; c <= 80; ++c) EXPECT_EQ(g->used(c), codes.count(c) == 1) << c;
            for (int64_t s = 12; s <= 14; ++s) EXPECT_TRUE(g->G1->sm(s).isNil());
            EXPECT_EQ(g->caselibre, 0);
            EXPECT_FALSE(g->fini);
            EXPECT_FALSE(g->pass);
            EXPECT_TRUE(wnd->Timer1()->enabled());
            EXPECT_EQ(wnd->ProgressBar1()->value(), 0);
        }
    }
    EXPECT_EQ(firstBoxes, (std::set<std::string>{"A jouera en premier lieu ", "B jouera en premier lieu "}));
}

TEST_F(SmileysTest, ALevelWithoutADeckIsRaisedTo3AndStoredBack) {
    ASSERT_FALSE(Menus::Niv2.isNil());
    struct Case { int64_t level; int64_t stored; int64_t deck; };
    for (const Case c : {Case{0, 3, 27}, Case{4, 4, 81}, Case{-1, 3, 27}, Case{5, 3, 27}, Case{3, 3, 27}}) {
        SCOPED_TRACE(c.level);
        auto g = game(c.level);
        EXPECT_EQ(Menus::Niv1->checked(), c.stored == 3);
        EXPECT_EQ(Menus::Niv2->checked(), c.stored == 4);
        EXPECT_EQ(App().niveau, c.stored);
        EXPECT_EQ(g->Niveau, c.stored);
        EXPECT_EQ(g->ncartes, c.deck);
        EXPECT_EQ(tableCodes(*g).size(), 12u);
    }
}

TEST_F(SmileysTest, ADrawnCodeAlreadyDealtIsDrawnAgain) {
    // 5 comes three times: the second and third are redrawn.
    auto g = scripted(3, 1, {5, 5, 0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(g->Jo, 1);
    EXPECT_EQ(tableCodes(*g), (std::vector<int64_t>{5, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
}

TEST_F(SmileysTest, AFoundTripletIsReplacedInItsOwnSlots) {
    // Table 0..11; after the triplet in slots 3, 4, 5 (codes 3, 4, 5) the refill draws 20, 21, 22.
    auto g = scripted(3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22});
    playTriplet(*g, {3, 4, 5});
    EXPECT_EQ(g->sc(0), 1);
    EXPECT_EQ(g->ncartes, 24);
    EXPECT_EQ(tableCodes(*g), (std::vector<int64_t>{0, 1, 2, 20, 21, 22, 6, 7, 8, 9, 10, 11}));
    for (int64_t s : {3, 4, 5}) {
        // A refilled card is built in the current game and stands on the slot's centre.
        ASSERT_EQ(g->G1->sm(s).get(), g->Smileys(s).get());
        EXPECT_DOUBLE_EQ(g->Smileys(s)->coeff, 1.0);
        EXPECT_DOUBLE_EQ(g->Smileys(s)->x, g->G1->bp0(s)->x);
        EXPECT_DOUBLE_EQ(g->Smileys(s)->y, g->G1->bp0(s)->y);
    }
    for (int64_t s = 12; s <= 14; ++s) EXPECT_TRUE(g->G1->sm(s).isNil());
    EXPECT_EQ(g->caselibre, 0);
}

// Plays a game out by always taking the first triplet on the table, checking the deck as it goes.
// Returns the codes dealt; `found` counts the triplets.
std::multiset<int64_t> playOut(Jeux::JeuSmileys& g, const plat::BoxScript& boxes, int64_t& found) {
    const int64_t deck = g.ncartes;
    const std::vector<int64_t> first = SmileysTest::tableCodes(g);
    std::multiset<int64_t> dealt(first.begin(), first.end());
    found = 0;
    while (auto t = SmileysTest::firstTriplet(g)) {
        const size_t boxesBefore = boxes.count();
        playTriplet(g, *t);
        if (testing::Test::HasFatalFailure()) break;
        ++found;
        EXPECT_EQ(boxes.count(), boxesBefore);  // the game keeps scores on the drawing
        EXPECT_EQ(g.sc(g.Jo), found);
        EXPECT_EQ(g.ncartes, deck - 3 * found);
        const std::vector<int64_t> after = SmileysTest::tableCodes(g);
        if (deck - 3 * found >= 12) {
            EXPECT_EQ(after.size(), 12u);
            for (int64_t s : *t) dealt.insert(g.code(s));
        } else {
            EXPECT_EQ(static_cast<int64_t>(after.size()), deck - 3 * found);
            for (int64_t s : *t) EXPECT_TRUE(g.Smileys(s).isNil());
        }
        if (g.fini) break;
    }
    for (int64_t c : dealt) {
        EXPECT_EQ(dealt.count(c), 1u) << c;
        EXPECT_LT(c, deck);
    }
    return dealt;
}

TEST_F(SmileysTest, EveryCardOfTheDeckIsDealtOnceAndTheTableShrinksOnceItIsEmpty) {
    int completed = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        for (int64_t level : {3, 4}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << level);
            auto g = game(level, seed);
            int64_t found = 0;
            const std::multiset<int64_t> dealt = playOut(*g, boxes, found);
            if (g->fini) {
                // The last triplet ends the game without a box; the clock stays stopped.
                completed += level == 3 ? 1 : 0;
                EXPECT_EQ(found, g->Niveau == 3 ? 9 : 27);
                EXPECT_EQ(dealt.size(), level == 3 ? 27u : 81u);
                EXPECT_EQ(g->ncartes, 0);
                EXPECT_EQ(g->ssp(3)->text, "Le jeu est terminé");
                EXPECT_FALSE(wnd->Timer1()->enabled());
            } else {
                EXPECT_GT(g->ncartes, 0);
                EXPECT_TRUE(wnd->Timer1()->enabled());
            }
        }
    }
    EXPECT_GT(completed, 0);
}

TEST_F(SmileysTest, TwentyThreeTripletsDealTheWholeDifficultDeck) {
    std::vector<int64_t> inOrder;
    for (int64_t c = 0; c <= 80; ++c) inOrder.push_back(c);
    auto g = scripted(4, 0, inOrder);
    int64_t found = 0;
    const std::multiset<int64_t> dealt = playOut(*g, boxes, found);
    EXPECT_GE(found, 23);
    EXPECT_EQ(dealt.size(), 81u);
}

TEST_F(SmileysTest, ASecondDealStartsAFreshDeck) {
    auto g = game(3, 5u);
    for (int round = 0; round < 4; ++round) {
        g->Reset();
        EXPECT_EQ(g->ncartes, 27);
        EXPECT_EQ(tableCodes(*g).size(), 12u);
        EXPECT_EQ(std::count(g->used.begin(), g->used.end(), true), 12);
    }
}

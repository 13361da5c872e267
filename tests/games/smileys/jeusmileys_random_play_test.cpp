// Smiley triplets: long random play through the window's events keeps the table and selection sound.
#include <gtest/gtest.h>

#include <set>

#include "smileys_fixture.h"

using smileystest::SmileysTest;

namespace {

// What must hold between any two events.
void checkState(const Jeux::JeuSmileys& g, int64_t deck) {
    ASSERT_GE(g.caselibre, 0);
    ASSERT_LE(g.caselibre, 3);
    std::set<int64_t> from;
    for (int64_t k = 0; k <= 2; ++k) {
        const auto& entry = g.G1->sm(12 + k);
        if (k >= g.caselibre) {
            ASSERT_TRUE(entry.isNil()) << k;
            continue;
        }
        // Selected card k lies on selection slot 12 + k and is still the card of its table slot
        // (the triplet shown at the end of the game is not recorded in ori).
        ASSERT_FALSE(entry.isNil()) << k;
        if (g.fini) continue;
        ASSERT_TRUE(from.insert(g.ori(k)).second) << "a card selected twice";
        ASSERT_EQ(entry.get(), g.Smileys(g.ori(k)).get()) << k;
    }
    std::set<int64_t> codes;
    for (int64_t s = 0; s <= 11; ++s) {
        if (g.Smileys(s).isNil()) {
            ASSERT_TRUE(g.G1->sm(s).isNil()) << s;
            continue;
        }
        ASSERT_TRUE(codes.insert(g.code(s)).second) << "code " << g.code(s) << " twice on the table";
        ASSERT_LT(g.code(s), deck);
        ASSERT_TRUE(g.used(g.code(s)));
    }
    ASSERT_EQ((deck - g.ncartes) % 3, 0);
    if (g.ncartes >= 12) ASSERT_EQ(codes.size(), 12u);
    else ASSERT_EQ(static_cast<int64_t>(codes.size()), g.ncartes);
}

}  // namespace

TEST_F(SmileysTest, RandomPressesButtonsAndTicksKeepTheGameSound) {
    plat::Random events(2024u);
    uint64_t seed = 1;
    auto g = game(3, seed);
    int64_t deck = g->ncartes, ended = 0, triplets = 0;
    for (int step = 0; step < 8000; ++step) {
        if (g->fini) {  // "Nouveau", alternating the levels
            ++ended;
            ++seed;
            g = game(seed % 2 ? 3 : 4, seed);
            deck = g->ncartes;
        }
        const int64_t left = g->ncartes;
        switch (events.InRange(0, 11)) {
            case 0: case 1: case 2: case 3: {  // a press somewhere, mostly on the table
                const int64_t x = events.InRange(0, 1440), y = events.InRange(0, 900);
                if (wnd->Event_MouseDown(x, y)) wnd->Event_MouseUp(events.InRange(0, 1440), events.InRange(0, 900));
                break;
            }
            case 4: case 5: {  // the cards of a triplet, when there is one
                if (auto t = firstTriplet(*g))
                    for (int64_t s : *t) click(*g, s);
                break;
            }
            case 6: case 7: case 8: wnd->RepBut(events.InRange(0, 2))->push(); break;
            case 9:
                wnd->ProgressBar1()->setValue(events.InRange(0, 3) ? events.InRange(0, 998) : 999);
                wnd->Timer1()->fire();
                break;
            case 10: wnd->Timer1()->fire(); break;
            default: wnd->refresh(); break;
        }
        triplets += g->ncartes < left ? 1 : 0;
        checkState(*g, deck);
        if (HasFatalFailure()) {
            ADD_FAILURE() << "after step " << step << ", game " << seed;
            return;
        }
    }
    EXPECT_GT(ended, 5);
    EXPECT_GT(triplets, 20);
    // No event ever reached the error report.
    for (const auto& b : boxes.boxes()) EXPECT_EQ(b.text.find("xception"), std::string::npos) << b.text;
}

// Smiley triplets: the triplet rule, judging, passes and the turn clock, and the end of the game.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/guard.h"
#include "smileys_fixture.h"

using smileystest::isTriplet;
using smileystest::SmileysTest;

namespace {

const std::vector<int64_t> kFirstTwelve = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

bool anyPaintShows(const smileystest::RecordingWindow& w, size_t from, const std::string& text) {
    for (size_t i = from; i < w.paints.size(); ++i)
        for (const auto& t : w.paints[i])
            if (t == text) return true;
    return false;
}

// Leaves only the given table slots occupied.
void keepOnly(Jeux::JeuSmileys& g, const std::vector<int64_t>& occupied) {
    for (int64_t s = 0; s <= 11; ++s) {
        if (std::find(occupied.begin(), occupied.end(), s) != occupied.end()) continue;
        g.Smileys(s) = nullptr;
        g.G1->sm(s) = nullptr;
    }
}

}  // namespace

TEST(SmileysTriplet, RuleOnCardCodes) {
    struct Case { int64_t a, b, c; bool triplet; };
    const Case cases[] = {{0, 1, 2, true}, {0, 1, 5, false}, {0, 40, 80, true}, {27, 54, 0, true},
                          {27, 54, 1, false}, {80, 79, 78, true}, {13, 13, 13, true}};
    for (const Case& c : cases) EXPECT_EQ(Jeux::JeuSmileys::testertriplet(c.a, c.b, c.c), c.triplet) << c.a << " " << c.b << " " << c.c;
    // Every triple of the 81 codes, against the rule on digit sums.
    int64_t wrong = 0;
    for (int64_t a = 0; a <= 80; ++a)
        for (int64_t b = 0; b <= 80; ++b)
            for (int64_t c = 0; c <= 80; ++c)
                wrong += Jeux::JeuSmileys::testertriplet(a, b, c) != isTriplet(a, b, c) ? 1 : 0;
    EXPECT_EQ(wrong, 0);
}

TEST_F(SmileysTest, AFoundTripletKeepsTheTurnAndRestartsTheClock) {
    for (int64_t first : {0, 1}) {
        SCOPED_TRACE(first);
        auto g = scripted(3, first, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22});
        for (int64_t s : {2, 0, 1}) ASSERT_TRUE(click(*g, s));
        wnd->ProgressBar1()->setValue(700);
        const size_t paintsBefore = wnd->paints.size();
        wnd->RepBut(2)->push();
        EXPECT_EQ(g->sc(first), 1);
        EXPECT_EQ(g->sc(1 - first), 0);
        EXPECT_EQ(g->Jo, first);
        EXPECT_TRUE(g->gain);
        EXPECT_EQ(g->avis(0), std::string("Au tour de ") + (first ? "B" : "A"));
        EXPECT_EQ(g->RR(0)->fillColor, g->col(first));
        EXPECT_EQ(g->avis(first + 1), std::string("Score de ") + (first ? "B" : "A") + " : 1");
        EXPECT_FALSE(anyPaintShows(*wnd, paintsBefore, "Changement de joueur !"));
        EXPECT_EQ(wnd->ProgressBar1()->value(), 0);
        EXPECT_TRUE(wnd->Timer1()->enabled());
    }
}

TEST_F(SmileysTest, AWrongSelectionCostsAPointAndHandsTheTurnOver) {
    auto g = scripted(3, 0, kFirstTwelve);
    for (int64_t s : {0, 1, 5}) ASSERT_TRUE(click(*g, s));
    wnd->ProgressBar1()->setValue(300);
    const size_t paintsBefore = wnd->paints.size();
    g->ExecuterActionBut(2);
    EXPECT_EQ(g->sc(0), -1);
    EXPECT_EQ(g->avis(1), "Score de A : -1");
    EXPECT_FALSE(g->gain);
    EXPECT_EQ(g->Jo, 1);
    EXPECT_EQ(g->avis(0), "Au tour de B");
    EXPECT_EQ(g->RR(0)->fillColor, 0xFFFF00u);
    EXPECT_TRUE(anyPaintShows(*wnd, paintsBefore, "Changement de joueur !"));
    // The cards are back and the next player starts from an empty selection.
    EXPECT_EQ(g->caselibre, 0);
    EXPECT_EQ(tableCodes(*g), kFirstTwelve);
    for (int64_t s : {0, 1, 5}) EXPECT_EQ(g->G1->sm(s).get(), g->Smileys(s).get());
    EXPECT_EQ(g->ncartes, 27);
    EXPECT_EQ(wnd->ProgressBar1()->value(), 0);
    EXPECT_TRUE(wnd->Timer1()->enabled());
}

TEST_F(SmileysTest, ValiderWithAnIncompleteSelectionOnlyClearsThePass) {
    for (int64_t selected = 0; selected <= 2; ++selected) {
        SCOPED_TRACE(selected);
        auto g = scripted(3, 0, kFirstTwelve);
        g->ExecuterActionBut(0);  // A passes: B's turn, after a pass
        ASSERT_TRUE(g->pass);
        for (int64_t s = 0; s < selected; ++s) ASSERT_TRUE(click(*g, s));
        wnd->ProgressBar1()->setValue(400);
        const size_t paintsBefore = wnd->paints.size();
        g->ExecuterActionBut(2);
        EXPECT_FALSE(g->pass);
        EXPECT_EQ(g->caselibre, selected);
        EXPECT_EQ(g->sc(0) + g->sc(1), 0);
        EXPECT_EQ(g->Jo, 1);
        EXPECT_EQ(wnd->paints.size(), paintsBefore);
        EXPECT_EQ(wnd->ProgressBar1()->value(), 400);
        EXPECT_TRUE(wnd->Timer1()->enabled());
        // B's pass is now a first pass again: the turn goes back to A and the game goes on.
        g->ExecuterActionBut(0);
        EXPECT_FALSE(g->fini);
        EXPECT_EQ(g->Jo, 0);
        EXPECT_EQ(g->caselibre, 0);
        EXPECT_EQ(tableCodes(*g), kFirstTwelve);
    }
}

TEST_F(SmileysTest, TheFullTurnBarIsAPass) {
    auto g = scripted(3, 1, kFirstTwelve);
    ASSERT_TRUE(click(*g, 4));
    ASSERT_TRUE(click(*g, 9));
    wnd->ProgressBar1()->setValue(998);
    wnd->Timer1()->fire();  // 999: nothing yet
    EXPECT_EQ(g->Jo, 1);
    EXPECT_EQ(g->caselibre, 2);
    wnd->Timer1()->fire();  // 1000: the turn is over
    EXPECT_EQ(g->Jo, 0);
    EXPECT_TRUE(g->pass);
    EXPECT_EQ(g->caselibre, 0);
    for (int64_t s : {4, 9}) EXPECT_EQ(g->G1->sm(s).get(), g->Smileys(s).get());
    EXPECT_EQ(g->sc(0) + g->sc(1), 0);
    EXPECT_EQ(wnd->ProgressBar1()->value(), 0);
    EXPECT_TRUE(wnd->Timer1()->enabled());
}

TEST_F(SmileysTest, TwoPassesInARowCountTheTripletsLeftOnTheTable) {
    struct Case {
        const char* what;
        std::vector<int64_t> keep;  // occupied table slots (codes are the slot numbers)
        std::string message;
        std::vector<int64_t> shown;
    };
    // Among the codes 0 to 11, by the independent rule.
    int64_t all = 0;
    for (int64_t i = 0; i <= 11; ++i)
        for (int64_t j = i + 1; j <= 11; ++j)
            for (int64_t k = j + 1; k <= 11; ++k) all += isTriplet(i, j, k) ? 1 : 0;
    const Case cases[] = {
        {"none", {0, 1, 5, 9}, "Il n'y avait en effet plus aucun triplet à trouver.", {}},
        {"one", {3, 4, 5, 7}, "Un triplet n'a pas été trouvé.\nLe voici", {3, 4, 5}},
        {"several", kFirstTwelve, std::to_string(all) + " triplets n'ont pas été trouvés.\nEn voici un", {0, 1, 2}},
        {"the first in slot order", {1, 4, 6, 7, 8, 10}, "2 triplets n'ont pas été trouvés.\nEn voici un", {1, 4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = scripted(3, 0, kFirstTwelve);
        keepOnly(*g, c.keep);
        g->ExecuterActionBut(0);  // A passes
        ASSERT_TRUE(click(*g, c.keep[0]));  // B's selection goes back before the count
        const size_t before = boxes.count();
        wnd->ProgressBar1()->setValue(999);
        wnd->Timer1()->fire();  // B's time runs out: the second pass in a row
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.boxes().back().text, c.message);
        EXPECT_TRUE(g->fini);
        EXPECT_EQ(g->ssp(3)->text, "Le jeu est terminé");
        EXPECT_FALSE(wnd->Timer1()->enabled());
        EXPECT_EQ(wnd->ProgressBar1()->value(), 1000);
        EXPECT_EQ(g->caselibre, static_cast<int64_t>(c.shown.size()));
        for (size_t k = 0; k < c.shown.size(); ++k)
            EXPECT_EQ(g->G1->sm(12 + static_cast<int64_t>(k)).get(), g->Smileys(c.shown[k]).get()) << k;
        if (c.shown.empty()) {
            for (int64_t s = 12; s <= 14; ++s) EXPECT_TRUE(g->G1->sm(s).isNil());
        }
        // Once over, the notice box shows at every paint.
        for (int paint = 0; paint < 2; ++paint) {
            wnd->refresh();
            EXPECT_TRUE(anyPaintShows(*wnd, wnd->paints.size() - 1, "Le jeu est terminé"));
        }
    }
    EXPECT_GT(all, 2);
}

TEST_F(SmileysTest, AnnulerAndSelectingDoNotSeparateTwoPasses) {
    auto g = scripted(3, 0, kFirstTwelve);
    g->ExecuterActionBut(0);
    ASSERT_TRUE(click(*g, 3));
    g->ExecuterActionBut(1);
    ASSERT_TRUE(click(*g, 6));
    g->ExecuterActionBut(0);
    EXPECT_TRUE(g->fini);
}

TEST_F(SmileysTest, OnceOverTheButtonsTheClockAndThePressesDoNothing) {
    auto g = scripted(3, 0, kFirstTwelve);
    keepOnly(*g, {0, 1, 5, 9});  // no triplet: the count leaves the selection empty
    g->ExecuterActionBut(0);
    g->ExecuterActionBut(0);
    ASSERT_TRUE(g->fini);
    ASSERT_EQ(g->caselibre, 0);
    const size_t boxesBefore = boxes.count();
    const int64_t jo = g->Jo;
    for (int64_t i : {0, 1, 2}) g->ExecuterActionBut(i);
    g->passer();
    g->Valider();
    EXPECT_EQ(boxes.count(), boxesBefore);
    EXPECT_EQ(g->Jo, jo);
    EXPECT_EQ(g->sc(0) + g->sc(1), 0);
    EXPECT_FALSE(wnd->Timer1()->enabled());
    // The cards left stay on the table: a press no longer selects them.
    const auto& c = g->G1->bp0(0);
    EXPECT_FALSE(g->MouseDown(static_cast<int64_t>(c->x), static_cast<int64_t>(c->y)));
    EXPECT_EQ(g->caselibre, 0);
}

// The turn clock ticks between a press and its release; the release acts on the state it finds.
TEST_F(SmileysTest, APressHeldWhileTheTurnEnds) {
    struct Case {
        const char* what;
        std::vector<int64_t> keep;      // occupied table slots (codes are the slot numbers)
        bool secondPass;                // B's time-out is the second pass in a row: the end
        int64_t held;                   // the table slot pressed before the time-out
        std::vector<int64_t> selection;  // the table slots of the selected cards after the release
    };
    const Case cases[] = {
        {"a pass: the card opens the next player's selection", kFirstTwelve, false, 4, {4}},
        {"the end, no triplet left: nothing moves", {0, 1, 5, 9}, true, 5, {}},
        {"the end, a triplet shown: it stays", {3, 4, 5, 7}, true, 7, {3, 4, 5}},
    };
    const int unhandled = plat::unhandledCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = scripted(3, 0, kFirstTwelve);
        keepOnly(*g, c.keep);
        if (c.secondPass) g->ExecuterActionBut(0);  // A passes; B's turn
        const auto& at = g->G1->bp0(c.held);
        const QPoint p(static_cast<int>(at->x), static_cast<int>(at->y));
        QTest::mousePress(wnd->surface(), Qt::LeftButton, {}, p);
        wnd->ProgressBar1()->setValue(999);
        wnd->Timer1()->fire();
        EXPECT_EQ(g->fini, c.secondPass);
        QTest::mouseRelease(wnd->surface(), Qt::LeftButton, {}, p);
        ASSERT_EQ(g->caselibre, static_cast<int64_t>(c.selection.size()));
        for (int64_t k = 0; k < 3; ++k) {
            const auto& inSlot = g->G1->sm(12 + k);
            if (k < g->caselibre) {
                EXPECT_EQ(inSlot.get(), g->Smileys(c.selection[static_cast<size_t>(k)]).get()) << k;
            } else {
                EXPECT_TRUE(inSlot.isNil()) << k;
            }
        }
        // A card the release left alone still stands on its table slot.
        if (c.selection.empty()) {
            EXPECT_EQ(g->G1->sm(c.held).get(), g->Smileys(c.held).get());
        }
        EXPECT_EQ(plat::unhandledCount(), unhandled);
    }
}

TEST_F(SmileysTest, AButtonIndexOutsideTheThreeDoesNothing) {
    auto g = scripted(3, 0, kFirstTwelve);
    ASSERT_TRUE(click(*g, 0));
    for (int64_t i : {-1, 3, 99}) g->ExecuterActionBut(i);
    EXPECT_EQ(g->caselibre, 1);
    EXPECT_FALSE(g->pass);
    EXPECT_EQ(g->Jo, 0);
}

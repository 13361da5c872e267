// "Le jeu de Juniper Green": set-up, board layout and drawing, moves of both sides and the end of the game.
#include <QImage>
#include <QPainter>

#include "platform/painter_graphics.h"
#include "tests/games/duel/juniper_fixture.h"

using namespace dueltest;
using Jeux::EtatJeuJuniper;
using Jeux::JeuJuniper;

namespace {

// A paint as the pupil sees it: the message and the numbers shown white.
struct Seen {
    std::string message;
    std::set<int64_t> white;
    bool operator==(const Seen&) const = default;
    // Lets gtest print a mismatching Seen as its message followed by its white set.
    friend void PrintTo(const Seen& s, std::ostream* os) { *os << s.message << " " << ::testing::PrintToString(s.white); }
};

// A game that records what each paint shows before painting for real, so a test can count the
// paints a move causes and read each one's message and white discs.
class WatchedJuniper : public JeuJuniper {
public:
    std::vector<Seen> paints;
    void paint(plat::Graphics& g) override {
        // The first paint goes to a recorder of the window's size and yields the message and the
        // disc colours it sets; the second paint then draws the same game to the caller's
        // graphics.
        plat::RecordingGraphics rec(App().wwidth, App().hheight);
        JeuJuniper::paint(rec);
        Seen s{messageOf(rec), {}};
        for (int64_t n = 1; n <= Nmax; ++n)
            if (G1->Di(n - 1)->fillColor == 0xFFFFFF) s.white.insert(n);
        paints.push_back(s);
        JeuJuniper::paint(g);
    }
};

}  // namespace

using JuniperGame = JuniperTest;

// With oldnmax 12, the draws 12 and 12 are passed over and 9 is taken, which uses the whole
// script; the new Nmax is then kept as oldnmax.
TEST_F(JuniperGame, NmaxChangesFromGameToGame) {
    App().oldnmax = 12;
    App().r->Script({12, 12, 9});
    auto g = plat::makeRef<JeuJuniper>();
    EXPECT_EQ(g->Nmax, 9);
    EXPECT_EQ(App().oldnmax, 9);
    EXPECT_EQ(App().r->scriptLeft(), 0u);

    App().r = plat::makeRef<plat::Random>(3u);
    int64_t previous = App().oldnmax;
    // Forty games from a seeded generator: no two in a row share an Nmax, and each Nmax lies
    // between 5 and 20.
    for (int i = 0; i < 40; ++i) {
        auto h = plat::makeRef<JeuJuniper>();
        EXPECT_NE(h->Nmax, previous);
        EXPECT_GE(h->Nmax, 5);
        EXPECT_LE(h->Nmax, 20);
        previous = h->Nmax;
    }
}

// With Nmax 5, Decomp holds 1 to 5 and Prem holds 2, 3 and 5, sharing Decomp's objects (Prem(1) is
// 3, the same as Decomp(2)). No graph exists before the first move, and the first position offers
// only 2 and 4.
TEST_F(JuniperGame, SetUp) {
    auto g = juniper(5);
    std::vector<int64_t> decomp, prem;
    for (const auto& n : g->Decomp) decomp.push_back(n->Val);
    for (const auto& n : g->Prem) prem.push_back(n->Val);
    EXPECT_EQ(decomp, (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(prem, (std::vector<int64_t>{2, 3, 5}));
    EXPECT_EQ(g->nprem, 3);
    EXPECT_EQ(g->Prem(1).get(), g->Decomp(2).get());
    EXPECT_EQ(g->Prop, -1);
    EXPECT_EQ(g->Jo, 0);
    EXPECT_FALSE(Jeux::finished);
    EXPECT_TRUE(g->Etats.empty());
    EXPECT_EQ(g->Actuel->Accessibles.count(), 2);
    for (const auto& d : g->G1->Di) EXPECT_EQ(d->fillColor, 0xFFFFFFu);
    EXPECT_EQ(g->Col(0), Jeux::Jaune);
    EXPECT_EQ(g->Col(1), Jeux::Rouge);
}

TEST_F(JuniperGame, BoardPlaces) {
    App().wwidth = 1000;
    App().hheight = 800;
    struct Place {
        int64_t nmax, n;
        double x, y;
    };
    // In a 1000 by 800 window, 1 sits at (300, 320) and 2 sits 150 to its right. Each further
    // power of 2 adds 45.83: 450, 495.83, 541.67, 587.5. With Nmax 5, 4 lands at the same place.
    const Place places[] = {
        {20, 1, 300, 320},         {20, 2, 450, 320},         {20, 4, 495.83, 320},     {20, 8, 541.67, 320},
        {20, 16, 587.5, 320},      {20, 3, 406.07, 426.07},   {20, 5, 406.07, 213.93},  {20, 7, 300, 470},
        {20, 19, 150, 320},        {20, 9, 535.70, 555.70},   {20, 20, 470.88, 149.12}, {5, 3, 225, 449.90},
        {5, 5, 225, 190.10},       {5, 4, 495.83, 320},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(::testing::Message() << p.nmax << ": " << p.n);
        // oldnmax is cleared so the requested Nmax is never passed over as a repeat of the
        // previous game's.
        App().oldnmax = -1;
        auto g = juniper(p.nmax);
        const auto& d = *g->G1->Di(p.n - 1);
        EXPECT_NEAR(d.x, p.x, 0.01);
        EXPECT_NEAR(d.y, p.y, 0.01);
        EXPECT_EQ(d.stm->text, std::to_string(p.n));
        EXPECT_NEAR(d.stm->y, p.y + 10, 0.01);
        EXPECT_EQ(d.width, 40);
    }
    // The ray of 3 for Nmax 12: 6, 12, then 9 one place further out.
    App().oldnmax = -1;
    auto g = juniper(12);
    auto dist = [&](int64_t n) { return g->G1->Di(n - 1)->center->Distance(g->G1->Di(0)->center); };
    EXPECT_NEAR(dist(6), 150 + 1 * 45.8333, 0.01);
    EXPECT_NEAR(dist(12), 150 + 2 * 45.8333, 0.01);
    EXPECT_NEAR(dist(9), 150 + 3 * 45.8333, 0.01);
}

TEST_F(JuniperGame, EveryNumberHasItsOwnPlace) {
    for (int64_t nmax = 5; nmax <= 20; ++nmax) {
        SCOPED_TRACE(nmax);
        App().oldnmax = -1;
        auto g = juniper(nmax);
        // One angle per prime, with the first at 0.
        ASSERT_EQ(g->ang.count(), g->nprem);
        EXPECT_EQ(g->ang(0), 0);
        std::set<std::pair<long, long>> seen;
        // Centres rounded to hundredths must all differ, so no two discs share a place.
        for (const auto& d : g->G1->Di) EXPECT_TRUE(seen.insert({std::lround(d->x * 100), std::lround(d->y * 100)}).second);
        // For Nmax 17 and 18 no ray may point straight back (cos of -1); other Nmax allow it.
        for (double a : g->ang) EXPECT_GT(std::cos(a), nmax == 17 || nmax == 18 ? -0.999 : -1.001);
    }
}

TEST_F(JuniperGame, OpeningDrawing) {
    auto g = juniper(20);
    plat::RecordingGraphics rec(App().wwidth, App().hheight);
    g->paint(rec);
    EXPECT_EQ(messageOf(rec), "A vous de jouer");
    // Only even numbers may open the game, so their discs are white and the odd ones green.
    for (int64_t n = 1; n <= 20; ++n)
        EXPECT_EQ(g->G1->Di(n - 1)->fillColor, n % 2 == 0 ? 0xFFFFFFu : WorkWindow::PlayAreaGreen) << n;

    // Panel shapes sit at fixed offsets from the 1440 by 800 corner; where returns the place a
    // shape was drawn, or (-1, -1) if it was not drawn.
    const double W = 1440, h0 = 800;
    auto where = [&](const plat::Shape2D* s) {
        for (const auto& d : rec.drawnShapes())
            if (d.shape == s) return std::pair(d.x, d.y);
        return std::pair(-1.0, -1.0);
    };
    EXPECT_EQ(where(g->R1.get()), std::pair(W - 300, h0 - 30));
    EXPECT_EQ(where(g->R2.get()), std::pair(W - 300, h0 - 80));
    EXPECT_EQ(where(g->ssres.get()), std::pair(W - 300, h0 - 70));
    EXPECT_EQ(where(g->s1.get()), std::pair(W - 300, h0 - 10));
    EXPECT_EQ(where(g->DRes.get()), std::pair(-1.0, -1.0));  // nothing played yet
    EXPECT_EQ(g->ssres->text, "Dernier coup joué :");

    // A refused press still names a number: the display shows an empty white disc.
    EXPECT_FALSE(g->MouseDown(5, 5));
    // The refused press at (5, 5) still sets Prop to 0, and that makes the last-move disc appear
    // with empty text.
    EXPECT_EQ(g->Prop, 0);
    rec.clear();
    g->paint(rec);
    EXPECT_EQ(where(g->DRes.get()), std::pair(W - 140, h0 - 80));
    EXPECT_EQ(where(g->DRes->stm.get()), std::pair(W - 140, h0 - 70));
    EXPECT_EQ(g->DRes->stm->text, "");

    // Paints the board after the pupil plays 6 onto a green image through a Qt painter and saves
    // it; no check reads the file.
    QImage img(1440, 900, QImage::Format_RGB32);
    img.fill(WorkWindow::PlayAreaGreen);
    {
        QPainter p(&img);
        plat::PainterGraphics pg(p, 1440, 900);
        play(*g, 6);
        g->paint(pg);
    }
    img.save("/tmp/duel_juniper.png");
}

TEST_F(JuniperGame, PressesRefusedWithoutMessage) {
    auto g = juniper(20);
    // Odd numbers are refused as a first move, and so is a press outside every disc.
    for (int64_t n : {1, 3, 19}) EXPECT_FALSE(play(*g, n)) << n;
    EXPECT_FALSE(g->MouseDown(5, 5));
    ASSERT_TRUE(play(*g, 4));  // the computer answers 2
    EXPECT_EQ(g->Prop, 2);
    for (int64_t n : {4, 2, 3, 5, 7, 9}) EXPECT_FALSE(play(*g, n)) << n;  // played, or not linked to 2
    // Refusals open no message box, and only the two played discs carry the players' colours.
    EXPECT_EQ(boxes.count(), 0u);
    for (int64_t d = 1; d <= 20; ++d) {
        const uint32_t c = g->G1->Di(d - 1)->fillColor;
        EXPECT_EQ(c == Jeux::Jaune || c == Jeux::Rouge, d == 4 || d == 2) << d;
    }
}

// The pressed number is played, not the one under the release: 6 turns yellow while 8 stays white.
TEST_F(JuniperGame, ThePressedNumberIsPlayedWhereverReleased) {
    auto g = juniper(20);
    const auto& c6 = g->G1->Di(5)->center;
    ASSERT_TRUE(g->MouseDown(std::lround(c6->x), std::lround(c6->y)));
    const auto& c8 = g->G1->Di(7)->center;
    g->MouseUp(std::lround(c8->x), std::lround(c8->y));
    EXPECT_EQ(g->G1->Di(5)->fillColor, Jeux::Jaune);
    EXPECT_EQ(g->G1->Di(7)->fillColor, 0xFFFFFFu);
}

TEST_F(JuniperGame, AMoveAndItsThreePaints) {
    auto g = plat::makeRef<WatchedJuniper>();
    App().r->Script({20});
    App().oldnmax = -1;
    // The first construction's draw set oldnmax. With oldnmax cleared and 20 scripted, this game
    // gets Nmax 20 and becomes the current one.
    g = plat::makeRef<WatchedJuniper>();
    App().currentjeu = g;
    ASSERT_EQ(g->Nmax, 20);
    g->paints.clear();
    ASSERT_TRUE(play(*g, 4));
    // Playing 4 gives three paints. The first shows the pupil's move with the numbers that answer
    // 4 still white, the second shows the computer's message, and the third shows the numbers that
    // answer 2 with 2 and 4 gone.
    ASSERT_EQ(g->paints.size(), 3u);
    EXPECT_EQ(g->paints[0], (Seen{"A vous de jouer", {1, 2, 8, 12, 16, 20}}));
    EXPECT_EQ(g->paints[1].message, "Ordi a joué, à votre tour!");
    EXPECT_EQ(g->paints[2], (Seen{"Ordi a joué, à votre tour!", {1, 6, 8, 10, 12, 14, 16, 18, 20}}));
    EXPECT_EQ(g->G1->Di(3)->fillColor, Jeux::Jaune);
    EXPECT_EQ(g->G1->Di(1)->fillColor, Jeux::Rouge);
    EXPECT_EQ(g->DRes->fillColor, Jeux::Rouge);
    EXPECT_EQ(g->DRes->stm->text, "2");
    EXPECT_EQ(g->Jo, 1);
}

TEST_F(JuniperGame, ComputersFirstReplyAndTheGraphItStarts) {
    struct Case {
        int64_t first, reply;
    };
    // A first 2 is answered by 4, and every other first number here by 2. The graph starts at the
    // computer's reply: Etats(0) is the current position, its Last is the reply, and the pupil's
    // number is among those played.
    for (const auto& c : {Case{2, 4}, Case{4, 2}, Case{6, 2}, Case{10, 2}, Case{20, 2}}) {
        SCOPED_TRACE(c.first);
        App().oldnmax = -1;
        auto g = juniper(20);
        ASSERT_TRUE(play(*g, c.first));
        EXPECT_EQ(g->Prop, c.reply);
        ASSERT_FALSE(g->Etats.empty());
        auto e0 = plat::cast<EtatJeuJuniper>(g->Etats(0));
        EXPECT_EQ(g->Etats(0).get(), g->Actuel.get());
        EXPECT_EQ(e0->Last, c.reply);
        EXPECT_TRUE(e0->Nombres(c.first));
    }
}

// After 2 and 4, playing 1 lets the computer take the largest prime up to Nmax. For every Nmax
// from 5 to 20, twice that prime exceeds Nmax and 1 is already played, so nothing is left and the
// final paint has no white disc.
TEST_F(JuniperGame, OneIsAnsweredByTheLargestPrime) {
    for (int64_t nmax = 5; nmax <= 20; ++nmax) {
        SCOPED_TRACE(nmax);
        App().oldnmax = -1;
        auto g = plat::makeRef<WatchedJuniper>();
        App().r->Script({static_cast<double>(nmax)});
        App().oldnmax = -1;
        g = plat::makeRef<WatchedJuniper>();
        App().currentjeu = g;
        ASSERT_TRUE(play(*g, 2));  // answered by 4
        ASSERT_EQ(g->Prop, 4);
        g->paints.clear();
        ASSERT_TRUE(play(*g, 1));
        EXPECT_EQ(g->Prop, largestPrime(nmax));
        EXPECT_EQ(g->G1->Di(largestPrime(nmax) - 1)->fillColor, Jeux::Rouge);
        ASSERT_FALSE(g->paints.empty());
        EXPECT_EQ(g->paints.back(), (Seen{"Ordi a gagné !!", {}}));
        EXPECT_TRUE(Jeux::finished);
        // Every press after the end is refused.
        for (int64_t n = 1; n <= nmax; ++n) EXPECT_FALSE(play(*g, n));
        EXPECT_EQ(messageNow(*g), "Ordi a gagné !!");  // the result stays
    }
}

// With Nmax 6, 6 is answered by 2. After 4 the computer's only number is 1, since 2 is played.
// After 5 nothing links to it, so a single paint shows the pupil's win, Jo stays 1 and Suivant
// stays nil.
TEST_F(JuniperGame, PupilWins) {
    App().r->Script({6});
    auto g = plat::makeRef<WatchedJuniper>();
    App().currentjeu = g;
    ASSERT_TRUE(play(*g, 6));
    ASSERT_EQ(g->Prop, 2);
    ASSERT_TRUE(play(*g, 4));
    ASSERT_EQ(g->Prop, 1);  // the only number left to the computer
    g->paints.clear();
    ASSERT_TRUE(play(*g, 5));  // nothing links to 5 any more
    ASSERT_EQ(g->paints.size(), 1u);
    EXPECT_EQ(g->paints[0], (Seen{"Vous avez gagné", {}}));
    EXPECT_EQ(g->Jo, 1);
    EXPECT_EQ(g->Prop, 5);
    EXPECT_TRUE(g->Suivant.isNil());
    EXPECT_TRUE(Jeux::finished);
    EXPECT_EQ(boxes.count(), 0u);
    for (int64_t n = 1; n <= 6; ++n) EXPECT_FALSE(play(*g, n));
    EXPECT_EQ(messageNow(*g), "Vous avez gagné");  // not the turn message a press would name
}

// The turn and the result are all drawn at one place, in the message frame as this game moves it.
TEST_F(JuniperGame, EveryMessageStandsInTheFrame) {
    // The message frame's place, 300 in from the right of 1440 and 10 above 800, as s1 is placed
    // in OpeningDrawing.
    const double x = 1440 - 300, y = 800 - 10;
    App().r->Script({6});
    auto g = plat::makeRef<Jeux::JeuJuniper>();
    App().currentjeu = g;
    EXPECT_EQ(messagePlacedNow(*g), (Placed{"A vous de jouer", x, y}));
    ASSERT_TRUE(play(*g, 6));
    EXPECT_EQ(messagePlacedNow(*g), (Placed{"Ordi a joué, à votre tour!", x, y}));
    ASSERT_TRUE(play(*g, 4));
    ASSERT_TRUE(play(*g, 5));
    EXPECT_EQ(messagePlacedNow(*g), (Placed{"Vous avez gagné", x, y}));

    // oldnmax is cleared so the scripted 6 is taken again for the second game.
    App().oldnmax = -1;
    App().r->Script({6});
    g = plat::makeRef<Jeux::JeuJuniper>();
    App().currentjeu = g;
    ASSERT_TRUE(play(*g, 2));
    ASSERT_TRUE(play(*g, 1));  // answered by the largest prime: nothing follows it
    EXPECT_EQ(messagePlacedNow(*g), (Placed{"Ordi a gagné !!", x, y}));
}

// Clearing Actuel between press and release makes the release report it in one message box.
TEST_F(JuniperGame, MissingPositionIsReported) {
    auto g = juniper(10);
    ASSERT_TRUE(g->MouseDown(std::lround(g->G1->Di(3)->center->x), std::lround(g->G1->Di(3)->center->y)));
    g->Actuel = nullptr;
    g->MouseUp(0, 0);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Actuel est nil");
}

// Whole games with random presses: every move of the computer is legal, and once the computer
// has moved to a position lost for the pupil, the computer wins.
TEST_F(JuniperGame, RandomGamesAgainstTheRules) {
    // For each of 60 seeds the pupil picks a random legal number, and state follows the game by
    // the rules. Each computer reply must be legal in that state. Once a reply leaves the pupil a
    // lost position, from the pupil's second move on, the computer must win.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        App().r = plat::makeRef<plat::Random>(seed);
        auto g = plat::makeRef<JeuJuniper>();
        App().currentjeu = g;
        Oracle oracle(g->Nmax);
        plat::Random pupil(seed * 7919);
        Jeu2 state{0, -1};
        bool computerSure = false;
        int pupilMoves = 0;
        while (!Jeux::finished) {
            auto legal = legalNumbers(state, g->Nmax);
            ASSERT_FALSE(legal.empty());
            const int64_t n = legal[static_cast<size_t>(pupil.InRange(0, static_cast<int64_t>(legal.size()) - 1))];
            ASSERT_TRUE(play(*g, n)) << n;
            ++pupilMoves;
            state = {state.played | (uint64_t{1} << n), n};
            // If the pupil's move leaves nothing legal the computer cannot reply, and state stays
            // at the position after the pupil's move.
            if (legalNumbers(state, g->Nmax).empty()) break;  // the computer has nothing left
            const int64_t reply = g->Prop;
            auto options = legalNumbers(state, g->Nmax);
            ASSERT_NE(std::find(options.begin(), options.end(), reply), options.end()) << reply;
            state = {state.played | (uint64_t{1} << reply), reply};
            // The position after the computer's first reply is not judged.
            if (pupilMoves > 1 && !oracle.wins(state)) computerSure = true;
        }
        const std::string result = messageNow(*g);
        EXPECT_TRUE(Jeux::finished);
        // The pupil has won exactly when the last state leaves nothing to play, something was
        // played, Jo is 1 and Suivant is nil; every other end is the computer's win.
        EXPECT_EQ(result, legalNumbers(state, g->Nmax).empty() && state.played && g->Jo == 1 &&
                                  g->Suivant.isNil() ? "Vous avez gagné" : "Ordi a gagné !!");
        if (computerSure) {
            EXPECT_EQ(result, "Ordi a gagné !!");
        }
    }
}

// "Le nombre interdit" play: presses on the lattice, refused numbers, the computer's reply, both endings.
#include <QImage>
#include <QPainter>

#include "platform/painter_graphics.h"
#include "tests/games/duel/interdit_fixture.h"

using namespace dueltest;
using Jeux::JeuInterdit;

namespace {

class WatchedInterdit : public Watched<JeuInterdit> {};

// The numbers whose node has this colour.
std::set<int64_t> coloured(const JeuInterdit& g, uint32_t c) {
    std::set<int64_t> out;
    const auto& t = *g.T;
    for (int64_t i = 0; i <= t.tdim(0); ++i)
        for (int64_t j = 0; j <= t.tdim(1); ++j)
            for (int64_t k = 0; k <= t.tdim(2); ++k)
                if (t.Noeuds->item(t.Noeuds->Di(i, j, k)->Rang)->fillColor == c) out.insert(t.CalculerDiviseur(i, j, k));
    return out;
}

}  // namespace

using InterditPlay = InterditTest;

TEST_F(InterditPlay, PressBesideTheNodes) {
    auto g = interdit(3, {12});
    EXPECT_FALSE(g->MouseDown(3, 3));
    EXPECT_FALSE(Jeux::finished);
    EXPECT_EQ(g->Jo, 0);
    EXPECT_EQ(g->Prop, -1);
    EXPECT_EQ(coloured(*g, 0xFFFFFF).size(), 6u);
}

TEST_F(InterditPlay, RefusedNumbers) {
    auto g = interdit(3, {12});
    ASSERT_TRUE(play(*g, 6));
    const int64_t reply = g->Prop;
    const auto position = g->Actuel;
    const auto yellow = coloured(*g, Jeux::Jaune), red = coloured(*g, Jeux::Rouge);
    for (int64_t d : std::vector<int64_t>{12, 6, 3, 2, 1, reply}) {
        SCOPED_TRACE(d);
        const size_t before = boxes.count();
        ASSERT_TRUE(play(*g, d));
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.boxes().back().text, "Votre essai n'est pas valable");
        EXPECT_EQ(g->Actuel.get(), position.get());
        EXPECT_EQ(coloured(*g, Jeux::Jaune), yellow);
        EXPECT_EQ(coloured(*g, Jeux::Rouge), red);
        EXPECT_EQ(g->Prop, d);
    }
}

TEST_F(InterditPlay, AMoveAndItsThreePaints) {
    App().niveau = 3;
    App().r->Script({12});
    auto g = plat::makeRef<WatchedInterdit>();
    App().currentjeu = g;
    EXPECT_EQ(messageNow(*g), "A vous de jouer");
    g->messages.clear();
    ASSERT_TRUE(play(*g, 3));  // a losing move: the computer answers with a position of value 0
    EXPECT_EQ(g->messages,
              (std::vector<std::string>{"A vous de jouer", "Ordi a joué, à votre tour!", "Ordi a joué, à votre tour!"}));
    EXPECT_EQ(coloured(*g, Jeux::Jaune), (std::set<int64_t>{3}));
    ASSERT_EQ(coloured(*g, Jeux::Rouge).size(), 1u);
    EXPECT_EQ(*coloured(*g, Jeux::Rouge).begin(), g->Prop);
    EXPECT_EQ(g->Actuel->GetGrundy(), 0);
    EXPECT_EQ(g->Jo, 1);
}

TEST_F(InterditPlay, OneIsLegalOnlyFirstAndKeepsItsColour) {
    auto g = interdit(3, {12});
    ASSERT_TRUE(play(*g, 1));
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_NE(divOf(g->Actuel), std::vector<int64_t>{1});  // the computer's number took 1 again
    EXPECT_EQ(coloured(*g, Jeux::Jaune), (std::set<int64_t>{1}));
    play(*g, 1);
    EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(InterditPlay, ComputersNodeOnTheLatticeAxes) {
    // For 18 the first axis is 3: a number is found at (exponent of 3, exponent of 2).
    auto g = interdit(3, {18});
    ASSERT_EQ(g->Inter->fact(0), 3);
    // Whatever the reply, its node is the one whose coordinates are its exponents.
    ASSERT_TRUE(play(*g, 1));
    const int64_t reply = g->Prop;
    int64_t e3 = 0, e2 = 0;
    for (int64_t r = reply; r % 3 == 0; r /= 3) ++e3;
    for (int64_t r = reply; r % 2 == 0; r /= 2) ++e2;
    EXPECT_EQ(g->T->Pos(0), e3);
    EXPECT_EQ(g->T->Pos(1), e2);
    EXPECT_EQ(coloured(*g, Jeux::Rouge), (std::set<int64_t>{reply}));
}

TEST_F(InterditPlay, PupilWinsWithBestPlay) {
    App().niveau = 3;
    App().r->Script({12});
    auto g = plat::makeRef<WatchedInterdit>();
    App().currentjeu = g;
    std::set<int64_t> pupils;
    for (int moves = 0; moves < 10 && g->Actuel->Accessibles.count() > 1; ++moves) {
        // The first successor of value 0 is the winning number.
        int64_t win = -1;
        auto here = plat::cast<Jeux::EtatJeuInterdit>(g->Actuel);
        for (const auto& s : here->Accessibles)
            if (win < 0 && s->GetGrundy() == 0) win = plat::cast<Jeux::EtatJeuInterdit>(s)->Complement(*here);
        ASSERT_GT(win, 0);
        pupils.insert(win);
        g->messages.clear();
        ASSERT_TRUE(play(*g, win));
    }
    EXPECT_EQ(g->messages, (std::vector<std::string>{"Vous avez gagné"}));
    EXPECT_EQ(g->Actuel->Accessibles.count(), 1);
    EXPECT_TRUE(g->Suivant.isNil());
    EXPECT_EQ(g->Jo, 1);
    EXPECT_TRUE(Jeux::finished);
    EXPECT_EQ(coloured(*g, Jeux::Jaune), pupils);
    EXPECT_EQ(boxes.count(), 0u);

    // Afterwards every number is refused and the result stays on the screen.
    for (int64_t d : {1, 2, 3, 4, 6, 12}) play(*g, d);
    EXPECT_EQ(boxes.count(), 6u);
    EXPECT_EQ(messageNow(*g), "Vous avez gagné");
}

TEST_F(InterditPlay, ComputerWinsAfterAMistake) {
    auto g = interdit(3, {12});
    ASSERT_TRUE(play(*g, 3));  // value 2: the computer can reach a position of value 0
    for (int moves = 0; moves < 10 && g->Actuel->Accessibles.count() > 1; ++moves) {
        int64_t any = -1;
        for (int64_t d : {1, 2, 3, 4, 6})
            if (any < 0 && g->Actuel->Valable(d)) any = d;
        ASSERT_GT(any, 0);
        ASSERT_TRUE(play(*g, any));
    }
    EXPECT_EQ(messageNow(*g), "Ordi a gagné !!");
    EXPECT_TRUE(Jeux::finished);
    EXPECT_EQ(coloured(*g, Jeux::Rouge).count(g->Prop), 1u);
    play(*g, 12);  // a press after the end names the pupil's turn, not the winner
    EXPECT_EQ(messageNow(*g), "Ordi a gagné !!");
}

// The turn and the result are all drawn at one place, in the message frame.
TEST_F(InterditPlay, EveryMessageStandsInTheFrame) {
    const int64_t N = 12;
    InterditOracle oracle(N);
    // 3, which the computer wins from, then the first legal move each time; then winning moves.
    for (bool best : {false, true}) {
        SCOPED_TRACE(best);
        auto g = interdit(3, {N});
        const double x = 1440 - 320, y = 800;
        EXPECT_EQ(messagePlacedNow(*g), (Placed{"A vous de jouer", x, y}));
        auto with = [](std::set<int64_t> taken, int64_t d) {
            for (int64_t e = 1; e <= d; ++e)
                if (d % e == 0) taken.insert(e);
            return taken;
        };
        std::set<int64_t> taken;
        for (int moves = 0; moves < 10 && g->Actuel->Accessibles.count() > 1; ++moves) {
            int64_t chosen = !best && taken.empty() ? 3 : -1;
            for (int64_t d = 1; d < N && chosen < 0; ++d)
                if (N % d == 0 && !taken.count(d) && (!best || !oracle.wins(with(taken, d)))) chosen = d;
            ASSERT_TRUE(play(*g, chosen));
            taken = with(taken, chosen);
            if (g->Actuel->Accessibles.count() == 1) break;
            EXPECT_EQ(messagePlacedNow(*g), (Placed{"Ordi a joué, à votre tour!", x, y}));
            taken = with(taken, g->Prop);
        }
        EXPECT_EQ(messagePlacedNow(*g), (Placed{best ? "Vous avez gagné" : "Ordi a gagné !!", x, y}));
    }
}

TEST_F(InterditPlay, MissingPositionIsReported) {
    auto g = interdit(3, {12});
    const auto c = nodeOf(*g, 2);
    ASSERT_TRUE(g->MouseDown(std::lround(c->x), std::lround(c->y)));
    g->Actuel = nullptr;
    g->MouseUp(0, 0);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Actuel est nil");
}

// Whole games with random presses at every level: every computer's number is legal and shown in
// red on its own node, and once the computer has left the pupil a lost position, it wins.
TEST_F(InterditPlay, RandomGamesAgainstTheRules) {
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        App().r = plat::makeRef<plat::Random>(seed);
        App().niveau = 3 + static_cast<int64_t>(seed % 3);
        auto g = plat::makeRef<JeuInterdit>();
        App().currentjeu = g;
        const int64_t N = g->Cible;
        InterditOracle oracle(N);
        plat::Random pupil(seed * 104729);
        std::set<int64_t> taken;
        auto take = [&](int64_t d) {
            for (int64_t e = 1; e <= d; ++e)
                if (d % e == 0) taken.insert(e);
        };
        bool computerSure = false;
        std::set<int64_t> reds;
        while (true) {
            std::vector<int64_t> legal;
            for (int64_t d = 1; d < N; ++d)
                if (N % d == 0 && !taken.count(d)) legal.push_back(d);
            if (legal.empty()) break;
            const int64_t d = legal[static_cast<size_t>(pupil.InRange(0, static_cast<int64_t>(legal.size()) - 1))];
            ASSERT_TRUE(play(*g, d));
            take(d);
            bool left = false;
            for (int64_t e = 1; e < N; ++e) left = left || (N % e == 0 && !taken.count(e));
            if (!left) break;  // the computer has only N
            const int64_t reply = g->Prop;
            ASSERT_TRUE(N % reply == 0 && reply != N && !taken.count(reply)) << reply;
            take(reply);
            reds.insert(reply);
            EXPECT_EQ(coloured(*g, Jeux::Rouge), reds);
            if (!oracle.wins(taken)) computerSure = true;
        }
        const std::string result = messageNow(*g);
        EXPECT_TRUE(result == "Vous avez gagné" || result == "Ordi a gagné !!");
        if (computerSure) {
            EXPECT_EQ(result, "Ordi a gagné !!");
        }
        EXPECT_EQ(boxes.count(), 0u);
    }
}

TEST_F(InterditPlay, DrawnOnce) {
    App().wnd->repet = 0;
    auto g = interdit(4, {30});
    play(*g, 3);
    QImage img(1440, 900, QImage::Format_RGB32);
    img.fill(WorkWindow::PlayAreaGreen);
    {
        QPainter p(&img);
        plat::PainterGraphics pg(p, 1440, 900);
        g->paint(pg);
    }
    img.save("/tmp/duel_interdit.png");
    plat::RecordingGraphics rec(1440, 900);
    g->paint(rec);
    for (const auto& d : rec.drawnShapes())
        if (d.shape == g->s3.get()) {
            EXPECT_EQ(std::pair(d.x, d.y), std::pair(1440.0 - 320, 800.0));
        }
    EXPECT_EQ(messageOf(rec), "Ordi a joué, à votre tour!");
}

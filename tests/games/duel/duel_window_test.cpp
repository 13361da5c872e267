// The games against the computer played with the mouse on the game window, to their end.
#include <QTest>

#include "platform/exceptions.h"
#include "platform/guard.h"
#include "tests/games/duel/interdit_fixture.h"
#include "tests/games/duel/juniper_fixture.h"

using namespace dueltest;
using Jeux::JeuInterdit;
using Jeux::JeuJuniper;

namespace {

// A press and a release on the window's drawing surface, where the pupil clicks.
void click(const Shapes::PointRef& c) {
    // Rounds the point to the nearest pixel and sends a press and then a release there on the
    // drawing surface.
    const QPoint p(static_cast<int>(std::lround(c->x)), static_cast<int>(std::lround(c->y)));
    QWidget* s = App().wnd->surface();
    QTest::mousePress(s, Qt::LeftButton, {}, p);
    QTest::mouseRelease(s, Qt::LeftButton, {}, p);
}

// Whatever a test plays, a game's end is found without raising any error kind.
class DuelWindow : public InterditTest {
protected:
    // The counts are taken after the base set-up, so TearDown sees only the errors made or left
    // unhandled while the test ran.
    void SetUp() override {
        InterditTest::SetUp();
        made_ = plat::RuntimeException::made();
        unhandled_ = plat::unhandledCount();
    }
    void TearDown() override {
        EXPECT_EQ(plat::RuntimeException::made(), made_) << "an error was raised during play";
        EXPECT_EQ(plat::unhandledCount(), unhandled_);
        InterditTest::TearDown();
    }

    // The draws are scripted before the game is made, so any draw made while it is built comes
    // from them. Messages recorded before the first move are cleared.
    template <class G>
    plat::Ref<Watched<G>> watched(std::deque<double> draws) {
        App().r->Script(std::move(draws));
        auto g = plat::makeRef<Watched<G>>();
        App().currentjeu = g;
        g->messages.clear();
        return g;
    }

    // Number n is disk Di(n - 1); a divisor d is clicked at the point nodeOf gives for it.
    static void clickNumber(JeuJuniper& g, int64_t n) { click(g.G1->Di(n - 1)->center); }
    static void clickNumber(JeuInterdit& g, int64_t d) { click(nodeOf(g, d)); }

    int64_t made_ = 0;
    int unhandled_ = 0;
};

}  // namespace

// With the draw 6 the pupil plays 6, 4 and then 5, and the computer answers as the comments say.
// After the winning 5, a single repaint shows the pupil's win.
TEST_F(DuelWindow, JuniperPupilWins) {
    App().oldnmax = -1;
    auto g = watched<JeuJuniper>({6});
    clickNumber(*g, 6);  // answered by 2
    clickNumber(*g, 4);  // answered by 1, the only number left
    ASSERT_EQ(g->Prop, 1);
    g->messages.clear();
    clickNumber(*g, 5);  // nothing links to 5
    EXPECT_EQ(g->messages, (std::vector<std::string>{"Vous avez gagné"}));
    EXPECT_EQ(g->Jo, 1);
    EXPECT_EQ(g->Prop, 5);
    EXPECT_TRUE(g->Suivant.isNil());
    EXPECT_EQ(plat::cast<Jeux::EtatJeuJuniper>(g->Actuel)->Last, 5);
    EXPECT_TRUE(Jeux::finished);
    // The winning 5 is disk 4; it is filled yellow and DRes shows it.
    EXPECT_EQ(g->G1->Di(4)->fillColor, Jeux::Jaune);
    EXPECT_EQ(g->DRes->stm->text, "5");

    // Every later press is refused, silently, and the result stays.
    for (int64_t n = 1; n <= 6; ++n) clickNumber(*g, n);
    // Juniper refuses presses after the end without showing any box.
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_EQ(messageNow(*g), "Vous avez gagné");
}

// The second click brings three repaints in turn: the pupil's turn message, the computer's move
// and then its win. The computer's 7, disk 6, is filled red.
TEST_F(DuelWindow, JuniperComputerWins) {
    App().oldnmax = -1;
    auto g = watched<JeuJuniper>({9});
    clickNumber(*g, 2);  // answered by 4
    g->messages.clear();
    clickNumber(*g, 1);  // answered by 7, after which nothing can be played
    EXPECT_EQ(g->messages, (std::vector<std::string>{"A vous de jouer", "Ordi a joué, à votre tour!", "Ordi a gagné !!"}));
    EXPECT_EQ(g->Prop, 7);
    EXPECT_EQ(g->G1->Di(6)->fillColor, Jeux::Rouge);
    EXPECT_TRUE(Jeux::finished);
    for (int64_t n = 1; n <= 9; ++n) clickNumber(*g, n);
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_EQ(messageNow(*g), "Ordi a gagné !!");
}

TEST_F(DuelWindow, InterditPupilWins) {
    App().niveau = 3;
    auto g = watched<JeuInterdit>({12});
    InterditOracle oracle(12);
    std::set<int64_t> taken;
    // Adds every divisor of d, d included, to a copy of t. taken changes only where the result is
    // assigned to it, so candidates can be tried freely.
    auto take = [&](std::set<int64_t> t, int64_t d) {
        for (int64_t e = 1; e <= d; ++e)
            if (d % e == 0) t.insert(e);
        return t;
    };
    int64_t last = -1;
    // Each round picks the first number among 1, 2, 3, 4 and 6 that is not yet taken and whose
    // resulting set oracle.wins rejects. If the game goes on, the computer's reply, Prop, is added
    // as well. Ten rounds are the cap.
    for (int moves = 0; moves < 10 && g->Actuel->Accessibles.count() > 1; ++moves) {
        // The pupil takes a number that leaves the computer a lost position.
        last = -1;
        for (int64_t d : {1, 2, 3, 4, 6})
            if (last < 0 && !taken.count(d) && !oracle.wins(take(taken, d))) last = d;
        ASSERT_GT(last, 0);
        g->messages.clear();
        clickNumber(*g, last);
        taken = take(taken, last);
        if (g->Actuel->Accessibles.count() > 1) taken = take(taken, g->Prop);
    }
    EXPECT_EQ(g->messages, (std::vector<std::string>{"Vous avez gagné"}));
    // The game runs while more than one Accessibles entry remains, so a count of one is its end.
    EXPECT_EQ(g->Actuel->Accessibles.count(), 1);
    EXPECT_TRUE(g->Suivant.isNil());
    EXPECT_EQ(g->Jo, 1);
    EXPECT_EQ(g->Prop, last);
    EXPECT_TRUE(Jeux::finished);
    EXPECT_EQ(boxes.count(), 0u);

    // Afterwards every number is refused with its message, and the result stays.
    for (int64_t d : {1, 2, 3, 4, 6, 12}) clickNumber(*g, d);
    // Here each of the six late clicks brings its own box.
    EXPECT_EQ(boxes.count(), 6u);
    for (const auto& b : boxes.boxes()) EXPECT_EQ(b.text, "Votre essai n'est pas valable");
    EXPECT_EQ(messageNow(*g), "Vous avez gagné");
}

TEST_F(DuelWindow, InterditComputerWins) {
    App().niveau = 3;
    auto g = watched<JeuInterdit>({12});
    clickNumber(*g, 3);  // a losing number
    // After the losing 3, the pupil takes the first number Valable accepts until the game ends;
    // only the last message is checked.
    for (int moves = 0; moves < 10 && g->Actuel->Accessibles.count() > 1; ++moves) {
        int64_t any = -1;
        for (int64_t d : {1, 2, 3, 4, 6})
            if (any < 0 && g->Actuel->Valable(d)) any = d;
        ASSERT_GT(any, 0);
        g->messages.clear();
        clickNumber(*g, any);
    }
    EXPECT_EQ(g->messages.back(), "Ordi a gagné !!");
    EXPECT_EQ(g->Jo, 1);
    EXPECT_TRUE(Jeux::finished);
    EXPECT_EQ(boxes.count(), 0u);
}

// Random games to their end, by both sides' rules: each ends with its result and nothing raised.
TEST_F(DuelWindow, RandomGamesEndQuietly) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The pupil's choices come from their own generator, seeded with seed * 31, so they take
        // none of the game's draws from App().r.
        plat::Random pupil(seed * 31);
        App().r = plat::makeRef<plat::Random>(seed);
        App().oldnmax = -1;
        auto j = plat::makeRef<JeuJuniper>();
        App().currentjeu = j;
        for (int moves = 0; moves < 30 && !Jeux::finished; ++moves) {
            std::vector<int64_t> legal;
            // The legal numbers are those from 1 to Nmax that Valable accepts; one is picked by a
            // random index.
            for (int64_t n = 1; n <= j->Nmax; ++n)
                if (j->Actuel->Valable(n)) legal.push_back(n);
            ASSERT_FALSE(legal.empty());
            clickNumber(*j, legal[static_cast<size_t>(pupil.InRange(0, static_cast<int64_t>(legal.size()) - 1))]);
        }
        EXPECT_TRUE(Jeux::finished);
        EXPECT_TRUE(messageNow(*j) == "Vous avez gagné" || messageNow(*j) == "Ordi a gagné !!");

        // The level runs through 3, 4 and 5 across the seeds.
        App().niveau = 3 + static_cast<int64_t>(seed % 3);
        auto i = plat::makeRef<JeuInterdit>();
        App().currentjeu = i;
        const int64_t N = i->Cible;
        for (int moves = 0; moves < 40 && i->Actuel->Accessibles.count() > 1; ++moves) {
            std::vector<int64_t> legal;
            // The candidates are the divisors of Cible below Cible itself that Valable still
            // accepts.
            for (int64_t d = 1; d < N; ++d)
                if (N % d == 0 && i->Actuel->Valable(d)) legal.push_back(d);
            ASSERT_FALSE(legal.empty());
            clickNumber(*i, legal[static_cast<size_t>(pupil.InRange(0, static_cast<int64_t>(legal.size()) - 1))]);
        }
        EXPECT_TRUE(Jeux::finished);
        EXPECT_TRUE(messageNow(*i) == "Vous avez gagné" || messageNow(*i) == "Ordi a gagné !!");
    }
    // Only legal numbers are clicked, so neither game shows any box.
    EXPECT_EQ(boxes.count(), 0u);
}

// "Le jeu de Juniper Green": the computer's replies judged by an exhaustive search of the game.
#include <sstream>

#include "tests/games/duel/juniper_fixture.h"

using namespace dueltest;
using Jeux::JeuJuniper;

namespace {

Jeu2 after(const Jeu2& s, int64_t n) { return {s.played | (uint64_t{1} << n), n}; }

std::string movesText(int64_t nmax, const std::vector<int64_t>& moves) {
    std::ostringstream o;
    o << "Nmax " << nmax << ":";
    for (int64_t m : moves) o << " " << m;
    return o.str();
}

// One game: the moves of both sides in order, and where the computer played 1.
struct Played {
    std::vector<int64_t> moves;
    int64_t computersOne = -1;  // index in moves; -1 when the computer never played 1
    int64_t repliesJudged = 0;  // replies made from a position the search says the computer wins
};

class JuniperReplies : public JuniperTest {
protected:
    void SetUp() override {
        JuniperTest::SetUp();
        // Without paints thousands of games stay quick; the rules below tell when a game ends.
        App().wnd->hide();
    }

    // A new game of that Nmax. The pupil plays the pupil's numbers of `opening` (its even places;
    // the computer must answer with its odd places), then numbers drawn by `pupil`. Every reply but
    // the first, which looks one move ahead only, must keep a won position won.
    void playGame(int64_t nmax, const std::vector<int64_t>& opening, plat::Random& pupil, Oracle& oracle,
                  Played& out) {
        App().oldnmax = -1;
        App().r->Script({static_cast<double>(nmax)});
        auto g = plat::makeRef<JeuJuniper>();
        App().currentjeu = g;
        Jeu2 s{0, -1};
        while (true) {
            const auto legal = legalNumbers(s, nmax);
            if (legal.empty()) return;  // the pupil has lost
            const size_t k = out.moves.size();
            const int64_t n = k < opening.size()
                                  ? opening[k]
                                  : legal[static_cast<size_t>(pupil.InRange(0, static_cast<int64_t>(legal.size()) - 1))];
            ASSERT_TRUE(play(*g, n)) << movesText(nmax, out.moves) << " then " << n;
            out.moves.push_back(n);
            s = after(s, n);
            const auto options = legalNumbers(s, nmax);
            if (options.empty()) return;  // the computer has lost
            const int64_t reply = g->Prop;
            ASSERT_NE(std::find(options.begin(), options.end(), reply), options.end()) << movesText(nmax, out.moves) << " then " << reply;
            if (k + 1 < opening.size()) {
                ASSERT_EQ(reply, opening[k + 1]) << movesText(nmax, out.moves);
            }
            const bool won = oracle.wins(s);
            out.moves.push_back(reply);
            s = after(s, reply);
            if (reply == 1) out.computersOne = static_cast<int64_t>(out.moves.size()) - 1;
            if (k > 0 && won) {
                ++out.repliesJudged;
                ASSERT_FALSE(oracle.wins(s)) << "a won position thrown away: " << movesText(nmax, out.moves);
            }
        }
    }
};

}  // namespace

// Random pupils for every Nmax; whenever the computer plays 1, the game is played again with each
// legal answer to it in turn (the answer leaves the position graph), then at random.
TEST_F(JuniperReplies, TheComputerNeverThrowsAWonPositionAway) {
    constexpr int kRandomGames = 120;
    int64_t answersToOne = 0;
    for (int64_t nmax = 5; nmax <= 20; ++nmax) {
        SCOPED_TRACE(nmax);
        Oracle oracle(nmax);
        plat::Random pupil(static_cast<uint64_t>(nmax) * 7919u);
        int64_t games = 0, judged = 0;
        for (int i = 0; i < kRandomGames; ++i) {
            Played game;
            ASSERT_NO_FATAL_FAILURE(playGame(nmax, {}, pupil, oracle, game));
            ++games;
            judged += game.repliesJudged;
            if (game.computersOne < 0) continue;
            const std::vector<int64_t> opening(game.moves.begin(), game.moves.begin() + game.computersOne + 1);
            Jeu2 s{0, -1};
            for (int64_t m : opening) s = after(s, m);
            for (int64_t answer : legalNumbers(s, nmax)) {
                auto line = opening;
                line.push_back(answer);
                Played branch;
                ASSERT_NO_FATAL_FAILURE(playGame(nmax, line, pupil, oracle, branch));
                ++games;
                ++answersToOne;
                judged += branch.repliesJudged;
            }
        }
        EXPECT_GE(games, kRandomGames);
        EXPECT_GT(judged, 0);
    }
    EXPECT_GT(answersToOne, 500);
}

// Lines in which the pupil answers the computer's 1 with a number that leaves the position graph:
// the computer's next reply is the one that wins.
TEST_F(JuniperReplies, TheAnswerToTheComputersOneIsMetWithTheWinningNumber) {
    struct Line {
        int64_t nmax;
        std::vector<int64_t> moves;  // pupil, computer, pupil, ...
    };
    const Line lines[] = {
        {12, {2, 4, 8, 1, 3, 9}},
        {12, {2, 4, 8, 1, 12, 6}},
        {12, {4, 2, 8, 1, 3, 9}},
        {16, {14, 2, 6, 3, 9, 1, 4, 12}},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(movesText(l.nmax, l.moves));
        Oracle oracle(l.nmax);
        plat::Random pupil(5u);
        Played game;
        // The pupil plays on at random once the line is through: the computer then wins.
        ASSERT_NO_FATAL_FAILURE(playGame(l.nmax, l.moves, pupil, oracle, game));
        ASSERT_GE(game.moves.size(), l.moves.size());
        EXPECT_EQ(game.moves.size() % 2, 0u) << "the pupil made the last move";
    }
}

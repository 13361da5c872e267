// Shared set-up for "Le jeu de Juniper Green": a game of a chosen Nmax, presses on its discs, an oracle.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "games/duel/jeu_juniper.h"
#include "tests/games/duel/duel_fixture.h"

namespace dueltest {

// The state of a game as the rules see it: the numbers played (bit n) and the last one.
struct Jeu2 {
    uint64_t played;
    int64_t last;
    bool operator<(const Jeu2& o) const { return std::pair(played, last) < std::pair(o.played, o.last); }
};

// The game's rules written again from scratch: the numbers the side to move may take.
inline std::vector<int64_t> legalNumbers(const Jeu2& s, int64_t nmax) {
    std::vector<int64_t> out;
    for (int64_t a = 1; a <= nmax; ++a) {
        const bool free = !((s.played >> a) & 1u);
        if (s.last == -1 ? a % 2 == 0 : free && (a % s.last == 0 || s.last % a == 0)) out.push_back(a);
    }
    return out;
}

inline int64_t largestPrime(int64_t nmax) {
    for (int64_t p = nmax;; --p) {
        bool prime = p > 1;
        for (int64_t d = 2; d * d <= p; ++d) prime = prime && p % d != 0;
        if (prime) return p;
    }
}

// Whether the side to move wins with best play, by exhaustive search. After 1 the largest prime
// wins at once, so only that reply is searched.
class Oracle {
public:
    explicit Oracle(int64_t nmax) : nmax_(nmax) {}
    bool wins(const Jeu2& s) {
        if (auto it = memo_.find(s); it != memo_.end()) return it->second;
        bool w = false;
        if (s.last == 1 && !((s.played >> largestPrime(nmax_)) & 1u)) {
            w = true;
        } else {
            for (int64_t a : legalNumbers(s, nmax_))
                if (!wins({s.played | (uint64_t{1} << a), a})) w = true;
        }
        memo_[s] = w;
        return w;
    }

private:
    int64_t nmax_;
    std::map<Jeu2, bool> memo_;
};

inline Jeu2 stateOf(const Jeux::EtatJeuJuniper& e) { return {e.Nombres.bits(), e.Last}; }

class JuniperTest : public DuelTest {
protected:
    plat::Ref<Jeux::JeuJuniper> juniper(int64_t nmax) { return start<Jeux::JeuJuniper>({static_cast<double>(nmax)}); }

    // A press on the centre of the disc of n and its release there; whether the press was taken.
    static bool play(Jeux::JeuJuniper& g, int64_t n) {
        const auto& c = g.G1->Di(n - 1)->center;
        const auto x = static_cast<int64_t>(std::lround(c->x)), y = static_cast<int64_t>(std::lround(c->y));
        if (!g.MouseDown(x, y)) return false;
        g.MouseUp(x, y);
        return true;
    }

    static std::set<int64_t> whiteNumbers(Jeux::JeuJuniper& g) {
        plat::RecordingGraphics rec;
        g.paint(rec);
        std::set<int64_t> out;
        for (int64_t n = 1; n <= g.Nmax; ++n)
            if (g.G1->Di(n - 1)->fillColor == 0xFFFFFF) out.insert(n);
        return out;
    }
};

}  // namespace dueltest

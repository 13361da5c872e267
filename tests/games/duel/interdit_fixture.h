// Shared set-up for "Le nombre interdit": games on a chosen N, presses on its nodes, an oracle.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "games/duel/jeu_interdit.h"
#include "tests/games/duel/duel_fixture.h"

namespace dueltest {

inline plat::Ref<Arith::Naturel> factorised(int64_t v) {
    auto n = plat::makeRef<Arith::Naturel>(v);
    n->Decomposer();
    return n;
}

// The divisors of a position's Div, written again from the rules.
inline std::set<int64_t> takenBy(const std::vector<int64_t>& div, int64_t n) {
    std::set<int64_t> out;
    for (int64_t d = 1; d <= n; ++d)
        for (int64_t e : div)
            if (e % d == 0) out.insert(d);
    return out;
}

// Whether the side to move wins, by exhaustive search over the sets of numbers taken; taking N
// loses at once, so it is never a winning move.
class InterditOracle {
public:
    explicit InterditOracle(int64_t n) : n_(n) {}
    bool wins(const std::set<int64_t>& taken) {
        if (auto it = memo_.find(taken); it != memo_.end()) return it->second;
        bool w = false;
        for (int64_t d = 1; d < n_ && !w; ++d) {
            if (n_ % d != 0 || taken.count(d)) continue;
            auto next = taken;
            for (int64_t e = 1; e <= d; ++e)
                if (d % e == 0) next.insert(e);
            if (!wins(next)) w = true;
        }
        memo_[taken] = w;
        return w;
    }

private:
    int64_t n_;
    std::map<std::set<int64_t>, bool> memo_;
};

inline std::vector<int64_t> divOf(const Jeux::EtatRef& e) {
    const auto& d = plat::cast<Jeux::EtatJeuInterdit>(e)->Div;
    return {d.begin(), d.end()};
}

class InterditTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        App().NomJeu = "JeuInterdit";
        Menus::CreateNivItem("JeuInterdit", 0);  // the game choice builds the level menu first
    }
    // The level item that carries the check mark; -1 for none.
    static int64_t checkedLevel() {
        const plat::Ref<plat::MenuItem>* items[] = {&Menus::Niv1, &Menus::Niv2, &Menus::Niv3};
        for (int64_t i = 0; i < 3; ++i)
            if ((*items[i])->checked()) return i;
        return -1;
    }

    // A game at that level whose first draws are these numbers.
    plat::Ref<Jeux::JeuInterdit> interdit(int64_t level, std::deque<double> draws) {
        App().niveau = level;
        return start<Jeux::JeuInterdit>(std::move(draws));
    }

    static Shapes::PointRef nodeOf(const Jeux::JeuInterdit& g, int64_t d) {
        const auto& t = *g.T;
        for (int64_t i = 0; i <= t.tdim(0); ++i)
            for (int64_t j = 0; j <= t.tdim(1); ++j)
                for (int64_t k = 0; k <= t.tdim(2); ++k)
                    if (t.CalculerDiviseur(i, j, k) == d) return t.Noeuds->Bu(i, j, k);
        return nullptr;
    }
    // The fill of the shape standing for the node of d.
    static uint32_t colourOf(const Jeux::JeuInterdit& g, int64_t d) {
        const auto& t = *g.T;
        for (int64_t i = 0; i <= t.tdim(0); ++i)
            for (int64_t j = 0; j <= t.tdim(1); ++j)
                for (int64_t k = 0; k <= t.tdim(2); ++k)
                    if (t.CalculerDiviseur(i, j, k) == d) return t.Noeuds->item(t.Noeuds->Di(i, j, k)->Rang)->fillColor;
        return 0;
    }
    // A press on the node of d and its release there; whether the press found a node.
    static bool play(Jeux::JeuInterdit& g, int64_t d) {
        const auto c = nodeOf(g, d);
        const auto x = static_cast<int64_t>(std::lround(c->x)), y = static_cast<int64_t>(std::lround(c->y));
        if (!g.MouseDown(x, y)) return false;
        g.MouseUp(x, y);
        return true;
    }
};

}  // namespace dueltest

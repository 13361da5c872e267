// Juniper Green positions: legal numbers, listings and presets, equality, values and the position graph.
#include "tests/games/duel/juniper_fixture.h"

using namespace dueltest;
using Jeux::EtatJeuJuniper;
using Jeux::EtatJuniperRef;

namespace {

std::vector<int64_t> lastsOf(const EtatJeuJuniper& e) {
    std::vector<int64_t> out;
    for (const auto& s : e.Accessibles) out.push_back(plat::cast<EtatJeuJuniper>(s)->Last);
    return out;
}

// The position after playing these numbers in order from the first position of g.
EtatJuniperRef after(Jeux::JeuJuniper& g, const std::vector<int64_t>& numbers) {
    auto e = plat::makeRef<EtatJeuJuniper>(&g, g.Nmax);
    for (int64_t n : numbers) e = e->CreerEtatAccessible(n);
    return e;
}

}  // namespace

using JuniperPositions = JuniperTest;

TEST_F(JuniperPositions, FirstMoveMustBeEven) {
    auto g = juniper(5);
    auto& first = *plat::cast<EtatJeuJuniper>(g->Actuel);
    EXPECT_EQ(lastsOf(first), (std::vector<int64_t>{2, 4}));
    for (int64_t a = 0; a <= 5; ++a) EXPECT_EQ(first.Valable(a), a != 0 && a % 2 == 0) << a;
    EXPECT_FALSE(first.Valable(-1));
}

TEST_F(JuniperPositions, ListingsInOrder) {
    auto g = juniper(20);
    struct Case {
        std::vector<int64_t> played;
        std::vector<int64_t> listed;
    };
    const Case cases[] = {
        {{6}, {1, 2, 3, 12, 18}},
        {{4}, {1, 2, 8, 12, 16, 20}},
        {{4, 8, 16, 2}, {1, 6, 10, 12, 14, 18, 20}},
        {{6, 1}, {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {{14, 7}, {1}},
        {{10, 5, 15, 3, 9, 18, 6, 12, 4, 20}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.played));
        auto e = after(*g, c.played);
        e->ListerAccessibles();
        EXPECT_EQ(lastsOf(*e), c.listed);
        e->ListerAccessibles();  // again: nothing new
        EXPECT_EQ(lastsOf(*e), c.listed);
        for (int64_t a = 1; a <= 20; ++a) {
            const bool listed = std::find(c.listed.begin(), c.listed.end(), a) != c.listed.end();
            EXPECT_EQ(e->Valable(a), listed) << a;
        }
    }
}

TEST_F(JuniperPositions, AfterOneTheLimitedListingKeepsTheLargestPrime) {
    auto g = juniper(20);
    auto parent = after(*g, {2});
    parent->ListerAccessibles();
    auto one = parent->Update(1);
    ASSERT_FALSE(one.isNil());
    EXPECT_EQ(one->Grun, 1);
    one->LimiterAccessibles();
    EXPECT_EQ(lastsOf(*one), (std::vector<int64_t>{19}));
    EXPECT_EQ(one->GetGrundy(), 1);
    one->ListerAccessibles();  // the full listing adds the rest after it
    EXPECT_EQ(lastsOf(*one).size(), 18u);
    EXPECT_EQ(lastsOf(*one).front(), 19);
}

TEST_F(JuniperPositions, PresetsOfPrimes) {
    auto g = juniper(20);
    struct Case {
        std::vector<int64_t> parent;
        int64_t number;
        int64_t preset;
    };
    const Case cases[] = {
        {{2, 1}, 13, 0},                                  // 26 is above 20
        {{2, 1}, 7, -1},                                  // 14 free
        {{14, 1}, 7, 0},                                  // 14 played
        {{4, 1}, 2, -1},                                  // even numbers left
        {{4, 8, 16, 12, 6, 18, 10, 20, 14, 1}, 2, 0},     // every even number played
        {{4}, 1, 1},
        {{4}, 8, -1},                                     // not a prime
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.parent));
        auto p = after(*g, c.parent);
        p->AddToAccessibles(p->CreerEtatAccessible(c.number));
        EXPECT_EQ(plat::cast<EtatJeuJuniper>(p->Accessibles(0))->Grun, c.preset);
    }
}

TEST_F(JuniperPositions, ValuesOfAPartlyListedPosition) {
    auto g = juniper(20);
    auto e = after(*g, {2});
    e->ListerAccessibles();
    EXPECT_EQ(lastsOf(*e), (std::vector<int64_t>{1, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(e->GetGrundy(), 2);  // 1 carries 1, the others are not listed and worth 0
    EXPECT_EQ(plat::cast<EtatJeuJuniper>(e->GetGrundyNul())->Last, 4);
    EXPECT_EQ(plat::cast<EtatJeuJuniper>(e->GetGrundyMax())->Last, 1);

    auto four = after(*g, {4});
    four->ListerAccessibles();
    four->Accessibles.remove(0);  // without 1 every successor is worth 0
    EXPECT_TRUE(four->GetGrundyMax().isNil());
    EXPECT_EQ(plat::cast<EtatJeuJuniper>(four->GetGrundyNul())->Last, 2);

    auto lone = after(*g, {14, 7, 1, 19});
    EXPECT_EQ(lone->GetGrundy(), 0);  // nothing listed
    EXPECT_TRUE(lone->GetGrundyMax().isNil());
    EXPECT_TRUE(lone->GetGrundyNul().isNil());
    EXPECT_TRUE(lone->Update(3).isNil());
}

// A value holds for the request that worked it out only: once a successor's own successors are
// listed, the next request sees them.
TEST_F(JuniperPositions, EachRequestWorksTheValueOutAgain) {
    auto g = juniper(20);
    auto e = after(*g, {2});
    e->ListerAccessibles();
    ASSERT_EQ(e->GetGrundy(), 2);
    auto four = e->Update(4);
    four->ListerAccessibles();  // 1 (worth 1), 8, 12, 16, 20: worth 2 now
    EXPECT_EQ(four->GetGrundy(), 2);
    EXPECT_EQ(e->GetGrundy(), 3);
}

TEST_F(JuniperPositions, EqualityIgnoresTheOrderOfPlay) {
    auto g = juniper(20);
    EXPECT_TRUE(after(*g, {4, 2, 6, 12})->Equal(*after(*g, {6, 2, 4, 12})));
    EXPECT_FALSE(after(*g, {4, 2, 6, 12})->Equal(*after(*g, {4, 12, 6, 2})));
    EXPECT_FALSE(after(*g, {4, 2})->Equal(*after(*g, {8, 2})));
}

// The graph built from a position, against the rules searched exhaustively: every value the
// computer reads there tells the winning side.
TEST_F(JuniperPositions, GraphValuesMatchAnExhaustiveSearch) {
    for (int64_t nmax = 5; nmax <= 20; ++nmax) {
        SCOPED_TRACE(nmax);
        App().oldnmax = -1;
        auto g = juniper(nmax);
        const int64_t first = nmax >= 6 ? 6 : 4;
        const int64_t reply = 2;
        auto e0 = after(*g, {first, reply});
        g->CreerEtats(e0);
        ASSERT_EQ(g->Etats(0).get(), e0.get());

        Oracle oracle(nmax);
        std::set<Jeu2> seen, reachable{stateOf(*e0)};
        std::vector<Jeu2> todo{stateOf(*e0)};
        while (!todo.empty()) {
            Jeu2 s = todo.back();
            todo.pop_back();
            std::vector<int64_t> next = s.last == 1 ? std::vector<int64_t>{largestPrime(nmax)} : legalNumbers(s, nmax);
            for (int64_t a : next) {
                Jeu2 t{s.played | (uint64_t{1} << a), a};
                if (reachable.insert(t).second) todo.push_back(t);
            }
        }
        EXPECT_EQ(static_cast<size_t>(g->Etats.count()), reachable.size());
        for (const auto& r : g->Etats) {
            auto e = plat::cast<EtatJeuJuniper>(r);
            EXPECT_TRUE(seen.insert(stateOf(*e)).second) << "twice in the graph";
            EXPECT_EQ(e->GetGrundy() != 0, oracle.wins(stateOf(*e)));
            for (const auto& s : e->Accessibles) EXPECT_GE(g->Etats.indexOf(s), 0);
        }
    }
}

namespace {

// The build as a position list compared one by one, kept here as the reference.
void buildByComparing(Jeux::JeuJuniper& g, const EtatJuniperRef& e0) {
    g.Etats.append(e0);
    for (int64_t i = 0; i < g.Etats.count(); ++i) {
        auto P = plat::cast<EtatJeuJuniper>(g.Etats(i));
        P->LimiterAccessibles();
        for (int64_t j = 0; j < P->Accessibles.count(); ++j) {
            auto S = plat::cast<EtatJeuJuniper>(P->Accessibles(j));
            int64_t known = -1;
            for (int64_t k = 0; k < g.Etats.count() && known < 0; ++k)
                if (plat::cast<EtatJeuJuniper>(g.Etats(k))->Equal(*S)) known = k;
            if (known >= 0)
                P->Accessibles(j) = g.Etats(known);
            else
                g.Etats.append(S);
        }
    }
}

// Etats as (numbers played, last, preset, successor indices).
std::vector<std::tuple<uint64_t, int64_t, int64_t, std::vector<int64_t>>> shapeOf(const Jeux::JeuJuniper& g) {
    std::vector<std::tuple<uint64_t, int64_t, int64_t, std::vector<int64_t>>> out;
    for (const auto& r : g.Etats) {
        auto e = plat::cast<EtatJeuJuniper>(r);
        std::vector<int64_t> links;
        for (const auto& s : e->Accessibles) links.push_back(g.Etats.indexOf(s));
        out.emplace_back(e->Nombres.bits(), e->Last, e->Grun, links);
    }
    return out;
}

}  // namespace

TEST_F(JuniperPositions, GraphIsTheOneThatComparingEveryPositionBuilds) {
    struct Case {
        int64_t nmax;
        std::vector<int64_t> first, second;  // the second build starts outside the first graph
    };
    const Case cases[] = {
        {20, {2, 4}, {6, 3}},
        {18, {12, 6}, {10, 5, 1}},
        {12, {8, 1}, {4, 2, 6}},
        {9, {6, 3}, {2, 4}},
        {20, {14, 2}, {16, 8, 4}},  // the largest graph a first build makes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nmax);
        App().oldnmax = -1;
        auto fast = juniper(c.nmax);
        App().oldnmax = -1;
        auto slow = juniper(c.nmax);
        fast->CreerEtats(after(*fast, c.first));
        buildByComparing(*slow, after(*slow, c.first));
        const auto n = fast->Etats.count();
        EXPECT_EQ(shapeOf(*fast), shapeOf(*slow));

        // A position listed out of the graph, then a build from one of its successors.
        auto fx = after(*fast, c.second), sx = after(*slow, c.second);
        fx->ListerAccessibles();
        sx->ListerAccessibles();
        fast->CreerEtats(plat::cast<EtatJeuJuniper>(fx->Accessibles(0)));
        buildByComparing(*slow, plat::cast<EtatJeuJuniper>(sx->Accessibles(0)));
        EXPECT_GE(fast->Etats.count(), n);
        EXPECT_EQ(shapeOf(*fast), shapeOf(*slow));
    }
}

// Positions live in storage that the game hands out; one kept after its game has gone must
// still be whole and must not reach back into the game.
TEST_F(JuniperPositions, PositionOutlivesItsGame) {
    EtatJuniperRef kept, root;
    int64_t rootValue = 0;
    {
        App().oldnmax = -1;
        auto g = juniper(12);
        g->CreerEtats(after(*g, {8, 4}));
        kept = plat::cast<EtatJeuJuniper>(g->Etats(1));
        root = plat::cast<EtatJeuJuniper>(g->Etats(0));
        rootValue = root->GetGrundy();
        App().currentjeu = nullptr;
    }
    EXPECT_EQ(root->GetGrundy(), rootValue);  // worked out in full, without its game
    EXPECT_EQ(kept->JJ, nullptr);
    EXPECT_EQ(kept->Last, 1);  // after 8 and 4 the first listed reply is 1
    EXPECT_EQ(lastsOf(*kept), (std::vector<int64_t>{11}));
    EXPECT_EQ(kept->GetGrundy(), 1);
    auto next = kept->CreerEtatAccessible(11);
    EXPECT_EQ(next->Last, 11);
    EXPECT_TRUE(next->Nombres(8) && next->Nombres(4) && next->Nombres(1));
}

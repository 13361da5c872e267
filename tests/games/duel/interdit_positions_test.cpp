// Forbidden-number positions and the position graph: listing order, values, graph size and order.
#include <algorithm>

#include "tests/games/duel/interdit_fixture.h"

using namespace dueltest;
using Jeux::EtatJeuInterdit;
using Jeux::EtatInterditRef;

namespace {

// N with its primes in the given order and three exponents, as the set-up leaves it.
plat::Ref<Arith::Naturel> axes(int64_t v, std::vector<int64_t> primes) {
    // The factorisation runs first, and then its primes and exponents are replaced so the axes
    // follow the order given. For example, axes(18, {3, 2}) gives fact {3, 2} and expo {2, 1, 0}.
    auto n = factorised(v);
    std::vector<int64_t> expo;
    for (int64_t p : primes) {
        int64_t e = 0;
        for (int64_t r = v; r % p == 0; r /= p) ++e;
        expo.push_back(e);
    }
    n->fact = plat::Array<int64_t>();
    n->expo = plat::Array<int64_t>();
    for (size_t i = 0; i < primes.size(); ++i) {
        n->fact.append(primes[i]);
        n->expo.append(expo[i]);
    }
    while (n->expo.count() < 3) n->expo.append(0);
    return n;
}

// Div is filled exactly as given, with no check that one number divides another, so a test can
// build any position directly.
EtatInterditRef with(const plat::Ref<Arith::Naturel>& n, std::vector<int64_t> div) {
    auto e = plat::makeRef<EtatJeuInterdit>(n);
    for (int64_t d : div) e->Div.append(d);
    return e;
}

std::vector<std::vector<int64_t>> divsOf(const plat::Array<Jeux::EtatRef>& list) {
    std::vector<std::vector<int64_t>> out;
    for (const auto& e : list) {
        const auto& d = plat::cast<EtatJeuInterdit>(e)->Div;
        out.emplace_back(d.begin(), d.end());
    }
    return out;
}

// The graph built as positions list it, each successor compared with every known position.
plat::Array<Jeux::EtatRef> buildByComparing(const plat::Ref<Arith::Naturel>& n) {
    // Positions are visited in the order they are appended, so the loop runs breadth first and
    // ends once no listed successor is new.
    plat::Array<Jeux::EtatRef> etats;
    etats.append(plat::makeRef<EtatJeuInterdit>(n));
    for (int64_t i = 0; i < etats.count(); ++i) {
        auto P = plat::cast<EtatJeuInterdit>(etats(i));
        P->ListerAccessibles();
        for (int64_t j = 0; j < P->Accessibles.count(); ++j) {
            auto S = plat::cast<EtatJeuInterdit>(P->Accessibles(j));
            int64_t known = -1;
            for (int64_t k = 0; k < etats.count() && known < 0; ++k)
                if (plat::cast<EtatJeuInterdit>(etats(k))->Equal(*S)) known = k;
            // When a match is found it replaces the fresh successor, so two paths to one set of
            // divisors share one object and its stored value.
            if (known >= 0)
                P->Accessibles(j) = etats(known);
            else
                etats.append(S);
        }
    }
    return etats;
}

// Etats as (Div, successor indices).
std::vector<std::pair<std::vector<int64_t>, std::vector<int64_t>>> shapeOf(const plat::Array<Jeux::EtatRef>& etats) {
    std::vector<std::pair<std::vector<int64_t>, std::vector<int64_t>>> out;
    for (const auto& e : etats) {
        const auto& d = plat::cast<EtatJeuInterdit>(e)->Div;
        std::vector<int64_t> links;
        // Links are recorded as indices into etats, so two graphs compare equal only when their
        // order and their sharing both agree.
        for (const auto& s : e->Accessibles) links.push_back(etats.indexOf(s));
        out.emplace_back(std::vector<int64_t>(d.begin(), d.end()), links);
    }
    return out;
}

// Sets of divisors of which none divides another, counted by trying every divisor in turn.
int64_t antichains(const std::vector<int64_t>& divs, size_t from, std::vector<int64_t>& chosen) {
    // The chosen set counts as one, and this includes the empty set. For example, divisors {1, 2}
    // give 3: {}, {1} and {2}, since 1 divides 2.
    int64_t count = 1;
    for (size_t i = from; i < divs.size(); ++i) {
        bool free = true;
        // A divisor joins only if it neither divides any chosen one nor is divided by one.
        for (int64_t c : chosen) free = free && divs[i] % c != 0 && c % divs[i] != 0;
        if (!free) continue;
        chosen.push_back(divs[i]);
        // Recursing from i + 1 counts each set once, with its members taken in increasing order.
        count += antichains(divs, i + 1, chosen);
        chosen.pop_back();
    }
    return count;
}

}  // namespace

TEST(InterditPositions, StartListsEveryDivisorInOrder) {
    struct Case {
        int64_t n;
        std::vector<int64_t> primes;
        std::vector<int64_t> listed;
        std::vector<int64_t> values;
        int64_t start;
    };
    // Values follow the listed order. Taking N is worth -1 and is left out of the start's value,
    // so 12 gets 4, the least value missing from {0, 2, 3, 1, 2}, and 30 gets 3.
    const Case cases[] = {
        {12, {2, 3}, {1, 3, 2, 6, 4, 12}, {0, 2, 3, 1, 2, -1}, 4},
        {30, {2, 3, 5}, {1, 5, 3, 15, 2, 10, 6, 30}, {0, 1, 1, 2, 1, 2, 2, -1}, 3},
        {18, {3, 2}, {1, 2, 3, 6, 9, 18}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        auto n = axes(c.n, c.primes);
        auto etats = buildByComparing(n);
        auto start = plat::cast<EtatJeuInterdit>(etats(0));
        std::vector<int64_t> listed;
        for (const auto& s : start->Accessibles) {
            const auto& d = plat::cast<EtatJeuInterdit>(s)->Div;
            // Every move from the start takes a single number, so each successor's Div holds one
            // entry.
            ASSERT_EQ(d.count(), 1);
            listed.push_back(d(0));
        }
        EXPECT_EQ(listed, c.listed);
        // For 18 only the listing order is checked, along the axes 3 then 2.
        if (c.values.empty()) continue;
        std::vector<int64_t> values;
        for (const auto& s : start->Accessibles) values.push_back(s->GetGrundy());
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(start->GetGrundy(), c.start);
    }
}

TEST(InterditPositions, MovesFromAPosition) {
    auto n = axes(12, {2, 3});
    auto six = with(n, {6});
    six->ListerAccessibles();
    // From {6} the numbers left are 4 and 12. 4 keeps 6 beside it, while 12 is divisible by 6 and
    // replaces it.
    EXPECT_EQ(divsOf(six->Accessibles), (std::vector<std::vector<int64_t>>{{4, 6}, {12}}));
    EXPECT_EQ(divOf(six->Update(4)), (std::vector<int64_t>{4, 6}));
    // 3 divides 6, so it is already taken and no position results.
    EXPECT_TRUE(six->Update(3).isNil());

    auto pair = with(n, {2, 3});
    EXPECT_EQ(divOf(pair->CreerEtataccessible(6)), (std::vector<int64_t>{6}));
    // 4 covers 2 but not 3, so only 2 leaves Div.
    EXPECT_EQ(divOf(pair->CreerEtataccessible(4)), (std::vector<int64_t>{3, 4}));

    auto twelve = with(n, {12});
    twelve->ListerAccessibles();
    EXPECT_TRUE(twelve->Accessibles.empty());
    // With N taken nothing is left, and the value is -1, as under the base rule.
    EXPECT_EQ(twelve->GetGrundy(), -1);

    auto empty = with(n, {});
    EXPECT_FALSE(empty->Valable(-1));
    EXPECT_TRUE(empty->Valable(1));
    // A number is refused when it divides one already in Div. 1 divides 3 and 2 divides 4, while
    // 12 divides neither 4 nor 6.
    EXPECT_FALSE(with(n, {3})->Valable(1));
    EXPECT_FALSE(with(n, {4, 6})->Valable(2));
    EXPECT_TRUE(with(n, {4, 6})->Valable(12));

    EXPECT_TRUE(with(n, {2, 3})->Equal(*with(n, {2, 3})));
    EXPECT_FALSE(with(n, {2, 3})->Equal(*with(n, {3, 4})));
    // Complement gives the number that the first position holds and the second lacks, and 0 when
    // the two are equal.
    EXPECT_EQ(with(n, {4, 6})->Complement(*with(n, {6})), 4);
    EXPECT_EQ(with(n, {4, 6})->Complement(*with(n, {4, 6})), 0);
}

TEST(InterditPositions, FourPrimesListNothing) {
    // 210 has four primes, 2, 3, 5 and 7, one more than the three exponents the other tests pad
    // to.
    auto start = plat::makeRef<EtatJeuInterdit>(factorised(210));
    start->ListerAccessibles();
    EXPECT_TRUE(start->Accessibles.empty());
}

using InterditGraph = InterditTest;

TEST_F(InterditGraph, BuiltInOrderOfDiscovery) {
    auto g = interdit(3, {12});
    // The start with an empty Div comes first, then its successors in listing order, then the
    // positions first reached from them. For 12 the ten positions are the sets of divisors in
    // which none divides another: the empty set, six single numbers and three pairs.
    EXPECT_EQ(divsOf(g->Etats), (std::vector<std::vector<int64_t>>{
                                    {}, {1}, {3}, {2}, {6}, {4}, {12}, {2, 3}, {3, 4}, {4, 6}}));
    EXPECT_TRUE(g->Etats(6)->Accessibles.empty());

    App().wnd->repet = 0;
    auto h = interdit(4, {30});
    // 30 is 2·3·5, and its divisors give 20 such sets. The start lists all 8 divisors, 30
    // included.
    ASSERT_EQ(h->Etats.count(), 20);
    auto first = divsOf(h->Etats);
    first.resize(9);
    EXPECT_EQ(first, (std::vector<std::vector<int64_t>>{{}, {1}, {5}, {3}, {15}, {2}, {10}, {6}, {30}}));
    EXPECT_EQ(h->Etats(0)->Accessibles.count(), 8);
}

// The graph the game builds is the one the positions build when every successor is compared
// with every known position: same positions, same order, same links.
TEST_F(InterditGraph, SameGraphAsComparingEveryPosition) {
    struct Case {
        int64_t level, n;
    };
    for (const auto& c : {Case{3, 12}, Case{3, 18}, Case{3, 96}, Case{4, 30}, Case{4, 72}, Case{4, 100},
                          Case{5, 60}, Case{5, 120}, Case{5, 180}}) {
        SCOPED_TRACE(c.n);
        App().wnd->repet = 0;
        // The single draw decides N, and Cible must show it before the graphs are compared.
        auto g = interdit(c.level, {static_cast<double>(c.n)});
        ASSERT_EQ(g->Cible, c.n);
        EXPECT_EQ(shapeOf(g->Etats), shapeOf(buildByComparing(g->Inter)));
    }
}

// For every N up to 1000 with two or three primes: one position per set of divisors of which
// none divides another, each once, every successor in the graph, and a value that tells the
// side that wins.
TEST_F(InterditGraph, EveryNumberAgainstAnIndependentCount) {
    auto g = interdit(3, {12});
    for (int64_t v = 6; v <= 1000; ++v) {
        auto n = factorised(v);
        // Only two or three primes are kept, because with four the start lists no moves.
        if (n->nfact != 2 && n->nfact != 3) continue;
        SCOPED_TRACE(v);
        while (n->expo.count() < 3) n->expo.append(0);
        // The same game is reused: replacing Inter and calling CreerEtats rebuilds Etats for each
        // v.
        g->Inter = n;
        g->CreerEtats();
        std::vector<int64_t> divs, chosen;
        for (int64_t d = 1; d <= v; ++d)
            if (v % d == 0) divs.push_back(d);
        // The antichain count, for example 10 for 12, must equal the number of positions. Together
        // with the uniqueness check below, this means no position is missing or extra.
        ASSERT_EQ(g->Etats.count(), antichains(divs, 0, chosen));
        std::set<std::vector<int64_t>> seen;
        for (const auto& e : g->Etats) {
            // A repeated Div would mean two objects stand for one position.
            ASSERT_TRUE(seen.insert(divOf(e)).second);
            // Every link must lead to an entry of Etats, not to an object outside it.
            for (const auto& s : e->Accessibles) ASSERT_GE(g->Etats.indexOf(s), 0);
        }
        // The oracle searches exhaustively, so only a few numbers are checked against it. A
        // positive value must match a win for the side to move, taking as already taken every
        // divisor of a number in Div.
        if (v == 12 || v == 60 || v == 72 || v == 210 || v == 720) {
            InterditOracle oracle(v);
            for (const auto& e : g->Etats) {
                const auto div = divOf(e);
                if (div == std::vector<int64_t>{v}) continue;  // N taken: the game is over
                EXPECT_EQ(e->GetGrundy() > 0, oracle.wins(takenBy(div, v))) << ::testing::PrintToString(div);
            }
        }
    }
}

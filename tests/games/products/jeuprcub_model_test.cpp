// "Produits en cube": options, the eight numbers, the hidden arrangement, face products, verdicts, restart.
#include <algorithm>
#include <string>
#include <vector>

#include "games/products/jeuprcub.h"
#include "products_fixture.h"

namespace {

using Jeux::JeuPrCub;
using Jeux::Vide;

// Fixture for the cube puzzle; each test builds its game through the shared start, which makes the
// option menus and sets the game current.
class PrCubTest : public prodtest::ProductsTest {
protected:
    // The seed defaults to 1, and start reseeds the shared generator with it before building the
    // game.
    plat::Ref<JeuPrCub> game(int64_t size, int64_t level, uint64_t seed = 1) {
        return start<JeuPrCub>("JeuPrCub", size, level, seed);
    }
    // Reads the reserve's eight slots 0 to 7, which the cases compare against kIntegers or kPrimes
    // in ascending order.
    static std::vector<int64_t> reserve(const JeuPrCub& g) {
        std::vector<int64_t> v;
        for (int64_t n = 0; n <= 7; ++n) v.push_back(g.nombres(n));
        return v;
    }
};

// The vertices of the six faces, listed by hand: left, right, front, back, bottom, top.
const int kFaces[6][4][3] = {
    {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}}, {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}},
    {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}},
    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}},
};
// Multiplies the four vertices of each face in kFaces order, so the result lines up element by
// element with what shown returns.
std::vector<int64_t> faces(const plat::Array3<int64_t>& v) {
    std::vector<int64_t> out;
    for (const auto& face : kFaces) {
        int64_t p = 1;
        for (const auto& c : face) p *= v(c[0], c[1], c[2]);
        out.push_back(p);
    }
    return out;
}
// The six displayed products: the two side faces, the two front faces, then the two horizontal
// ones, in the same order as kFaces' left, right, front, back, bottom, top.
std::vector<int64_t> shown(const JeuPrCub& g) {
    return {g.lat(0), g.lat(1), g.front(0), g.front(1), g.horiz(0), g.horiz(1)};
}

const std::vector<int64_t> kIntegers = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int64_t> kPrimes = {2, 3, 5, 7, 11, 13, 17, 19};

TEST_F(PrCubTest, OptionsChooseTheNumbersAndAreStoredBack) {
    struct Case {
        int64_t size, level, storedSize, storedLevel;
        std::vector<int64_t> numbers;
        std::vector<std::string> ticked;
    };
    // Size -1 and level 0 fall back to a stored 3 and 3. Level 5 is stored back as 5, yet it gets
    // the primes and only the size item is ticked.
    const Case cases[] = {
        {-1, 0, 3, 3, kIntegers, {"Type 1", "Entiers de 1 à 8"}},
        {4, 3, 4, 3, kIntegers, {"Type 2", "Entiers de 1 à 8"}},
        {5, 4, 5, 4, kPrimes, {"Type 3", "Premiers de 2 à 19"}},
        {3, 5, 3, 5, kPrimes, {"Type 1"}},  // another game's third level: the primes, no item ticked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " level " << c.level);
        auto g = game(c.size, c.level);
        EXPECT_EQ(App().Taille, c.storedSize);
        EXPECT_EQ(App().niveau, c.storedLevel);
        // facteurs and the reserve both list the chosen numbers in ascending order.
        EXPECT_EQ(std::vector<int64_t>(g->facteurs.begin(), g->facteurs.end()), c.numbers);
        EXPECT_EQ(reserve(*g), c.numbers);
        EXPECT_EQ(ticked(), c.ticked);
        EXPECT_EQ(g->travel, Vide);
        EXPECT_FALSE(g->sol1);
        EXPECT_FALSE(g->sol2);
        EXPECT_EQ(g->bq.count(), 6);
    }
}

TEST_F(PrCubTest, ScriptedDrawsPlaceTheNumbersVertexByVertex) {
    chooseGame("JeuPrCub");
    App().Taille = 3;
    App().niveau = 3;
    // The game's construction consumes all eleven draws, as scriptLeft then confirms.
    App().r->Script({7, 7, 6, 5, 5, 4, 3, 2, 1, 1, 0});
    auto g = plat::makeRef<JeuPrCub>(3);
    EXPECT_EQ(App().r->scriptLeft(), 0u);
    // (0,0,0), (1,0,0), (0,1,0), (1,1,0), (0,0,1), ... receive 8, 7, 6, ...
    EXPECT_EQ(g->resu(0, 0, 0), 8);
    EXPECT_EQ(g->resu(1, 0, 0), 7);
    EXPECT_EQ(g->resu(0, 1, 0), 6);
    EXPECT_EQ(g->resu(1, 1, 1), 1);
    // With 8, 7, 6, 5 on the bottom (z 0) and 4, 3, 2, 1 on the top, the faces are: left 8x6x4x2 =
    // 384, right 7x5x3x1 = 105, front 8x7x4x3 = 672, back 6x5x2x1 = 60, bottom 1680 and top 24.
    EXPECT_EQ(shown(*g), (std::vector<int64_t>{384, 105, 672, 60, 1680, 24}));
    // val holds the same six products at indices 0 to 5.
    for (int64_t s = 0; s <= 5; ++s) EXPECT_EQ(g->val(s), shown(*g)[static_cast<size_t>(s)]);
}

TEST_F(PrCubTest, GenerationOverManySeedsPlacesEachNumberOnceWithItsFaceProducts) {
    for (int64_t level = 3; level <= 4; ++level)
        for (uint64_t seed = 1; seed <= 80; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            auto g = game(3, level, seed);
            std::vector<int64_t> used;
            for (int64_t i = 0; i <= 1; ++i)
                for (int64_t j = 0; j <= 1; ++j)
                    for (int64_t k = 0; k <= 1; ++k) used.push_back(g->resu(i, j, k));
            // Sorting the eight placed values and comparing them with the number set shows that
            // each number is used exactly once.
            std::sort(used.begin(), used.end());
            EXPECT_EQ(used, level == 3 ? kIntegers : kPrimes);
            EXPECT_EQ(shown(*g), faces(g->resu));
            // The bounds are the products of the four smallest and the four largest numbers: 24
            // and 1680 for the integers, and 2x3x5x7 = 210 and 11x13x17x19 = 46189 for the primes.
            for (int64_t p : shown(*g)) {
                EXPECT_GE(p, level == 3 ? 24 : 210);
                EXPECT_LE(p, level == 3 ? 1680 : 46189);
            }
        }
}

// Another arrangement with every face product of the hidden one, found by trying them all.
bool findOtherSolution(const JeuPrCub& g, plat::Array3<int64_t>& out) {
    // Starts from facteurs, which is ascending, so next_permutation visits all 8! = 40320 orders
    // before it returns false.
    std::vector<int64_t> v(g.facteurs.begin(), g.facteurs.end());
    const auto want = shown(g);
    do {
        bool same = true;
        for (int64_t n = 0; n <= 7; ++n) {
            // Vertex n maps to (bit 0, bit 1, bit 2). For example, n 6 gives (0, 1, 1), the same
            // order in which the scripted test places numbers.
            out(n & 1, (n >> 1) & 1, n >> 2) = v[static_cast<size_t>(n)];
            same = same && v[static_cast<size_t>(n)] == g.resu(n & 1, (n >> 1) & 1, n >> 2);
        }
        // The hidden arrangement itself is skipped. On failure, out is left holding the last order
        // tried.
        if (!same && faces(out) == want) return true;
    } while (std::next_permutation(v.begin(), v.end()));
    return false;
}

TEST_F(PrCubTest, VerdictsOnEmptyIncompleteWrongHiddenAndOtherArrangements) {
    plat::Ref<JeuPrCub> g;
    plat::Array3<int64_t> other(1, 1, 1);
    // Only some seeds give an integer cube with a second arrangement. The loop stops at the first
    // such seed, and the assertion caps the search.
    for (uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 300u) << "no puzzle with a second arrangement";
        g = game(3, 3, seed);
        if (findOtherSolution(*g, other)) break;
    }
    plat::Array3<int64_t> empty(1, 1, 1);
    empty.fill(Vide);
    // The vertex (1,0,1) left empty here is also the cell checked after each verdict.
    auto oneEmpty = g->resu;
    oneEmpty(1, 0, 1) = Vide;
    auto twoEmpty = g->resu;  // both on the bottom face: a product of 9999² times two numbers
    twoEmpty(0, 0, 0) = Vide;
    twoEmpty(1, 1, 0) = Vide;
    auto swapped = g->resu;
    // Every face holds exactly one of two opposite vertices, so swapping two distinct numbers
    // there changes all six products.
    std::swap(swapped(0, 0, 0), swapped(1, 1, 1));

    struct Case {
        const char* name;
        plat::Array3<int64_t> cube;
        bool sol1, sol2;
        std::string box;
    };
    const std::string kWrong = "Désolé, la solution n'est pas correcte";
    const Case cases[] = {
        {"empty", empty, false, false, kWrong},
        {"one vertex empty", oneEmpty, false, false, kWrong},
        {"two vertices empty", twoEmpty, false, false, kWrong},
        {"two opposite vertices swapped", swapped, false, false, kWrong},
        {"the hidden arrangement", g->resu, true, true, "Félicitations, tout est correct"},
        {"another arrangement", other, false, true,
         "Félicitations, votre solution est correcte et différente de la mienne!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, because a verdict may set finished and each case compares it with
        // its own sol2.
        Jeux::finished = false;
        g->data = c.cube;
        // Drains the boxes from earlier cases, so the next call returns only the box from this
        // Valider.
        takeBoxes();
        g->Valider();
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(g->sol1, c.sol1);
        EXPECT_EQ(g->sol2, c.sol2);
        EXPECT_EQ(Jeux::finished, c.sol2);
        // Valider gives its verdict without rewriting the player's cube.
        EXPECT_EQ(g->data(1, 0, 1), c.cube(1, 0, 1));
    }
}

// With distinct primes, each face product fixes which four numbers lie on that face. Each vertex
// is then the one number common to its three faces, so no second arrangement exists.
TEST_F(PrCubTest, WithPrimesOnlyTheHiddenArrangementMeetsTheFaces) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        auto g = game(3, 4, seed);
        plat::Array3<int64_t> other(1, 1, 1);
        EXPECT_FALSE(findOtherSolution(*g, other));
    }
}

TEST_F(PrCubTest, RestartKeepsThePuzzleAndEmptiesTheCube) {
    auto g = game(4, 3, 9);
    const auto resu = g->resu;
    const auto val = g->val;
    const auto net = g->Devel;
    // Fills the cube with the answer and empties the reserve, so Reset has both to undo.
    g->data = resu;
    for (int64_t n = 0; n <= 7; ++n) g->nombres(n) = Vide;
    g->Valider();
    ASSERT_TRUE(g->sol1);

    // Reset must clear the verdict, refill the reserve and empty the cube, while resu, val and
    // Devel stay as they were.
    g->Reset();
    EXPECT_FALSE(g->sol1);
    EXPECT_FALSE(g->sol2);
    EXPECT_EQ(g->val, val);
    EXPECT_EQ(g->Devel, net);  // the shapes stay
    EXPECT_EQ(reserve(*g), kIntegers);
    for (int64_t i = 0; i <= 1; ++i)
        for (int64_t j = 0; j <= 1; ++j)
            for (int64_t k = 0; k <= 1; ++k) {
                EXPECT_EQ(g->data(i, j, k), Vide);
                EXPECT_EQ(g->resu(i, j, k), resu(i, j, k));
            }
}

}  // namespace

// The decoding puzzle's typed answers: reminders, distinctness, verdicts and reset.
#include <climits>
#include <set>

#include "tests/games/decoding/jeudeco_fixture.h"

using Jeux::JeuDeco;
using Jeux::Vide;
using namespace decotest;

namespace {

const std::string kRange2to10 = "Pour rappel : les inconnues doivent être comprises entre 2 et  10";
const std::string kRange1to10 = "Pour rappel : les inconnues doivent être comprises entre 1 et  10";
const std::string kDistinct = "Les inconnues doivent être deux à deux différentes";

// Products, level 3: A=5 B=7 C=2 D=10, every letter in the grid.
const std::initializer_list<double> kProducts = {5, 5, 7, 2, 7, 10, 0, 1, 2, 3, 0, 1, 2, 3, 3};
// Products, level 3: A=2 B=3 C=5 D=7 in a Latin square of A, B, C: D is absent and every line
// gives 30, so any order of 2, 3, 5 fits.
const std::initializer_list<double> kNoD = {2, 3, 5, 7, 0, 1, 2, 1, 2, 0, 2, 0, 1};
// Products, level 5: A=0 B=2 C=3 D=4; every line holds A, so every result is 0, and every cell
// of D shares its row and its column with an A.
const std::initializer_list<double> kZeros = {0, 2, 3, 4, 0, 3, 1, 3, 0, 2, 1, 2, 0};
// Sums, level 5: A=0 B=1 C=2 D=3.
const std::initializer_list<double> kSums = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0};

std::vector<int64_t> cellsOf(const JeuDeco& g, int64_t letter) {
    std::vector<int64_t> out;
    for (int64_t r = 0; r < g.taille; ++r)
        for (int64_t c = 0; c < g.taille; ++c)
            if (g.cases(r, c) == letter) out.push_back(g.res(r, c));
    return out;
}

}  // namespace

using DecoChecks = DecoTest;

TEST_F(DecoChecks, WhichMessageAValueCallsFor) {
    using C = JeuDeco::Check;
    using M = JeuDeco::Moment;
    struct Case {
        const char* what;
        int64_t type, level;
        std::initializer_list<double> draws;
        std::vector<int64_t> others;  // values already stored for A..D
        int64_t letter, v;
        C typing, final;
        std::string text;  // of the final check
    };
    const Case cases[] = {
        {"1 at level 3 may become 10", 0, 3, kProducts, {Vide, Vide, Vide, Vide}, 0, 1, C::Wait, C::Range, kRange2to10},
        {"0 at level 3", 0, 3, kProducts, {Vide, Vide, Vide, Vide}, 0, 0, C::Wait, C::Range, kRange2to10},
        {"0 at level 4", 0, 4, kProducts, {Vide, Vide, Vide, Vide}, 2, 0, C::Wait, C::Range, kRange1to10},
        {"1 at level 4", 0, 4, kProducts, {Vide, Vide, Vide, Vide}, 2, 1, C::Accept, C::Accept, ""},
        {"0 at level 5", 0, 5, kProducts, {Vide, Vide, Vide, Vide}, 2, 0, C::Accept, C::Accept, ""},
        {"12 is taken", 0, 3, kProducts, {Vide, Vide, Vide, Vide}, 1, 12, C::Accept, C::Accept, ""},
        {"-3 is taken", 0, 3, kProducts, {Vide, Vide, Vide, Vide}, 1, -3, C::Accept, C::Accept, ""},
        {"a blank is taken", 0, 3, kProducts, {5, Vide, Vide, Vide}, 1, Vide, C::Accept, C::Accept, ""},
        {"two blanks are not equal", 1, 5, kSums, {Vide, Vide, Vide, Vide}, 1, Vide, C::Accept, C::Accept, ""},
        {"the sums have no range", 1, 5, kSums, {Vide, Vide, Vide, Vide}, 1, -12, C::Accept, C::Accept, ""},
        {"B equal to A", 0, 3, kProducts, {5, Vide, Vide, Vide}, 1, 5, C::Distinct, C::Distinct, kDistinct},
        {"sums: D equal to C", 1, 5, kSums, {Vide, Vide, 9, Vide}, 3, 9, C::Distinct, C::Distinct, kDistinct},
        // D is in no cell: its value takes part in no clash and no reminder.
        {"absent D equal to C", 0, 3, kNoD, {Vide, Vide, 4, Vide}, 3, 4, C::Accept, C::Accept, ""},
        {"C equal to absent D", 0, 3, kNoD, {Vide, Vide, Vide, 4}, 2, 4, C::Accept, C::Accept, ""},
        {"absent D below the range", 0, 3, kNoD, {Vide, Vide, Vide, Vide}, 3, 1, C::Accept, C::Accept, ""},
        {"range before distinctness", 0, 3, kProducts, {1, Vide, Vide, Vide}, 1, 1, C::Wait, C::Range, kRange2to10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = start(c.type, 3, c.level, c.draws);
        for (int64_t k = 0; k <= 3; ++k) g->rep(k) = c.others[static_cast<size_t>(k)];
        g->rep(c.letter) = c.v;
        EXPECT_EQ(g->checkLetter(c.letter, c.v, M::Typing), c.typing);
        EXPECT_EQ(g->checkLetter(c.letter, c.v, M::Final), c.final);
        EXPECT_EQ(g->messageText(c.final), c.text);
    }
}

// With an upper bound that no longer digits can reach, the reminder comes at once.
TEST_F(DecoChecks, ReminderAtOnceWhenTypingOnCannotHelp) {
    auto g = start(0, 3, 3, kProducts);
    g->b = 9;
    EXPECT_EQ(g->checkLetter(0, 1, JeuDeco::Moment::Typing), JeuDeco::Check::Range);
    EXPECT_EQ(g->checkLetter(0, 0, JeuDeco::Moment::Typing), JeuDeco::Check::Wait);  // "05"
    g->transferer(0, 1);
    EXPECT_EQ(g->shown, std::vector<std::string>{
                            "Pour rappel : les inconnues doivent être comprises entre 2 et  9"});
}

using DecoTyping = DecoTest;

TEST_F(DecoTyping, TypingAValidValueRaisesNoMessageOnTheWay) {
    struct Case { int64_t type, level; const char* text; int64_t taken; };
    const Case cases[] = {
        {0, 3, "10", 10}, {0, 3, "-3", -3}, {0, 4, "-3", -3}, {0, 4, "10", 10},
        {0, 5, "10", 10}, {1, 5, "-4", -4}, {1, 5, "-4.9", -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto g = start(c.type, 3, c.level, c.type == 0 ? kProducts : kSums);
        typeText(*g, 0, c.text);
        g->leaveField(0);
        EXPECT_TRUE(g->shown.empty());
        EXPECT_EQ(g->rep(0), c.taken);
        for (int64_t v : cellsOf(*g, 0)) EXPECT_EQ(v, c.taken);
    }
}

TEST_F(DecoTyping, ValueOutsideTheRangeIsRemindedWhenTheFieldIsLeft) {
    auto g = start(0, 3, 3, kProducts);
    typeText(*g, 0, "1");
    EXPECT_TRUE(g->shown.empty());
    EXPECT_EQ(g->rep(0), 1);
    for (int64_t v : cellsOf(*g, 0)) EXPECT_EQ(v, Vide);
    g->leaveField(0);
    EXPECT_EQ(g->shown, std::vector<std::string>{kRange2to10});
    for (int64_t v : cellsOf(*g, 0)) EXPECT_EQ(v, Vide);
    // Asking for the verdict right after does not say it again; typing it anew does.
    g->Valider();
    EXPECT_EQ(g->shown.size(), 1u);
    EXPECT_FALSE(g->sol2);
    g->transferer(0, 0);
    g->Valider();
    EXPECT_EQ(g->shown, (std::vector<std::string>{kRange2to10, kRange2to10}));
}

TEST_F(DecoTyping, EqualValuesAreRefusedForALetterOfTheGridOnly) {
    auto g = start(0, 3, 3, kNoD);
    g->transferer(0, 2);
    g->transferer(1, 4);
    g->transferer(1, 2);  // B equal to A
    EXPECT_EQ(g->shown, std::vector<std::string>{kDistinct});
    EXPECT_EQ(g->rep(1), 2);
    for (int64_t v : cellsOf(*g, 1)) EXPECT_EQ(v, 4);  // the value grid keeps the last one taken
    g->transferer(3, 2);                               // D is in no cell
    EXPECT_EQ(g->shown.size(), 1u);
    EXPECT_EQ(g->rep(3), 2);
}

TEST_F(DecoTyping, ClashOnTheWayToAValidValueIsToldOnlyWhenTheFieldIsLeft) {
    auto g = start(0, 3, 5, kProducts);  // values 0 to 10
    g->transferer(0, 1);
    typeText(*g, 1, "10");  // passes through 1, which A holds
    EXPECT_TRUE(g->shown.empty());
    for (int64_t v : cellsOf(*g, 1)) EXPECT_EQ(v, 10);
    g->transferer(1, Vide);
    typeText(*g, 1, "1");
    EXPECT_TRUE(g->shown.empty());
    g->leaveField(1);
    EXPECT_EQ(g->shown, std::vector<std::string>{kDistinct});
    g->Valider();  // told once
    EXPECT_EQ(g->shown.size(), 1u);
    EXPECT_FALSE(g->sol2);
}

TEST_F(DecoTyping, EmptyingAFieldBlanksItsLetter) {
    auto g = start(0, 3, 3, kProducts);
    typeText(*g, 2, "7");
    for (int64_t v : cellsOf(*g, 2)) EXPECT_EQ(v, 7);
    g->takeText(2, " ");
    EXPECT_EQ(g->rep(2), Vide);
    for (int64_t v : cellsOf(*g, 2)) EXPECT_EQ(v, Vide);
}

TEST_F(DecoTyping, NothingHappensWithoutACurrentGame) {
    auto g = start(0, 3, 3, kProducts);
    App().currentjeu = nullptr;
    g->transferer(0, 1);
    g->transferer(1, 7);
    g->leaveField(0);
    EXPECT_EQ(g->rep(0), Vide);
    EXPECT_EQ(g->rep(1), Vide);
    EXPECT_TRUE(g->shown.empty());
}

using DecoVerdict = DecoTest;

TEST_F(DecoVerdict, EachAnswerGetsItsVerdict) {
    constexpr int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    struct Case {
        const char* what;
        int64_t type, level;
        std::initializer_list<double> draws;
        std::vector<int64_t> answer;
        bool sol1, sol2;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"the hidden values", 0, 3, kProducts, {5, 7, 2, 10}, true, true, {}},
        {"one value wrong", 0, 3, kProducts, {5, 7, 2, 9}, false, false, {}},
        {"all blank", 0, 3, kProducts, {Vide, Vide, Vide, Vide}, false, false, {}},
        {"another order fits", 0, 3, kNoD, {3, 5, 2, Vide}, false, true, {}},
        {"absent letter, any value", 0, 3, kNoD, {2, 3, 5, 9}, false, true, {}},
        {"absent letter left blank", 0, 3, kNoD, {2, 3, 5, Vide}, false, true, {}},
        {"absent letter below the range", 0, 3, kNoD, {2, 3, 5, 1}, false, true, {}},
        {"absent letter equal to another", 0, 3, kNoD, {2, 3, 5, 2}, false, true, {}},
        {"zeros: the hidden values", 0, 5, kZeros, {0, 2, 3, 4}, true, true, {}},
        {"zeros: a letter of the grid blank", 0, 5, kZeros, {0, 2, 3, Vide}, false, false, {}},
        {"zeros: another value fits", 0, 5, kZeros, {0, 2, 3, 9}, false, true, {}},
        {"zeros: a refused equal value", 0, 5, kZeros, {0, 2, 3, 2}, false, false, {kDistinct}},
        {"zeros: huge values times 0", 0, 5, kZeros, {0, kMax, kMin, -1}, false, true, {}},
        {"products past 64 bits", 0, 3, kProducts, {kMax, kMin, 3, -1}, false, false, {}},
        {"sums past 64 bits", 1, 5, kSums, {kMax, kMax - 1, 5, 4}, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Jeux::finished = false;
        auto g = start(c.type, 3, c.level, c.draws);
        answer(*g, c.answer);
        g->Valider();
        EXPECT_EQ(g->sol1, c.sol1);
        EXPECT_EQ(g->sol2, c.sol2);
        EXPECT_TRUE(g->drapvalid);
        EXPECT_EQ(Jeux::finished, c.sol2);
        EXPECT_EQ(g->shown, c.shown);
    }
}

// The line results of typed values are exact, whatever the size of the values.
TEST_F(DecoVerdict, LineResultsAreExactOrAbsent) {
    constexpr int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    auto g = start(1, 3, 5, kSums);  // grid A B C / D A B / C D A
    answer(*g, {kMax, kMax - 1, kMin, kMin + 1});
    g->Valider();
    EXPECT_EQ((std::vector<int64_t>{g->Prolig(0), g->Prolig(1), g->Prolig(2)}),
              (std::vector<int64_t>{kMax - 2, kMax - 1, kMin}));
    EXPECT_EQ((std::vector<int64_t>{g->Procol(0), g->Procol(1), g->Procol(2)}),
              (std::vector<int64_t>{kMin, kMax - 1, kMax - 2}));

    answer(*g, {kMax, kMax - 1, 5, Vide});  // row 0 past 64 bits, rows 1 and 2 hold a blank
    g->Valider();
    for (int64_t i = 0; i <= 2; ++i) EXPECT_EQ(g->Prolig(i), Vide) << "row " << i;

    answer(*g, {0, 1, 2, 3});
    g->Valider();
    for (int64_t i = 0; i <= 2; ++i) {
        EXPECT_EQ(g->Prolig(i), g->lig(i));
        EXPECT_EQ(g->Procol(i), g->col(i));
    }
}

// Every refusal is told once before its verdict: one told already does not silence another.
TEST_F(DecoVerdict, EachRefusalIsToldOnce) {
    auto g = start(0, 3, 4, kProducts);  // values 1 to 10
    g->transferer(2, 0);
    g->leaveField(2);      // C below the range: told on leaving the field
    g->transferer(0, 1);
    g->transferer(1, 1);   // B equal to A, but on the way to 10: not told yet
    g->Valider();
    EXPECT_EQ(g->shown, (std::vector<std::string>{kRange1to10, kDistinct}));
    EXPECT_FALSE(g->sol2);
    g->Valider();
    EXPECT_EQ(g->shown.size(), 2u);
    // A clash told when its second letter was typed is not told again, from either letter.
    g->transferer(0, 2);
    g->transferer(1, 2);
    g->Valider();
    EXPECT_EQ(g->shown, (std::vector<std::string>{kRange1to10, kDistinct, kDistinct}));
}

// A value refused while another letter held it is judged, and shown, once it no longer clashes.
TEST_F(DecoVerdict, ValueGridShowsWhatIsJudged) {
    auto g = start(0, 3, 3, kProducts);
    answer(*g, {7, 7, 2, 10});  // B refused: A holds 7
    EXPECT_EQ(g->shown, std::vector<std::string>{kDistinct});
    for (int64_t v : cellsOf(*g, 1)) EXPECT_EQ(v, Vide);
    g->transferer(0, 5);
    for (int64_t v : cellsOf(*g, 1)) EXPECT_EQ(v, Vide);
    g->Valider();
    EXPECT_TRUE(g->sol1);
    EXPECT_TRUE(g->sol2);
    for (int64_t v : cellsOf(*g, 1)) EXPECT_EQ(v, 7);

    // Leaving the field of a value that no longer clashes shows it as well.
    g->Reset();
    answer(*g, {7, 7, 2, 10});
    g->transferer(0, 5);
    g->leaveField(1);
    for (int64_t v : cellsOf(*g, 1)) EXPECT_EQ(v, 7);
    EXPECT_EQ(g->shown.size(), 2u);
}

// Brute force over every answer in the range finds puzzles with a second solution; it is accepted
// as correct and different.
TEST_F(DecoVerdict, AnotherSolutionFoundByBruteForceIsCorrect) {
    int found = 0;
    for (uint64_t seed = 1; seed <= 300 && found < 5; ++seed) {
        App().r->Seed(seed);
        auto g = start(0, 3, 3);
        std::vector<int64_t> other;
        for (int64_t v0 = g->a; v0 <= g->b && other.empty(); ++v0)
            for (int64_t v1 = g->a; v1 <= g->b && other.empty(); ++v1)
                for (int64_t v2 = g->a; v2 <= g->b && other.empty(); ++v2)
                    for (int64_t v3 = g->a; v3 <= g->b && other.empty(); ++v3) {
                        const int64_t v[4] = {v0, v1, v2, v3};
                        if (std::set<int64_t>(v, v + 4).size() < 4) continue;
                        bool same = true;
                        for (int64_t k = 0; k <= 3; ++k) same = same && v[k] == g->resu(k);
                        if (same) continue;
                        bool fits = true;
                        for (int64_t i = 0; i < 3 && fits; ++i) {
                            int64_t row = 1, column = 1;
                            for (int64_t j = 0; j < 3; ++j) {
                                row *= v[g->cases(i, j)];
                                column *= v[g->cases(j, i)];
                            }
                            fits = row == g->lig(i) && column == g->col(i);
                        }
                        if (fits) other.assign(v, v + 4);
                    }
        if (other.empty()) continue;
        ++found;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        answer(*g, other);
        g->Valider();
        EXPECT_TRUE(g->shown.empty());
        EXPECT_FALSE(g->sol1);
        EXPECT_TRUE(g->sol2);
        answer(*g, {g->resu(0), g->resu(1), g->resu(2), g->resu(3)});
        g->Valider();
        EXPECT_TRUE(g->sol1);
        EXPECT_TRUE(g->sol2);
    }
    EXPECT_EQ(found, 5);
}

TEST_F(DecoVerdict, ResetReturnsToTheStartState) {
    auto g = start(0, 3, 3, kProducts);
    const auto lig = g->lig, col = g->col, resu = g->resu;
    const std::vector<int64_t> letters = {0, 1, 2, 3, 0, 1, 2, 3, 3};
    answer(*g, {5, 7, 2, 10});
    g->Valider();
    ASSERT_TRUE(Jeux::finished);
    g->Reset();
    for (int64_t k = 0; k <= 3; ++k) EXPECT_EQ(g->rep(k), Vide);
    for (int64_t r = 0; r < 3; ++r)
        for (int64_t c = 0; c < 3; ++c) {
            EXPECT_EQ(g->res(r, c), Vide);
            EXPECT_EQ(g->cases(r, c), letters[static_cast<size_t>(r * 3 + c)]);
        }
    EXPECT_FALSE(g->sol1);
    EXPECT_FALSE(g->sol2);
    EXPECT_FALSE(g->drapvalid);
    EXPECT_FALSE(Jeux::finished);
    EXPECT_EQ(g->lig, lig);
    EXPECT_EQ(g->col, col);
    EXPECT_EQ(g->resu, resu);
    g->Valider();  // nothing typed since
    EXPECT_FALSE(g->sol2);
}

// A number too large for 64 bits is out of range in both puzzles: reminded once however many
// digits follow, never shown as another number, refused by the verdict even where a factor 0 would
// make its lines right; for a letter in no cell it is as good as any other value.
TEST_F(DecoTyping, NumberTooLargeToHoldIsOutOfRange) {
    const std::string nines(25, '9');
    struct Case {
        const char* what;
        int64_t type, level;
        std::initializer_list<double> draws;
        int64_t letter;
        std::string text;
        bool keyByKey;
        std::vector<std::string> shown;
        int64_t cell;  // what each cell of the letter shows afterwards
        bool sol2;     // with every other letter right
    };
    const Case cases[] = {
        {"products, key by key", 0, 3, kProducts, 0, nines, true, {kRange2to10}, 999999999999999999, false},
        {"products, pasted", 0, 3, kProducts, 0, nines, false, {kRange2to10}, Vide, false},
        {"sums, negative", 1, 5, kSums, 1, "-" + nines, true,
         {"Pour rappel : les inconnues doivent être comprises entre -5 et  5"}, -999999999999999999, false},
        {"zeros: no factor 0 makes it right", 0, 5, kZeros, 3, nines, false,
         {"Pour rappel : les inconnues doivent être comprises entre 0 et  10"}, Vide, false},
        {"a letter in no cell", 0, 3, kNoD, 3, nines, true, {}, Vide, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = start(c.type, 3, c.level, c.draws);
        if (c.keyByKey)
            typeText(*g, c.letter, c.text);
        else
            g->takeText(c.letter, c.text);
        EXPECT_EQ(g->shown, c.shown);
        EXPECT_EQ(g->rep(c.letter), INT64_MIN);
        for (int64_t v : cellsOf(*g, c.letter)) EXPECT_EQ(v, c.cell);
        g->leaveField(c.letter);
        for (int64_t k = 0; k <= 3; ++k)
            if (k != c.letter) g->transferer(k, g->resu(k));
        g->Valider();
        EXPECT_EQ(g->shown, c.shown);
        EXPECT_EQ(g->sol2, c.sol2);
        EXPECT_FALSE(g->sol1);
        for (int64_t v : cellsOf(*g, c.letter)) EXPECT_EQ(v, c.cell);
    }
}

// -2^63 itself fits: typed exactly it is a value like any other, and a number too large to hold,
// stored as the same -2^63, does not clash with it.
TEST_F(DecoTyping, TheLowestNumberThatFitsIsNotTooLarge) {
    auto g = start(1, 3, 5, kSums);
    g->takeText(0, "-9223372036854775808");
    g->takeText(1, "-9223372036854775809");
    EXPECT_EQ(g->shown,
              std::vector<std::string>{"Pour rappel : les inconnues doivent être comprises entre -5 et  5"});
    for (int64_t v : cellsOf(*g, 0)) EXPECT_EQ(v, INT64_MIN);
    for (int64_t v : cellsOf(*g, 1)) EXPECT_EQ(v, Vide);
}

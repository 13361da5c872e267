// Grundy values under the base rule, the two pickers, and the common base of the games against the computer.
#include <optional>

#include "tests/games/duel/duel_fixture.h"

using namespace dueltest;
using Jeux::EtatJeu;
using Jeux::EtatRef;

namespace {

// A position whose value is given; one of value 0 or more has a successor of its own, as a
// position of the base rule does.
class Fixe : public EtatJeu {
public:
    explicit Fixe(int64_t v) {
        Grun = v;
        if (v >= 0) Accessibles.append(plat::makeRef<Fixe>(-1));
    }
    int64_t GetGrundy() override {
        ++asked;
        return EtatJeu::GetGrundy();
    }
    int asked = 0;
};

// A position of the base rule, value not computed yet.
class Libre : public EtatJeu {
public:
    Libre() { Grun = -2; }
};

plat::Ref<Libre> withValues(const std::vector<int64_t>& values) {
    auto p = plat::makeRef<Libre>();
    for (int64_t v : values) p->Accessibles.append(plat::makeRef<Fixe>(v));
    return p;
}

int64_t indexOf(const EtatJeu& p, const EtatRef& s) {
    for (int64_t i = 0; i < p.Accessibles.count(); ++i)
        if (p.Accessibles(i).get() == s.get()) return i;
    return -1;
}

struct Case {
    std::vector<int64_t> successors;
    int64_t value;
    int64_t max;  // index chosen by GetGrundyMax, -1 for nil
    int64_t nul;  // index chosen by GetGrundyNul, -1 for nil
};

const Case kCases[] = {
    {{}, -1, -1, -1},
    {{-1}, 0, -1, -1},
    {{-1, -1}, 0, -1, -1},
    {{-1, 0, 2}, 1, 2, 1},
    {{1, 2, 2}, 0, 1, -1},
    {{3, 0, 1, 2}, 4, 0, 1},
    {{0, 0, 5}, 1, 2, 0},
};

}  // namespace

TEST(EtatJeuBase, ValueAndPickersFromSuccessorValues) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.successors));
        auto p = withValues(c.successors);
        EXPECT_EQ(p->GetGrundy(), c.value);
        EXPECT_EQ(p->Grun, c.value);
        EXPECT_EQ(indexOf(*p, p->GetGrundyMax()), c.max);
        EXPECT_EQ(indexOf(*p, p->GetGrundyNul()), c.nul);
    }
}

TEST(EtatJeuBase, ValueIsComputedOnceThenStored) {
    auto p = withValues({0, 1});
    EXPECT_EQ(p->GetGrundy(), 2);
    auto first = plat::cast<Fixe>(p->Accessibles(0));
    first->Grun = 2;  // would change the value if it were asked again
    EXPECT_EQ(p->GetGrundy(), 2);
    EXPECT_EQ(first->asked, 1);
}

TEST(EtatJeuBase, SharedSuccessorIsComputedOnce) {
    // Two paths to the same position: its value is computed on the first and read on the second.
    auto shared = withValues({0});
    auto a = plat::makeRef<Libre>(), b = plat::makeRef<Libre>();
    a->Accessibles.append(shared);
    b->Accessibles.append(shared);
    auto top = plat::makeRef<Libre>();
    top->Accessibles.append(a);
    top->Accessibles.append(b);
    EXPECT_EQ(top->GetGrundy(), 1);  // shared 1, a and b 0
    EXPECT_EQ(plat::cast<Fixe>(shared->Accessibles(0))->asked, 1);
}

TEST(EtatJeuBase, ValuesBeyondFiftyHaveRoom) {
    std::vector<int64_t> values;
    for (int64_t v = 0; v < 60; ++v) values.push_back(v);
    EXPECT_EQ(withValues(values)->GetGrundy(), 60);
    EXPECT_EQ(withValues({75, 0})->GetGrundy(), 1);
}

TEST(EtatJeuBase, NilSuccessorIsAMissingObject) {
    auto p = withValues({0});
    p->Accessibles.append(nullptr);
    EXPECT_THROW(p->GetGrundy(), plat::NilObjectException);
}

using GrundyBase = DuelTest;

TEST_F(GrundyBase, ComputerChoosesByValue) {
    struct Choice {
        std::vector<int64_t> successors;
        int64_t chosen;
    };
    const Choice choices[] = {
        {{1, 0, 0}, 1},   // value 2: the first successor of value 0
        {{3, 1, 3}, 0},   // value 0: the first of the greatest
        {{-1}, -1},       // only the losing move left: no choice
        {{}, -1},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(::testing::PrintToString(c.successors));
        Jeux::JeuGrundy g;
        g.Actuel = withValues(c.successors);
        g.Jo = 1;
        g.Prop = 7;
        g.OrdiJoue();
        EXPECT_EQ(indexOf(*g.Actuel, g.Suivant), c.chosen);
        EXPECT_EQ(g.Jo, 1);
        EXPECT_EQ(g.Prop, 7);
    }
}

TEST_F(GrundyBase, ComputerWithoutPositionIsAMissingObject) {
    Jeux::JeuGrundy g;
    EXPECT_THROW(g.OrdiJoue(), plat::NilObjectException);
}

TEST_F(GrundyBase, LayoutOfTheMessages) {
    App().wwidth = 1441;
    App().hheight = 777;
    Jeux::JeuGrundy g;
    g.layout();
    EXPECT_EQ(g.w0, 720);
    EXPECT_EQ(g.h0, 677);
    EXPECT_EQ(g.R1->x, 1441 - 320);
    EXPECT_EQ(g.R1->y, 667);
    EXPECT_EQ(g.R1->width, 320);
    EXPECT_EQ(g.R1->height, 60);
    EXPECT_EQ(g.R1->fillColor, 0xFFFFFFu);
    const std::pair<plat::TextShape*, std::string> messages[] = {{g.s1.get(), "A vous de jouer"},
                                                                 {g.s2.get(), "Vous avez gagné"},
                                                                 {g.s3.get(), "Ordi a joué, à votre tour!"},
                                                                 {g.s4.get(), "Ordi a gagné !!"}};
    for (const auto& [s, text] : messages) {
        EXPECT_EQ(s->text, text);
        EXPECT_EQ(s->size, 30);
        EXPECT_EQ(s->borderColor, 0u);
    }

    g.Jo = 1;
    g.Reset();
    EXPECT_EQ(g.Jo, 0);
    EXPECT_EQ(g.Col(0), Jeux::Rouge);
    EXPECT_EQ(g.Col(1), Jeux::Jaune);
}

// The lattice's node states: revealing, hiding, the random hint, hit-testing and painting.
#include "platform/recording_graphics.h"
#include "tests/lattice/lattice_fixture.h"

using namespace latticetest;
using Shapes::pt;

namespace {

// What the lattice completion game does at each paint.
void paintAsTheGame(Shapes::Treillis& t) {
    t.Busy(0, 0, 0) = true;
    t.Busy(t.tdim(0), t.tdim(1), t.tdim(2)) = true;
    t.Remplir();
}

plat::Ref<Shapes::Treillis> fresh(int64_t v) {
    auto t = plat::makeRef<Shapes::Treillis>(factorised(v));
    t->layout(App().hheight, App().wwidth);
    t->Effacer();
    t->Init();
    return t;
}

}  // namespace

using NodeStates = LatticeTest;

// x = 12: the bottom shows a framed 1, the top "x" on its disc; revealing the four others brings
// the count to 5 and tells, at the fourth, that only the top is hidden (the game then hides its
// button); the top still shows "x".
TEST_F(NodeStates, RevealingTheDivisorsOfTwelve) {
    auto t = fresh(12);
    paintAsTheGame(*t);
    const Node bottom{0, 0, 0}, top{2, 1, 0};
    EXPECT_FALSE(showsDisc(*t, bottom));
    EXPECT_EQ(labelOf(*t, bottom), "1");
    auto f = plat::cast<Shapes::Rect>(shapeOf(*t, bottom));
    EXPECT_EQ(f->borderColor, 0xFF0000u);
    EXPECT_EQ(f->width, 70);
    EXPECT_EQ(f->height, 40);
    EXPECT_EQ(f->x, centreOf(*t, bottom)->x);
    EXPECT_TRUE(showsDisc(*t, top));
    EXPECT_EQ(labelOf(*t, top), "x");
    EXPECT_EQ(t->nbusy, 1);

    const std::vector<Node> others = {{0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    const std::vector<std::string> texts = {"3", "2", "6", "4"};
    for (size_t n = 0; n < others.size(); ++n) {
        EXPECT_EQ(t->UpdateNoeud(others[n].i, others[n].j, others[n].k), n + 1 == others.size()) << n;
        paintAsTheGame(*t);
        EXPECT_FALSE(showsDisc(*t, others[n]));
        EXPECT_EQ(labelOf(*t, others[n]), texts[n]);
    }
    EXPECT_EQ(t->nbusy, 5);
    EXPECT_TRUE(showsDisc(*t, top));
    EXPECT_EQ(labelOf(*t, top), "x");
    EXPECT_EQ(t->col(2, 1, 0), 0x808080u);
}

TEST_F(NodeStates, EndOfGameAndResetAgain) {
    auto t = fresh(60);
    paintAsTheGame(*t);
    t->UpdateNoeud(1, 0, 1);
    t->Occupertout();
    for (const auto& n : nodesOf(*t)) {
        EXPECT_FALSE(showsDisc(*t, n));
        EXPECT_EQ(labelOf(*t, n), std::to_string(t->CalculerDiviseur(n.i, n.j, n.k)));
    }
    EXPECT_EQ(labelOf(*t, {2, 1, 1}), "60");
    EXPECT_EQ(t->nbusy, 2);  // not counted

    const auto count = t->Noeuds->count();
    EXPECT_FALSE(t->EngendrerDiviseur());  // nothing left to reveal
    EXPECT_EQ(t->nbusy, 2);

    t->Effacer();
    t->Init();
    paintAsTheGame(*t);
    EXPECT_EQ(t->Noeuds->count(), count);
    for (const auto& n : nodesOf(*t)) {
        if ((n == Node{0, 0, 0})) {
            EXPECT_EQ(labelOf(*t, n), "1");
            EXPECT_FALSE(showsDisc(*t, n));
        } else {
            EXPECT_TRUE(showsDisc(*t, n));
            EXPECT_EQ(labelOf(*t, n), (n == Node{2, 1, 1}) ? "x" : "");
        }
    }
    EXPECT_FALSE(t->drapfin);
}

// Hiding leaves the flags set, so Remplir before Init shows the same nodes again.
TEST_F(NodeStates, EffacerKeepsTheFlags) {
    auto t = fresh(12);
    paintAsTheGame(*t);
    t->UpdateNoeud(1, 1, 0);
    t->Effacer();
    EXPECT_TRUE(showsDisc(*t, {1, 1, 0}));
    EXPECT_EQ(labelOf(*t, {1, 1, 0}), "");
    EXPECT_TRUE(t->Busy(1, 1, 0));
    t->Remplir();
    EXPECT_FALSE(showsDisc(*t, {1, 1, 0}));
    EXPECT_EQ(labelOf(*t, {1, 1, 0}), "6");

    // A hidden node, the top node included, is left alone.
    t->Noeuds->snl(2, 0, 0)->text = "?";
    t->EffacerDisque(2, 0, 0);
    EXPECT_EQ(labelOf(*t, {2, 0, 0}), "?");
    t->Busy(2, 1, 0) = false;
    t->Noeuds->snl(2, 1, 0)->text = "?";
    t->EffacerDisque(2, 1, 0);
    EXPECT_EQ(labelOf(*t, {2, 1, 0}), "?");
}

TEST_F(NodeStates, HitTestDistances) {
    auto t = fresh(12);
    const auto c = centreOf(*t, {1, 0, 0});
    struct Case {
        double dx, dy;
        bool hit;
    };
    const Case cases[] = {{0, 0, true}, {39, 0, true}, {0, -39, true}, {40, 0, false}, {0, 40, false}, {30, 30, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
        t->Pos.fill(9);
        EXPECT_EQ(t->IdentifierNoeud(pt(c->x + k.dx, c->y + k.dy)), k.hit);
        EXPECT_EQ(t->Pos(0), k.hit ? 1 : 0);
        EXPECT_EQ(t->Pos(1), 0);
        EXPECT_EQ(t->Pos(2), 0);
    }
    // Revealed nodes are found through their disc alike.
    t->UpdateNoeud(1, 0, 0);
    EXPECT_TRUE(t->IdentifierNoeud(c));
    EXPECT_TRUE(t->Occupe());
}

// Nodes closer than 80 pixels: in the overlap of the sensitive circles the first node in node
// order wins, but a point on a drawn disc always finds that disc.
TEST_F(NodeStates, OverlappingSensitiveCircles) {
    App().wwidth = 150;
    App().hheight = 300;
    auto t = fresh(12);  // dx = 37.5, dy = 100
    const auto a = centreOf(*t, {0, 0, 0}), b = centreOf(*t, {1, 0, 0});
    ASSERT_NEAR(b->x - a->x, 37.5, 1e-9);
    struct Case {
        double x, y;
        int64_t i;
    };
    const Case cases[] = {
        {a->x + 18.75, a->y + 25, 0},  // in both zones, on no drawn disc: the first in node order
        {b->x - 15, a->y, 1},          // on the drawn disc of node 1, also in the zone of node 0
        {a->x + 15, a->y, 0},
        {b->x + 25, a->y, 2},          // nearer the drawn disc of node 2 than that of node 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ASSERT_TRUE(t->IdentifierNoeud(pt(c.x, c.y)));
        EXPECT_EQ(t->Pos(0), c.i);
    }
}

// x = 32: the hint never draws the top node; with only 16 hidden it reveals 16 or, when every
// draw falls on a revealed node, changes nothing.
TEST_F(NodeStates, HintOnOneAxis) {
    auto t = fresh(32);
    paintAsTheGame(*t);
    for (int64_t i : {1, 2, 3}) ASSERT_FALSE(t->UpdateNoeud(i, 0, 0));

    std::deque<double> allRevealed(7, 0);  // seven draws of node 1
    App().r->Script(allRevealed);
    EXPECT_FALSE(t->EngendrerDiviseur());
    EXPECT_EQ(App().r->scriptLeft(), 0u);
    EXPECT_EQ(t->nbusy, 4);
    EXPECT_TRUE(showsDisc(*t, {4, 0, 0}));

    App().r->Script({3, 2, 4});
    EXPECT_TRUE(t->EngendrerDiviseur());
    EXPECT_EQ(App().r->scriptLeft(), 0u);
    EXPECT_FALSE(showsDisc(*t, {4, 0, 0}));
    EXPECT_EQ(labelOf(*t, {4, 0, 0}), "16");
    EXPECT_EQ(t->nbusy, 5);

    // Whatever the draws, the top node stays hidden.
    for (int n = 0; n < 50; ++n) t->EngendrerDiviseur();
    EXPECT_TRUE(showsDisc(*t, {5, 0, 0}));
}

// Over many draws the hint reveals every node but the top one, one at a time, each counted once.
TEST_F(NodeStates, HintRevealsEachHiddenNodeOnce) {
    for (int64_t v : {12LL, 60LL, 2250LL, 720LL}) {
        SCOPED_TRACE(v);
        auto t = fresh(v);
        paintAsTheGame(*t);
        bool onlyTopHidden = false;
        for (int n = 0; n < 4000 && t->nbusy < t->Cardinal - 1; ++n) {
            const auto before = t->nbusy;
            ASSERT_FALSE(onlyTopHidden);
            onlyTopHidden = t->EngendrerDiviseur();
            ASSERT_LE(t->nbusy, before + 1);
            paintAsTheGame(*t);
        }
        EXPECT_EQ(t->nbusy, t->Cardinal - 1);
        EXPECT_TRUE(onlyTopHidden);
        int64_t shown = 0;
        for (const auto& n : nodesOf(*t)) shown += showsDisc(*t, n) ? 0 : 1;
        EXPECT_EQ(shown, t->Cardinal - 1);
    }
}

TEST_F(NodeStates, PaintDrawsTheEdgesUnderTheNodes) {
    auto t = fresh(12);
    paintAsTheGame(*t);
    plat::RecordingGraphics g(1200, 700);
    t->Paint(g);
    const auto drawn = g.drawnShapes();
    ASSERT_EQ(drawn.size(), 5u + 12u);
    for (size_t p = 0; p < 5; ++p) EXPECT_EQ(drawn[p].shape->kind(), plat::Shape2D::Kind::Line);
    for (size_t p = 5; p < 11; ++p) EXPECT_NE(drawn[p].shape->kind(), plat::Shape2D::Kind::Text);
    for (size_t p = 11; p < drawn.size(); ++p) EXPECT_EQ(drawn[p].shape->kind(), plat::Shape2D::Kind::Text);
}

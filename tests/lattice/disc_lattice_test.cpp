// The node group: placing and centring the nodes, item order, swapping discs and framed numbers.
#include "platform/message_box.h"
#include "tests/lattice/lattice_fixture.h"

using namespace latticetest;
using Shapes::DiscLattice;
using Shapes::pt;

namespace {

// Builds a node group from the step along the first two axes (dx, dy), the step of the third axis
// (bx, by), the axis count and the exponent array. The remaining arguments are the same for every
// test.
plat::Ref<DiscLattice> group(double dx, double dy, double bx, double by, int64_t ndim, std::vector<int64_t> tdim) {
    plat::Array<int64_t> t;
    for (auto e : tdim) t.append(e);
    return plat::makeRef<DiscLattice>(pt(dx, dy), pt(bx, by), ndim, t, 0, 40.0, 1.0, 0x000000, 0xFFFFFF, 100, 100);
}

// A 70 by 40 rectangle at the origin. It is the shape Substitute swaps in for a disc.
plat::Ref<Shapes::Rect> frame() { return plat::makeRef<Shapes::Rect>(pt(0, 0), 70, 40); }

}  // namespace

using DiscLatticeTest = LatticeTest;

TEST_F(DiscLatticeTest, OneAxisLiesOnTheMiddleLine) {
    App().wwidth = 1000;
    App().hheight = 800;
    // One axis with exponent 2 gives three nodes. Their mean x must be 500, half of 1000, so they
    // sit at 400, 500 and 600 on the line y = 400, half of 800.
    auto g = group(100, 200, 0, 0, 1, {2, 0, 0});
    // The group holds the three discs followed by the three labels.
    ASSERT_EQ(g->count(), 6);
    for (int64_t i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const auto& d = g->Di(i, 0, 0);
        EXPECT_EQ(g->item(i).get(), d.get());
        EXPECT_DOUBLE_EQ(d->x, 400 + 100 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(d->y, 400);
        // The disc's centre is the same point object that Bu returns, not a copy.
        EXPECT_EQ(d->center.get(), g->Bu(i, 0, 0).get());
        EXPECT_EQ(d->width, 40);
        EXPECT_EQ(d->rayon, 40);
        const auto& label = g->snl(i, 0, 0);
        EXPECT_EQ(g->item(3 + i).get(), label.get());
        EXPECT_DOUBLE_EQ(label->x, d->x);
        // Each label shares its disc's x and sits 10 below the centre, empty and in 30-point
        // Helvetica.
        EXPECT_DOUBLE_EQ(label->y, 410);
        EXPECT_EQ(label->text, "");
        EXPECT_EQ(label->size, 30);
        EXPECT_EQ(label->font, "Helvetica");
    }
}

TEST_F(DiscLatticeTest, ItemOrderAndAxisDirections) {
    struct Case {
        int64_t ndim;
        std::vector<int64_t> tdim;
        std::vector<Node> order;
    };
    // Items run with k outermost, then i, then j fastest. All discs of the k = 0 layer come before
    // those of k = 1, and all labels follow all discs in the same order.
    const Case cases[] = {
        {2, {1, 1, 0}, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}},
        {3, {1, 1, 1}, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}},
    };
    const double dx = 150, dy = 120, bx = 60, by = 45;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ndim);
        auto g = group(dx, dy, bx, by, c.ndim, c.tdim);
        const int64_t n = static_cast<int64_t>(c.order.size());
        ASSERT_EQ(g->count(), 2 * n);
        for (int64_t p = 0; p < n; ++p) {
            const auto& node = c.order[static_cast<size_t>(p)];
            EXPECT_EQ(g->item(p).get(), g->Di(node.i, node.j, node.k).get()) << p;
            EXPECT_EQ(g->item(n + p).get(), g->snl(node.i, node.j, node.k).get()) << p;
        }
        const auto o = g->Bu(0, 0, 0);
        EXPECT_DOUBLE_EQ(g->Bu(1, 0, 0)->x - o->x, dx);  // first axis to the right
        EXPECT_DOUBLE_EQ(g->Bu(1, 0, 0)->y, o->y);
        EXPECT_DOUBLE_EQ(o->y - g->Bu(0, 1, 0)->y, dy);  // second axis upward
        EXPECT_DOUBLE_EQ(g->Bu(0, 1, 0)->x, o->x);
        if (c.ndim == 3) {
            for (const auto& node : std::vector<Node>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}) {
                // The third axis shifts each node right by bx and up by by.
                EXPECT_DOUBLE_EQ(g->Bu(node.i, node.j, 1)->x - g->Bu(node.i, node.j, 0)->x, bx);
                EXPECT_DOUBLE_EQ(g->Bu(node.i, node.j, 0)->y - g->Bu(node.i, node.j, 1)->y, by);
            }
        }
    }
}

// Whatever the steps, zero included, the nodes are centred on the working area.
TEST_F(DiscLatticeTest, MeanOfTheCentresIsTheMiddle) {
    // A fixed seed keeps the 200 trials the same on every run.
    plat::Random r(3);
    for (int trial = 0; trial < 200; ++trial) {
        App().wwidth = r.InRange(300, 2000);
        App().hheight = r.InRange(200, 1200);
        const int64_t ndim = r.InRange(1, 3);
        std::vector<int64_t> t = {r.InRange(1, 5), ndim >= 2 ? r.InRange(1, 5) : 0, ndim == 3 ? r.InRange(1, 5) : 0};
        // Steps may be 0, which stacks nodes on one point, and the mean must still land on the
        // middle.
        const double dx = r.InRange(0, 300), dy = r.InRange(0, 300), bx = r.InRange(0, 100), by = r.InRange(0, 100);
        auto g = group(dx, dy, bx, by, ndim, t);
        double sx = 0, sy = 0, n = 0;
        for (int64_t i = 0; i <= t[0]; ++i)
            for (int64_t j = 0; j <= t[1]; ++j)
                for (int64_t k = 0; k <= t[2]; ++k) {
                    sx += g->Bu(i, j, k)->x;
                    sy += g->Bu(i, j, k)->y;
                    n += 1;
                }
        ASSERT_NEAR(sx / n, static_cast<double>(App().wwidth) / 2, 1e-6) << trial;
        ASSERT_NEAR(sy / n, static_cast<double>(App().hheight) / 2, 1e-6) << trial;
        // With one axis every node lies on the middle line, the last one included.
        if (ndim == 1) {
            ASSERT_DOUBLE_EQ(g->Bu(t[0], 0, 0)->y, static_cast<double>(App().hheight) / 2);
        }
    }
}

TEST_F(DiscLatticeTest, SubstituteAndReplaceKeepEachNodesIndex) {
    auto g = group(100, 100, 40, 30, 3, {1, 1, 1});
    const auto& bottom = g->Di(0, 0, 0);
    auto f = frame();
    // Substitute puts the frame at the disc's item index Rang (0 for the bottom node) and moves
    // the frame onto the disc's position. The item count stays 16.
    g->Substitute(bottom, f);
    EXPECT_EQ(g->count(), 16);
    EXPECT_EQ(g->item(0).get(), f.get());
    EXPECT_EQ(bottom->Rang, 0);
    EXPECT_EQ(f->x, bottom->x);
    EXPECT_EQ(f->y, bottom->y);

    g->Substitute(bottom, frame());  // already out: the first framed number stays
    EXPECT_EQ(g->item(0).get(), f.get());

    // Replace puts the disc back at its Rang.
    g->Replace(bottom);
    EXPECT_EQ(g->item(0).get(), bottom.get());
    g->Replace(bottom);  // already back: nothing changes
    g->Replace(g->Di(1, 1, 1));  // never taken out
    EXPECT_EQ(g->item(0).get(), bottom.get());
    EXPECT_EQ(g->item(7).get(), g->Di(1, 1, 1).get());
    EXPECT_EQ(g->count(), 16);

    // Every node swapped: the item at each disc's Rang is its framed number.
    std::vector<std::pair<plat::Ref<Shapes::Disque>, plat::Ref<Shapes::Rect>>> swapped;
    for (int64_t i = 0; i <= 1; ++i)
        for (int64_t j = 0; j <= 1; ++j)
            for (int64_t k = 0; k <= 1; ++k) {
                swapped.push_back({g->Di(i, j, k), frame()});
                g->Substitute(swapped.back().first, swapped.back().second);
            }
    for (const auto& [d, r] : swapped) EXPECT_EQ(g->item(d->Rang).get(), r.get());
    // Frames report the RoundRect kind, so all eight disc slots now hold frames.
    for (int64_t a = 0; a < 8; ++a) EXPECT_EQ(g->item(a)->kind(), plat::Shape2D::Kind::RoundRect);
    EXPECT_EQ(g->count(), 16);
}

TEST_F(DiscLatticeTest, UnbuildableGroupsHaveNoItems) {
    plat::BoxScript boxes;
    // Zero or four axes build no items and show no message box.
    for (int64_t ndim : {0, 4}) EXPECT_EQ(group(100, 100, 0, 0, ndim, {1, 1, 1})->count(), 0);
    EXPECT_EQ(boxes.count(), 0u);
    // An exponent missing from the owner's array: the four numbers, then an empty group.
    auto g = group(100, 100, 40, 30, 3, {2, 1});
    EXPECT_EQ(g->count(), 0);
    ASSERT_EQ(boxes.count(), 1u);
    // Exactly one box appears, listing the axis count followed by the three exponent slots.
    EXPECT_EQ(boxes.boxes()[0].text, "3 2 1 0");
}

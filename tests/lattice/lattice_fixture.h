// Shared set-up for the lattice tests: a fresh application, factorised numbers, node helpers.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "lattice/treillis.h"
#include "numbers/naturel.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/window.h"
#include "shell/app.h"

namespace latticetest {

inline plat::Ref<Arith::Naturel> factorised(int64_t v) {
    auto n = plat::makeRef<Arith::Naturel>(v);
    n->Decomposer();
    return n;
}

// Every divisor by trial, the oracle for the lattice's nodes.
inline std::multiset<int64_t> divisorsOf(int64_t v) {
    std::multiset<int64_t> out;
    for (int64_t d = 1; d <= v; ++d)
        if (v % d == 0) out.insert(d);
    return out;
}

struct Node {
    int64_t i, j, k;
    bool operator==(const Node&) const = default;
};

// Every node of the lattice, first coordinate outermost.
inline std::vector<Node> nodesOf(const Shapes::Treillis& t) {
    std::vector<Node> out;
    for (int64_t i = 0; i <= t.tdim(0); ++i)
        for (int64_t j = 0; j <= t.tdim(1); ++j)
            for (int64_t k = 0; k <= t.tdim(2); ++k) out.push_back({i, j, k});
    return out;
}

inline Shapes::PointRef centreOf(const Shapes::Treillis& t, const Node& n) { return t.Noeuds->Bu(n.i, n.j, n.k); }

// The shape standing for a node in the node group: its disc or its framed number.
inline plat::Ref<plat::Shape2D> shapeOf(const Shapes::Treillis& t, const Node& n) {
    const auto& d = t.Noeuds->Di(n.i, n.j, n.k);
    for (int64_t a = 0; a < t.Noeuds->count(); ++a)
        if (t.Noeuds->item(a).get() == d.get()) return t.Noeuds->item(a);
    return t.Noeuds->item(d->Rang);
}

inline bool showsDisc(const Shapes::Treillis& t, const Node& n) {
    return shapeOf(t, n)->kind() == plat::Shape2D::Kind::Oval;
}

inline std::string labelOf(const Shapes::Treillis& t, const Node& n) { return t.Noeuds->snl(n.i, n.j, n.k)->text; }

// Closing a game window may open the home window: close until nothing is left.
inline void closeEverything() {
    for (int round = 0; round < 4 && !plat::Window::openWindows().empty(); ++round) plat::Window::closeAll();
}

class LatticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppForTests();
        App().r = plat::makeRef<plat::Random>(7u);
        App().wwidth = 1200;
        App().hheight = 700;
    }
    void TearDown() override {
        closeEverything();
        resetAppForTests();
    }

    // The lattice of v, laid out on the working area.
    static plat::Ref<Shapes::Treillis> laidOut(int64_t v) {
        auto t = plat::makeRef<Shapes::Treillis>(factorised(v));
        t->layout(App().hheight, App().wwidth);
        return t;
    }
};

}  // namespace latticetest

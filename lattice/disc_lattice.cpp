// The lattice's node group.
#include "lattice/disc_lattice.h"

#include <algorithm>

#include "platform/message_box.h"
#include "platform/text.h"
#include "shell/app.h"

namespace Shapes {

namespace {
// The tables hold coordinates 0..5 at least, more where a lattice's exponent needs it.
int64_t tableBound(int64_t e) { return std::max<int64_t>(5, e); }
}  // namespace

// k is the outermost loop and j the innermost, which is the order the nodes become items.
template <class F>
void DiscLattice::forEachNode(int64_t e1, int64_t e2, int64_t e3, F f) const {
    for (int64_t k = 0; k <= e3; ++k)
        for (int64_t i = 0; i <= e1; ++i)
            for (int64_t j = 0; j <= e2; ++j) f(i, j, k);
}

DiscLattice::DiscLattice(const PointRef& bp0, const PointRef& bde, int64_t ndim, const plat::Array<int64_t>& tdim,
                         int64_t Card, double ray, double sc, uint32_t, uint32_t, int64_t, int64_t)
    : Card(Card), ndim(ndim), ray(ray), sc(sc), tdim(tdim) {
    // The tables are sized before the ndim check, so an unsupported ndim still leaves 5-sized
    // tables and an empty group.
    Bu.resize(5, 5, 5);
    Di.resize(5, 5, 5);
    snl.resize(5, 5, 5);
    if (ndim < 1 || ndim > 3) return;

    // Absent axes only have coordinate 0.
    int64_t e1 = 0, e2 = 0, e3 = 0, kPlaced = 0;
    const double dx = bp0->x, dy = bp0->y;
    const double bx = bde->x, by = bde->y;
    auto sum = pt(0, 0);
    double n = 0;
    try {
        // An index error while reading tdim or filling the tables lands in the catch block, which
        // shows ndim and the exponents and returns with no discs.
        e1 = tdim(0);
        if (ndim >= 2) e2 = tdim(1);
        if (ndim == 3) e3 = tdim(2);
        Bu.resize(tableBound(e1), tableBound(e2), tableBound(e3));
        Di.resize(tableBound(e1), tableBound(e2), tableBound(e3));
        snl.resize(tableBound(e1), tableBound(e2), tableBound(e3));
        forEachNode(e1, e2, e3, [&](int64_t i, int64_t j, int64_t k) {
            if (ndim == 3) kPlaced = k;
            // The second axis steps upward on screen (fj = 1 - j). The third is drawn obliquely,
            // each step adding bx to x and subtracting by from y.
            const double fi = static_cast<double>(i + 1), fj = static_cast<double>(1 - j),
                         fk = static_cast<double>(k + 1);
            PointRef c = ndim == 1 ? pt(dx * fi, dy)
                       : ndim == 2 ? pt(dx * fi, dy * fj)
                                   : pt(dx * fi + bx * fk, dy * fj - by * fk);
            Bu(i, j, k) = c;
            sum = sum + c;
            n += 1;
        });
    } catch (const plat::OutOfBoundsException&) {
        plat::MsgBox(plat::toText(ndim) + " " + plat::toText(e1) + " " + plat::toText(e2) + " " +
                     plat::toText(kPlaced));
        return;
    }
    // A negative first exponent gives no nodes, so there is nothing to centre.
    if (n == 0) return;

    const auto middle = pt(static_cast<double>(App().wwidth) / 2, static_cast<double>(App().hheight) / 2);
    // Moves the nodes' mean point to the middle of the working area. Example: nodes at (50,0) and
    // (100,0) with middle (400,300) are shifted by (325,300).
    const auto shift = middle - sum / n;
    forEachNode(e1, e2, e3, [&](int64_t i, int64_t j, int64_t k) {
        Bu(i, j, k) = Bu(i, j, k) + shift;
        auto d = plat::makeRef<Disque>(Bu(i, j, k), ray);
        d->x = Bu(i, j, k)->x;
        d->y = Bu(i, j, k)->y;
        Di(i, j, k) = d;
        append(d);
    });
    forEachNode(e1, e2, e3, [&](int64_t i, int64_t j, int64_t k) {
        auto t = plat::makeRef<plat::TextShape>();
        t->size = 30;
        t->font = "Helvetica";
        t->x = Bu(i, j, k)->x;
        // Each label sits 10 px below its node's centre.
        t->y = Bu(i, j, k)->y + 10;
        snl(i, j, k) = t;
        append(t);
    });
}

// Tries the disc's recorded Rang first and falls back to a linear search; -1 means the disc is not
// in the group.
int64_t DiscLattice::indexOf(const plat::Ref<Disque>& disc) const {
    // Where the disc was last recorded is the likely place; the item order is the fallback.
    if (disc->Rang >= 0 && disc->Rang < count() && item(disc->Rang).get() == disc.get()) return disc->Rang;
    for (int64_t a = 0; a < count(); ++a)
        if (item(a).get() == disc.get()) return a;
    return -1;
}

void DiscLattice::Substitute(const plat::Ref<Disque>& disc, const plat::Ref<Rect>& rect) {
    const int64_t a = indexOf(disc);
    if (a < 0) return;
    disc->Rang = a;
    rect->x = disc->x;
    rect->y = disc->y;
    // Removing and inserting at the same index keeps the item count, so every other node keeps its
    // index.
    remove(a);
    insert(a, rect);
}

void DiscLattice::Replace(const plat::Ref<Disque>& disc) {
    if (indexOf(disc) >= 0) return;
    // Whatever Substitute put at the recorded Rang is taken out, and the disc goes back there.
    remove(disc->Rang);
    insert(disc->Rang, disc);
}

}  // namespace Shapes

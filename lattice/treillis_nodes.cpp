// The lattice's node states: revealing, hiding, the random hint, hit-testing and painting.
#include <limits>
#include <string>

#include "lattice/treillis.h"
#include "platform/text.h"
#include "shell/app.h"

namespace Shapes {

namespace {
constexpr uint32_t kGrey = 0x808080;
// Labels are assigned as strings: g++ 12 warns wrongly about assigning short literals.
const std::string kTopLabel = "x";
const std::string kNoLabel;
}  // namespace

bool Treillis::hasNodes() const { return ndim >= 1 && ndim <= 3 && !Noeuds.isNil() && Noeuds->count() > 0; }

void Treillis::normalise(int64_t& i, int64_t& j, int64_t& k) const {
    if (ndim < 2) j = 0;
    if (ndim < 3) k = 0;
}

bool Treillis::isTop(int64_t i, int64_t j, int64_t k) const {
    normalise(i, j, k);
    return i == tdim(0) && j == tdim(1) && k == tdim(2);
}

// The lattice's node order: first coordinate outermost, each ascending.
template <class F>
void Treillis::forEachNode(F f) const {
    for (int64_t i = 0; i <= tdim(0); ++i)
        for (int64_t j = 0; j <= tdim(1); ++j)
            for (int64_t k = 0; k <= tdim(2); ++k) f(i, j, k);
}

void Treillis::RemplirDisque(int64_t i, int64_t j, int64_t k) {
    normalise(i, j, k);
    auto frame = plat::makeRef<Rect>(pt(0, 0), 70, 40);
    frame->borderColor = 0xFF0000;
    frame->borderWidth = 1.5;
    frame->fillColor = 0xFFFFFF;
    const int64_t d = CalculerDiviseur(i, j, k);
    Busy(i, j, k) = true;
    if (!hasNodes()) return;
    if (isTop(i, j, k) && !drapfin) {
        Noeuds->snl(i, j, k)->text = kTopLabel;
        return;
    }
    // A node shown already keeps its framed number; only its label is written again.
    Noeuds->Substitute(Noeuds->Di(i, j, k), frame);
    Noeuds->snl(i, j, k)->text = plat::toText(d);
}

void Treillis::EffacerDisque(int64_t i, int64_t j, int64_t k) {
    normalise(i, j, k);
    if (!Busy(i, j, k) || !hasNodes()) return;
    Noeuds->snl(i, j, k)->text = isTop(i, j, k) ? kTopLabel : kNoLabel;
    Noeuds->Replace(Noeuds->Di(i, j, k));
}

// The flags stay set: only Init clears them.
void Treillis::Effacer() {
    if (!hasNodes()) return;
    col(tdim(0), tdim(1), tdim(2)) = kGrey;
    Busy(tdim(0), tdim(1), tdim(2)) = true;
    forEachNode([this](int64_t i, int64_t j, int64_t k) { EffacerDisque(i, j, k); });
}

// Runs while painting: makes no repaint request.
void Treillis::Remplir() {
    if (!hasNodes()) return;
    col(tdim(0), tdim(1), tdim(2)) = kGrey;
    Busy(tdim(0), tdim(1), tdim(2)) = true;
    forEachNode([this](int64_t i, int64_t j, int64_t k) {
        if (Busy(i, j, k)) RemplirDisque(i, j, k);
    });
}

void Treillis::Occupertout() {
    drapfin = true;
    if (hasNodes()) forEachNode([this](int64_t i, int64_t j, int64_t k) { RemplirDisque(i, j, k); });
}

bool Treillis::UpdateNoeud(int64_t i, int64_t j, int64_t k) {
    RemplirDisque(i, j, k);
    nbusy += 1;
    return nbusy == Cardinal - 1;
}

bool Treillis::EngendrerDiviseur() {
    if (!hasNodes()) return false;
    auto& r = *App().r;
    auto draw = [&] {
        Pos.fill(0);
        if (ndim == 1) {
            Pos(0) = r.InRange(0, tdim(0) - 1);  // never the top node
            return;
        }
        for (int64_t a = 0; a < ndim; ++a) Pos(a) = r.InRange(0, tdim(a));
    };
    draw();
    for (int64_t tries = 0; Busy(Pos(0), Pos(1), Pos(2)) && tries < Cardinal; ++tries) draw();
    if (Busy(Pos(0), Pos(1), Pos(2))) return false;  // every draw fell on a revealed node
    return UpdateNoeud(Pos(0), Pos(1), Pos(2));
}

// A point on a disc as drawn finds that disc (the nearest, where drawn discs overlap); elsewhere
// the first node in node order whose sensitive circle, twice the drawn radius, holds the point.
bool Treillis::IdentifierNoeud(const PointRef& P) {
    Pos.fill(0);
    if (!hasNodes()) return false;
    bool onDrawn = false, inZone = false;
    int64_t found[3] = {0, 0, 0};
    double nearest = std::numeric_limits<double>::infinity();
    forEachNode([&](int64_t i, int64_t j, int64_t k) {
        const auto& d = Noeuds->Di(i, j, k);
        const double dist = P->Distance(d->center);
        if (dist < d->width / 2) {
            if (!onDrawn || dist < nearest) {
                found[0] = i, found[1] = j, found[2] = k;
                nearest = dist;
            }
            onDrawn = true;
        } else if (!onDrawn && !inZone && d->PointInDisc(P)) {
            found[0] = i, found[1] = j, found[2] = k;
            inZone = true;
        }
    });
    if (!onDrawn && !inZone) return false;
    for (int64_t a = 0; a < 3; ++a) Pos(a) = found[a];
    return true;
}

bool Treillis::Occupe() const { return Busy(Pos(0), Pos(1), Pos(2)); }

void Treillis::Paint(plat::Graphics& g) {
    if (!Aretes.isNil()) g.drawShape(*Aretes, 0, 0);
    if (!Noeuds.isNil()) g.drawShape(*Noeuds, 0, 0);
}

}  // namespace Shapes

// A set of numbered discs.
#include "shapes/boards/set_of_discs.h"

#include "platform/text.h"

namespace Shapes {

SetOfDiscs::SetOfDiscs(const plat::Array<PointRef>& centres, int64_t n, double r, double, uint32_t c1,
                       uint32_t c2, int64_t border, int64_t fill) {
    Cardinal = n;
    ray = r;
    // The arrays are emptied first, then grown one disc at a time by append.
    bp0.resize(-1);
    Di.resize(-1);
    for (int64_t i = 0; i < n; ++i) {
        bp0.append(centres(i));
        auto d = plat::makeRef<Disque>(bp0(i), ray);
        Di.append(d);
        d->x = bp0(i)->x;
        d->y = bp0(i)->y;
        d->borderWidth = 1.5;
        d->borderColor = c1;
        d->borderOpacity = static_cast<double>(border);
        d->scale = 1;
        d->fillColor = c2;
        d->fillOpacity = static_cast<double>(fill);
        // The label text and position are set on the disc's stm, but the label is not appended to
        // the set.
        d->stm->text = plat::toText(i + 1);
        d->stm->x = d->x;
        d->stm->y = d->y + 10;
        append(d);
    }
}

int64_t SetOfDiscs::IdentifierDisque(const PointRef& p) const {
    if (p.isNil()) plat::throwNilObject();
    int64_t chosen = -1;
    // Drawn later is drawn on top.
    for (int64_t i = Cardinal - 1; i >= 0 && chosen < 0; --i) {
        const auto& d = *Di(i);
        // Half the disc's width is its drawn radius.
        if (p->Distance(d.center) <= d.width / 2) chosen = i;
    }
    if (chosen < 0) {
        double best = 0;
        for (int64_t i = 0; i < Cardinal; ++i) {
            const auto& d = *Di(i);
            // Only discs whose sensitive zone holds the point compete, and the nearest centre
            // wins.
            if (!d.PointInDisc(p)) continue;
            const double dist = p->Distance(d.center);
            if (chosen < 0 || dist < best) {
                chosen = i;
                best = dist;
            }
        }
    }
    if (chosen < 0) return 0;
    // The number is read back from the label text, so the answer follows whatever text the label
    // carries.
    return plat::parseInteger(Di(chosen)->stm->text);
}

}  // namespace Shapes

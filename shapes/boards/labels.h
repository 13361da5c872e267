// Label helpers shared by the boards: the cell label as built, number texts and fill styles.
#pragma once
#include <cstdint>
#include <string>

#include "platform/shapes2d.h"
#include "platform/text.h"

namespace Shapes {

constexpr int64_t kEmptyMarker = -9999;

// Empty, 40, black, "Helvetica", bold, anchored by its top, at (x, y).
inline plat::Ref<plat::TextShape> newCellLabel(double x, double y) {
    auto t = plat::makeRef<plat::TextShape>();
    t->size = 40;
    t->fillColor = 0x000000;
    t->font = "Helvetica";
    t->bold = true;
    t->italic = false;
    t->verticalAlignment = 1;
    t->x = x;
    t->y = y;
    return t;
}

inline std::string numberText(int64_t v) { return v == kEmptyMarker ? std::string() : plat::toText(v); }

inline void styleLabel(plat::TextShape& t, double size, uint32_t colour, const std::string& font, bool bold,
                       bool italic) {
    t.size = size;
    t.fillColor = colour;
    t.font = font;
    t.bold = bold;
    t.italic = italic;
}

// Outline and fill of a board's square, in the order the boards set them.
template <class Square>
void styleSquare(Square& q, uint32_t c1, uint32_t c2, int64_t border, int64_t fill) {
    q.borderWidth = 1.5;
    q.borderColor = c1;
    q.borderOpacity = static_cast<double>(border);
    q.scale = 1.0;
    q.fillColor = c2;
    q.fillOpacity = static_cast<double>(fill);
}

}  // namespace Shapes

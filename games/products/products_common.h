// What the three number-placing puzzles share: the label style of their numbers, the repaint of the number carried.
#pragma once
#include <cstdint>

#include "platform/shapes2d.h"
#include "platform/text.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux::products {

inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr const char* kFont = "Helvetica";

// The number carried, shown at the pointer for one paint only: the label empties once drawn.
inline void showCarried(plat::TextShape& label, int64_t number, int64_t x, int64_t y) {
    label.text = plat::toText(number);
    label.x = static_cast<double>(x);
    label.y = static_cast<double>(y);
    // The window paints before this returns, so the label is seen during that paint.
    Jeu::repaint();
    label.text.clear();
}

inline plat::Ref<plat::LineShape> blackLine(double x1, double y1, double x2, double y2) {
    auto l = plat::makeRef<plat::LineShape>();
    l->x = x1;
    l->y = y1;
    l->x2 = x2;
    l->y2 = y2;
    l->borderColor = kBlack;
    l->borderOpacity = 100;
    l->borderWidth = 1.5;
    return l;
}

}  // namespace Jeux::products

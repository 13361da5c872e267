// Where the number wall's bricks go: rows centred on the working width, rising from mid-height.
#include "games/walls/jeumur.h"
#include "platform/text.h"

namespace Jeux {

// Fills the base row of n bricks first, then each shorter row, every row 50 px higher and half a
// step further right, so each brick sits between the two below it.
plat::Array<JeuMur::BrickPlace> JeuMur::brickPlaces(int64_t type, int64_t n, int64_t largeur,
                                                     int64_t hauteur) {
    const int64_t w = type == 1 ? 80 : 100;
    const int64_t textSize = type == 1 ? 30 : 25;
    const int64_t gap = 20;
    plat::Array<BrickPlace> out(n * (n + 1) / 2 - 1);
    // Centres the base row. Example: additive, n = 3, largeur 800: the row is 3·80 + 2·20 = 280
    // wide, so left0 = 260.
    double left0 = (static_cast<double>(largeur) - static_cast<double>(w * n + gap * (n - 1))) / 2.0;
    double top = static_cast<double>(hauteur) / 2.0;
    int64_t e = 0;
    for (int64_t j = n; j >= 1; --j) {
        for (int64_t l = 0; l < j; ++l) {
            BrickPlace& p = out(e++);
            p.left = plat::truncateToInt(static_cast<double>(l * (w + gap)) + left0);
            p.top = plat::truncateToInt(top);
            p.width = w;
            p.height = 40;
            p.textSize = textSize;
        }
        // Rows are 40 high, so a 50 px rise leaves a 10 px gap. Moving right by (w + gap)/2 (50
        // for the additive wall) gives the next row left0 = 310.
        top -= 50.0;
        left0 += static_cast<double>(w + gap) / 2.0;
    }
    return out;
}

}  // namespace Jeux

// Where the decoding puzzle's grids, result lines, labels and answer fields stand.
#include "games/decoding/jeudeco.h"

#include "platform/text.h"

namespace Jeux {

BoardGeometry boardGeometry(int64_t n, int64_t largeur, double coeff) {
    BoardGeometry g;
    const double width = static_cast<double>(largeur);
    const double size = static_cast<double>(n);
    // Three or four rows use cells of 80 units starting at 2/9 of the width; five rows use cells
    // of 90 units starting at 1/9.
    if (n < 5) {
        g.cot = 80 * coeff;
        g.w0 = 2 * width / 9;
    } else {
        g.cot = 90 * coeff;
        g.w0 = width / 9;
    }
    g.h0 = 50 * coeff;
    g.valueLeft = 5 * width / 9;
    g.fieldTop = plat::truncateToInt(g.h0 + (size + 1.1) * g.cot);
    g.fieldWidth = plat::truncateToInt(60 * coeff);
    g.fieldHeight = plat::truncateToInt(45 * coeff);
    g.labelY = g.h0 + (size + 1) * g.cot + 45 * coeff;
    for (int j = 0; j <= 3; ++j) {
        // Fields stand two cells apart, each label 45 units left of its field; with coeff 1 and
        // cot 80, field j starts at w0 + 85 + 160j.
        g.fieldLeft[j] = plat::truncateToInt(g.w0 + 85 * coeff + 2 * j * g.cot);
        g.labelX[j] = g.w0 + 40 * coeff + 2 * j * g.cot;
    }
    return g;
}

}  // namespace Jeux

// The base class's own operations.
#include "play/jeu.h"

#include "shell/app.h"

namespace Jeux {

void Jeu::layout() {
    largeur = App().wwidth;
    hauteur = App().hheight;
    coeff = 1.0;
}

bool Jeu::PointInSquare(int64_t x, int64_t y, int64_t x0, int64_t y0, int64_t side) {
    return x >= x0 && x <= x0 + side && y >= y0 && y <= y0 + side;
}

}  // namespace Jeux

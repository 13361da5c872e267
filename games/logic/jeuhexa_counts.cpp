// The hexagon puzzle's neighbourhoods, clues and verdict.
#include <algorithm>

#include "games/logic/jeuhexa.h"
#include "platform/message_box.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

// For a 2-3-2 grid (m = 1), cell (0,0) gets row −1 skipped, row 0 columns −1..1 clamped to 0..1,
// and row 1 columns 0..1. That gives (0,0), (0,1), (1,0), (1,1).
std::vector<std::pair<int64_t, int64_t>> JeuHexa::voisinage(int64_t i, int64_t j) const {
    const int64_t last = jmax.ubound();
    const int64_t m = last / 2;
    std::vector<std::pair<int64_t, int64_t>> cells;
    auto add = [&](int64_t r, int64_t lo, int64_t hi) {
        if (r < 0 || r > last) return;
        for (int64_t l = std::max<int64_t>(lo, 0); l <= std::min(hi, jmax(r)); ++l) cells.emplace_back(r, l);
    };
    // A row nearer the middle is half a cell further left, so its columns shift by one.
    if (i < m) {
        add(i - 1, j - 1, j);
        add(i, j - 1, j + 1);
        add(i + 1, j, j + 1);
    } else if (i == m) {
        add(i - 1, j - 1, j);
        add(i, j - 1, j + 1);
        add(i + 1, j - 1, j);
    } else {
        add(i - 1, j, j + 1);
        add(i, j - 1, j + 1);
        add(i + 1, j - 1, j);
    }
    return cells;
}

plat::Array2<int64_t> JeuHexa::compter(const plat::Array2<int64_t>& v) const {
    // The array is sized for the largest grid, and only the cells of the current grid are written.
    plat::Array2<int64_t> n(5, 6);
    for (int64_t i = 0; i <= jmax.ubound(); ++i)
        for (int64_t j = 0; j <= jmax(i); ++j) {
            int64_t s = 0;
            for (const auto& [r, l] : voisinage(i, j)) s += v(r, l);
            n(i, j) = s;
        }
    return n;
}

void JeuHexa::calculernombres() { nomb = compter(resu); }

void JeuHexa::Valider() {
    if (casesvides() > 0) {
        plat::MsgBox("Il ne peut pas subsister de cases blanches !");
        return;
    }
    // The counts of the player's colouring are compared with the clues, so another colouring with
    // the same clues also satisfies sol2.
    prop = compter(datah);
    cacherboutons();
    // The player's counts are painted first, then the verdict is given, then the board goes back
    // to its click squares.
    drapvalid = true;
    repaint();
    sol1 = true;
    sol2 = true;
    for (int64_t i = 0; i <= jmax.ubound(); ++i)
        for (int64_t j = 0; j <= jmax(i); ++j) {
            // sol1 demands the hidden colouring itself.
            sol1 = sol1 && datah(i, j) == resu(i, j);
            sol2 = sol2 && prop(i, j) == nomb(i, j);
        }
    bravo();
    drapvalid = false;
    repaint();
}

}  // namespace Jeux

// The medal-flipping puzzle's figures with their medals, and the thumbnails of the targets.
#include <algorithm>
#include <cmath>

#include "games/logic/jeuret.h"

namespace Jeux {

namespace {
// This casts toward zero rather than flooring, so -64.95 becomes -64.
int64_t trunc(double v) { return static_cast<int64_t>(v); }
}  // namespace

// The outline through the corners listed in pol, the inner lines, then the medals in number order.
void JeuRet::dessinerFigure(plat::Graphics& g, int64_t row,
                            const std::vector<std::pair<int64_t, int64_t>>& lignes) {
    // pol alternates x and y for each corner, so it is copied as a flat coordinate list.
    std::vector<double> xy;
    for (int64_t i = 0; i <= pol.ubound(); ++i) xy.push_back(static_cast<double>(pol(i)));
    g.drawPolygon(xy);
    for (const auto& [a, b] : lignes)
        g.drawLine(static_cast<double>(x(a)), static_cast<double>(y(a)), static_cast<double>(x(b)),
                   static_cast<double>(y(b)));
    // Medals take their colour from colsolu's row. Row 0 is the live board, and rows 1 to Nsol are
    // the targets shown in thumbnails.
    for (int64_t j = 0; j <= x.ubound(); ++j) {
        D->fillColor = colsolu(row, j);
        D->Paint(g, static_cast<double>(x(j)), static_cast<double>(y(j)));
    }
}

namespace {
plat::Array<int64_t> coins(const plat::Array<int64_t>& x, const plat::Array<int64_t>& y,
                           std::initializer_list<int64_t> medailles) {
    // The size given is the upper bound, so three medals fill six entries, each x followed by its
    // y.
    plat::Array<int64_t> p(static_cast<int64_t>(2 * medailles.size()) - 1);
    int64_t i = 0;
    for (int64_t m : medailles) {
        p(i++) = x(m);
        p(i++) = y(m);
    }
    return p;
}
}  // namespace

// The base starts at (x0, y0): medals 0 to 2 lie on the base, 3 and 4 halfway up, and 5 at the
// apex. ty is negative, so rows rise. With a size of 150, dx is 75 and ty is -64.
void JeuRet::Triangle(plat::Graphics& g, int64_t size, int64_t x0, int64_t y0, int64_t row) {
    dx = size / 2;
    tx = dx / 2;
    ty = trunc(-std::sqrt(3.0) * static_cast<double>(dx) / 2);
    x(0) = x0;           y(0) = y0;
    x(1) = x(0) + dx;    y(1) = y(0);
    x(2) = x(1) + dx;    y(2) = y(1);
    x(3) = x(0) + tx;    y(3) = y(0) + ty;
    x(4) = x(3) + dx;    y(4) = y(3);
    x(5) = x(3) + tx;    y(5) = y(3) + ty;
    pol = coins(x, y, {0, 2, 5});
    dessinerFigure(g, row, {});
}

// Medal 3r + k sits in column k of row r, with rows counted upward. The inner lines are the middle
// row, the middle column and both diagonals.
void JeuRet::carre(plat::Graphics& g, int64_t size, int64_t x0, int64_t y0, int64_t row) {
    dx = size / 2;
    ty = -dx;
    for (int64_t r = 0; r <= 2; ++r)
        for (int64_t k = 0; k <= 2; ++k) {
            x(3 * r + k) = x0 + k * dx;
            y(3 * r + k) = y0 + r * ty;
        }
    pol = coins(x, y, {0, 2, 8, 6});
    dessinerFigure(g, row, {{3, 5}, {1, 7}, {0, 8}, {2, 6}});
}

// Corners 0 to 4 run round from the base's left end. Medals 5 to 8 are the midpoints of sides 0-1
// to 3-4, 9 is the midpoint of side 4-0, and 10 is the centre. Each inner line joins a corner to
// the opposite midpoint.
void JeuRet::penta(plat::Graphics& g, int64_t size, int64_t x0, int64_t y0, int64_t row) {
    const double a = static_cast<double>(size);
    const double fx = static_cast<double>(x0), fy = static_cast<double>(y0);
    x(0) = x0;                        y(0) = y0;
    x(1) = x0 + size;                 y(1) = y0;
    x(2) = trunc(fx + 1.31 * a);      y(2) = trunc(fy - 0.95 * a);
    x(3) = trunc(fx + 0.5 * a);       y(3) = trunc(fy - 1.54 * a);
    x(4) = trunc(fx - 0.31 * a);      y(4) = trunc(fy - 0.95 * a);
    for (int64_t j = 5; j <= 8; ++j) {
        x(j) = (x(j - 5) + x(j - 4)) / 2;
        y(j) = (y(j - 5) + y(j - 4)) / 2;
    }
    x(9) = (x(0) + x(4)) / 2;
    y(9) = (y(0) + y(4)) / 2;
    x(10) = trunc(fx + 0.5 * a);
    y(10) = trunc(fy - 0.688 * a);
    pol = coins(x, y, {0, 1, 2, 3, 4});
    dessinerFigure(g, row, {{0, 7}, {1, 8}, {2, 9}, {3, 5}, {4, 6}});
}

// Works out div, the number of thumbnail sides across the width, along with the side s and each
// thumbnail's lower-left corner.
JeuRet::Vignettes JeuRet::calculerVignettes() const {
    Vignettes v;
    const double W = static_cast<double>(largeur), H = static_cast<double>(hauteur);
    switch (taille) {
    case 3: {
        // At 1200 by 800, m is 5.196, div is 8, s is 150 and e is 100. That gives columns at 500,
        // 750 and 1000 and rows at 220, 440 and 660.
        const double m = std::max(4.0, 3.464 * W / H);
        v.div = trunc(3 * m / 2 + 1);
        v.s = W / static_cast<double>(v.div);
        const double e = W * static_cast<double>(v.div - 4) / (6 * static_cast<double>(v.div));
        v.X1 = W / 3 + e;
        v.X2 = W / 3 + 2 * e + v.s;
        v.X3 = W / 3 + 3 * e + 2 * v.s;
        v.Y1 = (H - 3 * v.s) / 5 + v.s;
        v.Y2 = 2 * v.Y1;
        v.Y3 = 3 * v.Y1;
        v.coins = {{v.X1, v.Y1}, {v.X2, v.Y1}, {v.X3, v.Y1}, {v.X1, v.Y2}, {v.X2, v.Y2}, {v.X3, v.Y2},
                   {(v.X1 + v.X2) / 2, v.Y3}, {(v.X2 + v.X3) / 2, v.Y3}};
        break;
    }
    case 4: {
        // At 1200 by 800, m stays 4, so div is 6 and s is 200. This forms a 2 by 2 block at x
        // about 667 and 933, y about 333 and 667.
        const double m = std::max(4.0, 2 * W / H);
        v.div = trunc(3 * m / 2);
        v.s = W / static_cast<double>(v.div);
        const double e = W * static_cast<double>(v.div - 4) / (6 * static_cast<double>(v.div));
        v.X1 = W / 2 + e;
        v.X2 = W / 2 + v.s + 2 * e;
        v.g = (H - 2 * v.s) / 3;
        v.Y1 = v.g + v.s;
        v.Y2 = 2 * v.Y1;
        v.coins = {{v.X1, v.Y1}, {v.X2, v.Y1}, {v.X1, v.Y2}, {v.X2, v.Y2}};
        break;
    }
    default: {
        // At 1200 by 800, the ceiling of 4.62 is 5, so div is 7 and s is about 171. Both
        // thumbnails sit at x about 814.
        v.div = trunc(3 * std::ceil(3.08 * W / H) / 2);
        v.s = W / static_cast<double>(v.div);
        v.X = W * static_cast<double>(3 * v.div - 2) / (4 * static_cast<double>(v.div));
        v.g = (H - 3.08 * v.s) / 3;
        v.coins = {{v.X, H - (2 * v.g + 1.54 * v.s)}, {v.X, H - v.g}};
        break;
    }
    }
    return v;
}

void JeuRet::SolutionsTriangle(plat::Graphics& g) {
    const Vignettes v = calculerVignettes();
    div = v.div;
    // Thumbnail k shows target k's colours. Each call overwrites x, y and pol.
    for (int64_t k = 1; k <= Nsol; ++k) {
        const auto& c = v.coins[static_cast<size_t>(k - 1)];
        Triangle(g, trunc(v.s), trunc(c.first), trunc(c.second), k);
    }
}

void JeuRet::solutionscarre(plat::Graphics& g) {
    const Vignettes v = calculerVignettes();
    div = v.div;
    for (int64_t k = 1; k <= Nsol; ++k) {
        const auto& c = v.coins[static_cast<size_t>(k - 1)];
        carre(g, trunc(v.s), trunc(c.first), trunc(c.second), k);
    }
}

void JeuRet::solutionspenta(plat::Graphics& g) {
    const Vignettes v = calculerVignettes();
    div = v.div;
    for (int64_t k = 1; k <= Nsol; ++k) {
        const auto& c = v.coins[static_cast<size_t>(k - 1)];
        penta(g, trunc(v.s), trunc(c.first), trunc(c.second), k);
    }
}

}  // namespace Jeux

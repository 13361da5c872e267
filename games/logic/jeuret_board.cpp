// The medal-flipping puzzle's board: the medal disc, the flip and choice squares, painting and presses.
#include <cmath>

#include "games/logic/jeuret.h"
#include "platform/text.h"
#include "shapes/point.h"

namespace Jeux {

// Runs the base layout, then rebuilds the disc and every square from the current size and coeff.
// The disc's radius of 32 is scaled later, when paint sets its scale to coeff.
void JeuRet::layout() {
    Jeu::layout();
    D = plat::makeRef<Shapes::Disque>(32.0);
    D->fillOpacity = 100;
    D->borderColor = 0xFFFFFF;
    D->scale = 1.0;
    // CreerButs has to run before GarnirButs, which labels the squares it builds.
    CreerButs();
    GarnirButs();
    repaint();
}

// Centres of the flip squares come first, one for each flip group in groupe's order, followed by
// one choice square for each target. For taille 3 that gives 3 flips and 8 choices, 11 squares in
// all.
void JeuRet::CreerButs() {
    const Vignettes v = calculerVignettes();
    div = v.div;
    const double W = static_cast<double>(largeur), H = static_cast<double>(hauteur), c = coeff;
    std::vector<std::pair<double, double>> centres;
    switch (taille) {
    case 3:
        centres = {{W / 6 - 31 * c, H / 2},
                   {W / 3 + 25 * c, H / 2 + 25 * c},
                   {W / 4 + 25 * c, H / 2 - std::sqrt(3.0) * W / 12 - 25 * c}};
        // Each choice square sits just inside its thumbnail, half a thumbnail side above the
        // corner that v.coins gives.
        for (const auto& [cx, cy] : v.coins) centres.emplace_back(cx + 11, cy - v.s / 2 + 13 * c);
        break;
    case 4:
        centres = {{W / 6 - 31 * c, H / 2},
                   {W / 6 - 31 * c, H / 2 - W / 12},
                   {W / 6 - 31 * c, H / 2 - W / 6},
                   {W / 6, H / 2 + 30 * c},
                   {W / 4, H / 2 + 30 * c},
                   {W / 3, H / 2 + 30 * c},
                   {W / 3 + 32 * c, H / 2 - W / 6 - 18 * c},
                   {W / 3 + 32 * c, H / 2 + 30 * c}};
        for (const auto& [cx, cy] : v.coins) centres.emplace_back(cx + 20 * c + 13, cy - v.s - 28 * c);
        break;
    default:
        centres = {{W / 6 - 31 * c, H / 2},
                   {W / 3 - 5 * c, H / 2 + 30 * c},
                   {2.31 * W / 6 + 23 * c, H / 2 - 0.95 * W / 6 + 23 * c},
                   {W / 4 + 24 * c, H / 2 - 1.54 * W / 6 - 18 * c},
                   {0.69 * W / 6 - 10 * c, H / 2 - 0.95 * W / 6 - 31 * c},
                   {W / 4, H / 2 + 30 * c},
                   {2.16 * W / 6 + 25 * c, H / 2 - 0.47 * W / 6 + 15 * c},
                   {3.8 * W / 12 + 26 * c, H / 2 - 1.25 * W / 6 - 29 * c},
                   {2.2 * W / 12 - 28 * c, H / 2 - 1.25 * W / 6 - 28 * c},
                   {1.68 * W / 12 - 35 * c, H / 2 - 0.47 * W / 6 + 15 * c},
                   // Beside the thumbnails, but measured from two thirds of the height.
                   {v.X - 30, 2 * H / 3 - (2 * v.g + 1.54 * v.s) + 40 * c},
                   {v.X - 30, 2 * H / 3 - v.g + 40 * c}};
        break;
    }
    const auto n = static_cast<int64_t>(centres.size());
    // plat::Array takes its upper bound, so n - 1 holds n points.
    plat::Array<Shapes::PointRef> points(n - 1);
    for (int64_t i = 0; i < n; ++i)
        points(i) = Shapes::pt(centres[static_cast<size_t>(i)].first, centres[static_cast<size_t>(i)].second);
    Buts = plat::makeRef<Shapes::SetOfSquares>(points, n, 26 * c, 1.0, 0x000000, 0xFFFFFF, 100, 100);
}

void JeuRet::GarnirButs() {
    // Only choice squares get a label, numbered from 1 in target order. For taille 4, squares 8 to
    // 11 read 1 to 4.
    for (int64_t i = nbut; i < Buts->Cardinal; ++i) Buts->snl(i)->text = plat::toText(i - nbut + 1);
}

// The thumbnails are drawn before the main figure, so x, y and pol are left holding the main
// figure's points. The squares are drawn on top of both.
void JeuRet::paint(plat::Graphics& g) {
    D->scale = coeff;
    g.setPenColor(0xFFFFFF);
    const int64_t side = largeur / 6, x0 = largeur / 6, y0 = hauteur / 2;
    switch (taille) {
    case 3:
        SolutionsTriangle(g);
        Triangle(g, side, x0, y0, 0);
        break;
    case 4:
        solutionscarre(g);
        carre(g, side, x0, y0, 0);
        break;
    default:
        solutionspenta(g);
        penta(g, side, x0, y0, 0);
        break;
    }
    g.drawShape(*Buts, 0, 0);
}

bool JeuRet::MouseDown(int64_t px, int64_t py) {
    // Every square under the press acts, not only the first. The press counts as handled even when
    // no square was hit.
    for (int64_t i = 0; i < Buts->Cardinal; ++i)
        if (Buts->Qu(i)->MouseInSquare(static_cast<double>(px), static_cast<double>(py))) ExecuterActionBut(i);
    repaint();
    return true;
}

}  // namespace Jeux

// The hexagon puzzle's board: where the two honeycombs stand, how they are drawn, and the clicks.
#include <cmath>

#include "games/logic/jeuhexa.h"
#include "platform/text.h"
#include "shapes/point.h"

namespace Jeux {

namespace {
// The centres of two neighbouring cells in a row lie cot times this value apart, which is the
// width of a hexagon of side cot.
const double kRac3 = std::sqrt(3.0);
}

int64_t JeuHexa::decalage(int64_t r) const {
    // m is the middle row, and the offset climbs to it and falls after it. With rows 0 to 4, m is
    // 2 and rows 0 to 4 get offsets 0, 1, 2, 1, 0.
    const int64_t m = jmax.ubound() / 2;
    return r <= m ? r : jmax.ubound() - r;
}

void JeuHexa::layout() {
    Jeu::layout();
    // This choice makes one cell cot·√3 = largeur / 12 wide, so both honeycombs share the window's
    // width.
    cot = static_cast<double>(largeur) / (12 * kRac3);
    Hexa = plat::makeRef<Shapes::Hexagone>(cot);
    const double a = 4.18879020470984;
    // Each row moves by −r·Vy vertically and by decalage(r)·Vx horizontally, a vector of the
    // length of one cell step.
    Vx = std::cos(a) * cot * kRac3;
    Vy = std::sin(a) * cot * kRac3;
    const double l = static_cast<double>(largeur);
    // depa is the left board's origin and depb is the right board's, half the window further on.
    // Size 5 has wider rows, so it starts one full cell step left instead of half a step.
    depa = static_cast<int64_t>(taille == 5 ? l / 4 - kRac3 * cot : l / 4 - kRac3 * cot / 2);
    depb = static_cast<int64_t>(static_cast<double>(depa) + l / 2);
    Depy = static_cast<double>(hauteur) / 4;
    // Depx is left on the right board because the click squares built below stand on that board's
    // cells.
    Depx = static_cast<double>(depb);

    const double pas = Hexa->cot * kRac3;
    const int64_t n = nombreCases();
    // The argument is the upper bound, so there are n points, numbered row by row in the order
    // that caseDeIndex undoes.
    plat::Array<Shapes::PointRef> points(n - 1);
    int64_t k = 0;
    for (int64_t r = 0; r <= jmax.ubound(); ++r)
        for (int64_t c = 0; c <= jmax(r); ++c)
            points(k++) = Shapes::pt(Depx + static_cast<double>(decalage(r)) * Vx + static_cast<double>(c) * pas,
                                     Depy - static_cast<double>(r) * Vy);
    Buts = plat::makeRef<Shapes::SetOfSquares>(points, n, 26 * coeff, 1.0, 0x000000, 0xFFFFFF, 100, 100);
}

void JeuHexa::paint(plat::Graphics& g) {
    // Depx is read by every row routine, so it is switched per board. The left board shows
    // outlines and the clues; the right board shows the player's filled cells.
    Depx = static_cast<double>(depa);
    Hexa->borderWidth = 1.5;
    Hexa->fillOpacity = 0;
    Hexa->borderColor = 0xFFFFFF;
    DrawGrille(g);

    g.setPenColor(0xFFFFFF);
    g.setTextSize(40 * coeff);
    g.setBold(true);
    g.setFont("Helvetica");
    EcrireGrille(g);

    Depx = static_cast<double>(depb);
    Hexa->borderColor = 0x000000;
    Hexa->borderWidth = 1;
    Hexa->fillOpacity = 100;
    // After a verdict that matched the clues, the colours are rebuilt from datah before drawing.
    if (sol2) DrawGrilleSol(g);
    else DrawGrille(g);

    // While a verdict is shown, the right board carries the counts of the player's colouring in
    // place of the click squares.
    if (drapvalid) EcrireGrilleSol(g);
    else g.drawShape(*Buts, 0, 0);
}

void JeuHexa::DrawGrille(plat::Graphics& g) {
    for (int64_t r = 0; r <= jmax.ubound(); ++r)
        Drawligne(r, Depx + static_cast<double>(decalage(r)) * Vx, Depy - static_cast<double>(r) * Vy, jmax(r) + 1, g);
}

void JeuHexa::DrawGrilleSol(plat::Graphics& g) {
    // Walks the cells of the grid alone: the module's column count may belong to another board.
    for (int64_t r = 0; r <= jmax.ubound(); ++r)
        for (int64_t c = 0; c <= jmax(r); ++c) colorier(r, c);
    DrawGrille(g);
}

void JeuHexa::Drawligne(int64_t r, double x, double y, int64_t n, plat::Graphics& g) {
    for (int64_t i = 0; i < n; ++i) {
        Hexa->x = x + static_cast<double>(i) * kRac3 * Hexa->cot;
        Hexa->y = y;
        Hexa->fillColor = col(r, i);
        g.drawShape(*Hexa, 0, 0);
    }
}

void JeuHexa::EcrireGrille(plat::Graphics& g) {
    for (int64_t r = 0; r <= jmax.ubound(); ++r)
        EcrireLigne(r, Depx + static_cast<double>(decalage(r)) * Vx, Depy - static_cast<double>(r) * Vy, jmax(r) + 1, g);
}

void JeuHexa::EcrireGrilleSol(plat::Graphics& g) {
    for (int64_t r = 0; r <= jmax.ubound(); ++r)
        EcrireLigneSol(r, Depx + static_cast<double>(decalage(r)) * Vx, Depy - static_cast<double>(r) * Vy, jmax(r) + 1,
                       g);
}

void JeuHexa::EcrireLigne(int64_t r, double x, double y, int64_t n, plat::Graphics& g) {
    for (int64_t i = 0; i < n; ++i)
        g.drawText(plat::toText(nomb(r, i)), x + static_cast<double>(i) * kRac3 * cot - 10 * coeff, y + 10 * coeff);
}

void JeuHexa::EcrireLigneSol(int64_t r, double x, double y, int64_t n, plat::Graphics& g) {
    for (int64_t i = 0; i < n; ++i)
        g.drawText(plat::toText(prop(r, i)), x + static_cast<double>(i) * kRac3 * cot - 10, y + 10);
}

bool JeuHexa::MouseDown(int64_t x, int64_t y) {
    // Each square that holds the point is acted on. The press is never reported as handled.
    for (int64_t k = 0; k < Buts->Cardinal; ++k)
        if (Buts->Qu(k)->MouseInSquare(static_cast<double>(x), static_cast<double>(y))) ExecuterActionBut(k);
    repaint();
    return false;
}

}  // namespace Jeux

// "Produits en cube": the cube, its vertex discs and numbers, the net of face products and the reserve.
#include "games/products/jeuprcub.h"
#include "games/products/products_common.h"
#include "platform/text.h"
#include "shapes/tip_hexagone.h"

namespace Jeux {

using products::kBlack;
using products::kFont;
using products::kWhite;

namespace {

// (a, b) of squares 0 to 5 (left, right, front, back, bottom, top) for each net type.
constexpr int kNet[3][6][2] = {
    {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {1, 1}, {1, -1}},
    {{1, 0}, {3, -1}, {2, 0}, {0, 0}, {4, -1}, {2, -1}},
    {{0, 0}, {2, -1}, {1, 0}, {2, -2}, {3, -2}, {1, -1}},
};

// -pi/8 and -pi/4, with pi taken as 3.14159265353238.
constexpr double kTopArrowTurn = -0.3926990816915475;
constexpr double kNetArrowTurn = -0.785398163383095;

}  // namespace

plat::Array<Shapes::PointRef> JeuPrCub::netCentres(int64_t size, double largeur, double hauteur, double cot) {
    plat::Array<Shapes::PointRef> out;
    if (size < 3 || size > 5) return out;
    // Size 3 to 5 picks row 0 to 2 of kNet; with largeur 1000, hauteur 800 and cot 90, square 1 of
    // type 1, (2, 0), lands at (380, 320).
    for (const auto& ab : kNet[size - 3])
        out.append(Shapes::pt(0.2 * largeur + ab[0] * cot, 0.4 * hauteur + ab[1] * cot));
    return out;
}

void JeuPrCub::layout() {
    Jeu::layout();
    const double w = static_cast<double>(largeur), ht = static_cast<double>(hauteur);
    cot = 90 * coeff;
    cotecube = 250 * coeff;
    KC = plat::makeRef<Shapes::Cube>(Shapes::pt(w * 0.5, ht / 2), Shapes::pt(0, -cotecube),
                                     Shapes::pt(cotecube, 0), Shapes::pt(cotecube / 2, -cotecube / 2));
    D = plat::makeRef<Shapes::Disque>(50 * coeff);
    for (const auto& c : netCentres(App().Taille, w, ht, cot)) bq.append(c);
    Devel = plat::makeRef<Shapes::SetOfSquares>(bq, 6, cot, 1.0, kBlack, kWhite, 100, 100);
    // val follows the net's square order: left, right, front, back, bottom, top.
    for (int64_t i = 0; i <= 1; ++i) {
        val(i) = lat(i);
        val(i + 2) = front(i);
        val(i + 4) = horiz(i);
    }
    Devel->Garnir(val, 40, kBlack, kFont, true, false);
    G2 = plat::makeRef<Shapes::Ligne>(Shapes::pt(0.4 * w, 0.8 * ht), 8, 40.0, kBlack, kWhite, 100, 100);
    st = plat::makeRef<plat::TextShape>();
    st->font = kFont;
    st->size = 30;
    st->bold = true;
    // The vertices can be hit before the first paint.
    placeVertices();
}

// The origin gets the same (50, 50) offset that paint draws the cube with, so the points sit on
// the drawn corners; following the header's convention, bp2 steps right, bp3 back and bp1 up.
void JeuPrCub::placeVertices() {
    const auto o = KC->bp + Shapes::pt(50, 50);
    const auto& u = KC->bp1;
    const auto& v = KC->bp2;
    const auto& w = KC->bp3;
    bp(0, 0, 0) = o;
    bp(1, 0, 0) = o + v;
    bp(0, 1, 0) = o + w;
    bp(1, 1, 0) = o + v + w;
    for (int64_t i = 0; i <= 1; ++i)
        for (int64_t j = 0; j <= 1; ++j) bp(i, j, 1) = bp(i, j, 0) + u;
}

// The reserve is refilled from nombres on every paint so a lifted number's empty slot shows, and
// the carried number is drawn last, over everything.
void JeuPrCub::paint(plat::Graphics& g) {
    g.drawShape(*KC, 50, 50);
    GarnirCube(g);
    g.drawShape(*Devel, 0, 0);
    DrawFleche(g);
    G2->GarnirLigne(nombres, 30 * coeff, kBlack, kFont, true, false);
    g.drawShape(*G2, 0, 0);
    if (travel != Vide) g.drawShape(*st, 0, 0);
}

// The shapes made here are held by reference, so that a recording of the paint may keep them.
void JeuPrCub::GarnirCube(plat::Graphics& g) {
    auto tip = plat::makeRef<Shapes::Tip>();
    placeVertices();
    const auto& a = bp(0, 0, 1);
    const auto& b = bp(1, 1, 1);
    // The arrow head sits 95% of the way from a to b: a = (100, 100) and b = (400, 300) give (385,
    // 290).
    const auto head = a * 0.05 + b * 0.95;
    const auto diagonal = products::blackLine(a->x, a->y, b->x, b->y);
    g.drawShape(*diagonal, 0, 0);
    tip->Draw(g, kTopArrowTurn, head->x, head->y);
    D->scale = 1;
    D->fillOpacity = 100;
    for (int64_t i = 0; i <= 1; ++i)
        for (int64_t j = 0; j <= 1; ++j)
            for (int64_t k = 0; k <= 1; ++k) {
                const auto& p = bp(i, j, k);
                g.drawShape(*D, p->x, p->y);
                // Each strdata entry is dereferenced, so it must exist before the first paint;
                // labels go 10*coeff below the disc's centre and a Vide number shows blank.
                auto& label = *strdata(i, j, k);
                label.text = data(i, j, k) == Vide ? std::string() : plat::toText(data(i, j, k));
                g.drawShape(label, p->x, p->y + 10 * coeff);
            }
}

void JeuPrCub::DrawFleche(plat::Graphics& g) {
    auto tip = plat::makeRef<Shapes::Tip>();
    // The arrow crosses square 5 (the top) corner to corner: centre (290, 230) with cot 90 gives p
    // = (245, 275) and q = (335, 185), where the tip is drawn turned by kNetArrowTurn.
    const auto p = bq(5) - Shapes::pt(cot / 2, -cot / 2);
    const auto q = bq(5) + Shapes::pt(cot / 2, -cot / 2);
    const auto diagonal = products::blackLine(p->x, p->y, q->x, q->y);
    g.drawShape(*diagonal, 0, 0);
    tip->rotation = kNetArrowTurn;
    tip->x = q->x;
    tip->y = q->y;
    g.drawShape(*tip, 0, 0);
}

}  // namespace Jeux

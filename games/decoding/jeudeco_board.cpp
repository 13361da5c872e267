// The decoding puzzle's board: letter and value grids, result lines, answer fields and labels.
#include "games/decoding/jeudeco.h"

#include "platform/shapes2d.h"
#include "play/work_window.h"
#include "shapes/boards/grille.h"
#include "shapes/boards/ligne_colonne.h"
#include "shell/app.h"

namespace Jeux {

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
const char* const kLabels[4] = {"A =", "B =", "C =", "D ="};
}  // namespace

void JeuDeco::layout() {
    Jeu::layout();
    const BoardGeometry geo = boardGeometry(n(), largeur, coeff);
    w0 = geo.w0;
    h0 = geo.h0;
    cot = geo.cot;
    const double size = static_cast<double>(n());
    const double textSize = 30 * coeff;

    auto p1 = Shapes::pt(w0, h0);
    auto p2 = Shapes::pt(geo.valueLeft, h0);
    // p3 lies just under the letter grid and p4 half a cell beyond its right edge; with n = 3 and
    // cot = 80, p3 = (w0, h0 + 240) and p4 = (w0 + 280, h0).
    auto p3 = p1 + Shapes::pt(0, size * cot);
    auto p4 = p1 + Shapes::pt((size + 0.5) * cot, 0);

    // Builds the four shapes afresh: G1 is the letter grid filled from cases, G2 the value grid at
    // valueLeft, G3 the column results under G1 and G4 the row results to its right. G2 is left
    // empty here, and showValueGrid fills it from res.
    G1 = plat::makeRef<Shapes::Grille>(p1, n(), n(), cot, 0.6, kBlack, kWhite, 100, 0);
    G1->GarnirGrilleSymb(cases, textSize, kBlack, "Helvetica", true, false);
    G2 = plat::makeRef<Shapes::Grille>(p2, n(), n(), cot, 0.6, kBlack, kWhite, 100, 0);
    G3 = plat::makeRef<Shapes::Ligne>(p3, n(), cot, kBlack, kWhite, 0, 0);
    G4 = plat::makeRef<Shapes::Colonne>(p4, n(), cot, kBlack, kWhite, 0, 0);
    G3->GarnirLigne(col, textSize, kBlack, "Helvetica", true, false);
    G4->GarnirColonne(lig, textSize, kBlack, "Helvetica", true, false);

    // Blanks every value cell, so the value grid shows nothing until writeLetterCells puts a
    // letter's value in.
    for (int64_t r = 0; r < n(); ++r)
        for (int64_t c = 0; c < n(); ++c) res(r, c) = Vide;

    auto& wnd = App().wnd;
    for (int64_t j = 0; j <= 3; ++j) {
        auto f = wnd->EditF(j);
        f->setLeft(geo.fieldLeft[j]);
        f->setTop(geo.fieldTop);
        f->setWidth(geo.fieldWidth);
        f->setHeight(geo.fieldHeight);
        f->setHasBorder(true);
        f->setVisible(true);
        f->setBackgroundColor(kWhite);
        f->setReadOnly(false);
        f->setTextSize(textSize);
        f->setFontName("Helvetica");
        f->setAlignment(plat::TextAlign::Center);
    }
}

void JeuDeco::paint(plat::Graphics& g) {
    // The shapes exist only once layout has run, and layout runs only for a puzzle attached to a
    // game window.
    if (G1.isNil()) return;  // a puzzle without a board
    g.drawShape(*G1, 0, 0);
    g.drawShape(*G3, 0, 0);
    g.drawShape(*G4, 0, 0);
    g.drawShape(*G2, 0, 0);
    DrawABCD(g);
}

void JeuDeco::DrawABCD(plat::Graphics& g) {
    // The geometry is recomputed from the current size, width and scale, so the labels stay beside
    // the fields that layout placed.
    const BoardGeometry geo = boardGeometry(n(), largeur, coeff);
    for (int j = 0; j <= 3; ++j) {
        // Held through a Ref, as every shape, so that a graphics context may keep it.
        auto label = plat::makeRef<plat::TextShape>();
        label->text = kLabels[j];
        label->size = 30 * coeff;
        label->font = "Helvetica";
        g.drawShape(*label, geo.labelX[j], geo.labelY);
    }
}

}  // namespace Jeux

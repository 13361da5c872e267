// "Produits croisés": the board's layout and drawing, and the factorisation panel of the 3x4 size.
#include "games/products/jeuprcro.h"
#include "games/products/products_common.h"
#include "numbers/naturel.h"
#include "platform/control.h"
#include "platform/text.h"

namespace Jeux {

using products::kBlack;
using products::kFont;
using products::kWhite;

void JeuPrCro::layout() {
    Jeu::layout();
    const int64_t c = cmax();
    const double third = static_cast<double>(hauteur) / 3.0;
    if (c >= 100000) {
        cot = 120 * coeff;
        h0 = third;
    } else if (c >= 10000) {
        cot = 100 * coeff;
        h0 = third - static_cast<double>(nlig + 1) * cot / 2;
    } else {
        cot = 80 * coeff;
        h0 = third - static_cast<double>(nlig) * cot / 2;
    }
    w0 = static_cast<double>(largeur) / 4.0;

    const auto p0 = Shapes::pt(w0, h0);
    const auto p1 = Shapes::pt(w0, 2.0 * static_cast<double>(hauteur) / 3.0);
    const auto p2 = p0 + Shapes::pt(0, static_cast<double>(nlig) * cot);
    const auto p3 = p0 + Shapes::pt((static_cast<double>(ncol) + 0.5) * cot, 0);
    G1 = plat::makeRef<Shapes::Grille>(p0, nlig, ncol, cot, 0.6, kBlack, kWhite, 100, 0);
    G2 = plat::makeRef<Shapes::Ligne>(p1, count(), 40.0, kBlack, kWhite, 100, 100);
    G3 = plat::makeRef<Shapes::Ligne>(p2, ncol, cot, kBlack, kWhite, 0, 0);
    G4 = plat::makeRef<Shapes::Colonne>(p3, nlig, cot, kBlack, kWhite, 0, 0);
    fillReserve();
    G3->GarnirLigne(col, 30 * coeff, kBlack, kFont, true, false);
    G4->GarnirColonne(lig, 30 * coeff, kBlack, kFont, true, false);

    auto& wnd = App().wnd;
    if (taille == 3) {
        for (int64_t i = 0; i <= 6; ++i) wnd->EditF(i)->setVisible(false);
        return;
    }
    w1 = w0 + 6.5 * cot;
    h1 = h0;
    for (int64_t i = 0; i <= 6; ++i) {
        auto f = wnd->EditF(i);
        const double top = h1 + 2.0 * static_cast<double>(i) * cot * coeff / 3.0;
        f->setTop(static_cast<int64_t>(top));
        f->setLeft(static_cast<int64_t>(w1));
        f->setHeight(static_cast<int64_t>(cot * coeff / 2.0));
        f->setWidth(static_cast<int64_t>(3.0 * cot * coeff / 2.0));
        f->setReadOnly(false);
        f->setText("");
        f->setTextSize(25);
        f->setVisible(true);

        if (astring(i).isNil()) astring(i) = plat::makeRef<plat::TextShape>();
        auto& s = *astring(i);
        s.size = 25;
        s.fillColor = kBlack;
        s.fillOpacity = 100;
        s.font = kFont;
        s.bold = true;
        s.italic = false;
        // Alignment codes 0 and 1 are drawn anchored at the text's left and top, so the text
        // reads from its position rightwards, level with the top of its field.
        s.horizontalAlignment = plat::TextShape::HLeft;
        s.verticalAlignment = plat::TextShape::VTop;
        s.x = w1 + 2.0 * cot * coeff;
        s.y = top;
        s.text.clear();
    }
}

// The factorisation fields are the window's: hidden here, they do not show in the next game.
// The size in force decides, not the game's own copy.
void JeuPrCro::Closing() {
    app& a = App();
    if (a.Taille == 4)
        for (int64_t i = 0; i <= 6; ++i) a.wnd->EditF(i)->setVisible(false);
}

void JeuPrCro::paint(plat::Graphics& g) {
    g.drawShape(*G1, 0, 0);
    g.drawShape(*G2, 0, 0);
    g.drawShape(*G3, 0, 0);
    g.drawShape(*G4, 0, 0);
    if (taille > 3) {
        // Held by reference, so that a recording of this paint may keep it.
        auto head = plat::makeRef<plat::TextShape>();
        head->text = "Factorisations";
        head->font = kFont;
        head->horizontalAlignment = plat::TextShape::HLeft;  // from w1, over the first field
        head->size = 30;
        g.drawShape(*head, w1, h1 - 20);
        for (const auto& s : astring)
            if (!s.isNil()) g.drawShape(*s, 0, 0);
    }
}

std::string JeuPrCro::factorText(const plat::Array<int64_t>& fact, const plat::Array<int64_t>& ex) {
    std::string out;
    for (int64_t k = 0; k < fact.count(); ++k) {
        if (k > 0) out += ".";
        if (ex(k) == 1) {
            out += plat::toText(fact(k));
        } else {
// g++ 12 at -O2 reports a false overlap in the inlined string copy of "(" + text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
            out += "(" + plat::toText(fact(k)) + "^" + plat::toText(ex(k)) + ")";
#pragma GCC diagnostic pop
        }
    }
    return out;
}

void JeuPrCro::factoriser(int64_t i, const plat::Ref<Arith::Naturel>& N) {
    if (i < 0 || i > astring.ubound()) return;  // only the panel's seven fields factorise
    N->Decomposer();
    for (int64_t k = 0; k < N->nfact; ++k) {
        factor(i, k) = N->fact(k);
        expo(i, k) = N->expo(k);
    }
    if (astring(i).isNil()) astring(i) = plat::makeRef<plat::TextShape>();
    // A number below 2 has no factorisation to show: the text goes blank rather than repeat
    // the previous number's first factor.
    astring(i)->text = factorText(N->fact, N->expo);
    repaint();
}

void JeuPrCro::fillReserve() { G2->GarnirLigne(nombres, 30 * coeff, kBlack, kFont, true, false); }

// Filled within the module bounds, which the dimension routine set for this grid.
void JeuPrCro::fillGrid() { G1->GarnirGrille(cases, nlig, ncol, 30 * coeff, kBlack, kFont, true, false); }

// The number of a field is factorised on Return.
void JeuPrCro::KeyDown(plat::TextField& f, const std::string& key) {
    if (key == "\r") factoriser(f.index(), plat::makeRef<Arith::Naturel>(plat::parseInteger(f.text())));
}

}  // namespace Jeux

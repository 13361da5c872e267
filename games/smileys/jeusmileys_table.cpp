// "Les triplets de Smiley": the table and its boxes, the drawing, and picking cards with the mouse.
#include "games/smileys/jeusmileys.h"

#include <cmath>

#include "platform/message_box.h"
#include "platform/text.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

namespace {

// A box's frame and text hang from its reference point: frame centre 10 below, text 20 below.
void hangBox(const plat::Ref<Shapes::Rect>& frame, const plat::Ref<plat::TextShape>& text,
             const Shapes::PointRef& at) {
    frame->x = at->x;
    frame->y = at->y + 10;
    text->x = at->x;
    text->y = at->y + 20;
}

// From a screen 1024 pixels wide up (less the window's frame) nothing may cover a card.
// Narrower play areas keep the boxes, buttons and bar at their fixed distances from the bottom.
constexpr int64_t kClearTableFromWidth = 1000;

// The part of a slot that a card's drawing takes: the frame less a tenth on each side.
double figureBottom(const Shapes::SetOfRects& table, int64_t slot) {
    return table.bp0(slot)->y + 0.4 * static_cast<double>(table.Re(slot)->height);
}

double frameBottom(const Shapes::SetOfRects& table, int64_t slot) {
    return table.bp0(slot)->y + static_cast<double>(table.Re(slot)->height) / 2;
}

}  // namespace

void JeuSmileys::layout() {
    Jeu::layout();
    const auto& w = App().wnd;
    w0 = static_cast<double>(largeur) / 6 - 5;
    h0 = w0;
    if (3 * w0 > static_cast<double>(hauteur - 50)) h0 = static_cast<double>(hauteur - 50) / 3;
    G1 = plat::makeRef<Shapes::SetOfRects>(Shapes::pt((5 + w0) / 2, h0 / 2), 15, w0, h0, 1.0, 0x000000,
                                           0xFFFFFF, 100, 100);

    // The boxes and buttons hang from the bottom of the play area and the turn bar lies 100 above
    // it. On a low play area that puts them over the second row and the selection row: the boxes
    // and buttons then come down together to just below the second row (the column beside the
    // selection row is free), and the bar to just below the selection row.
    int64_t down = 0;
    if (largeur >= kClearTableFromWidth) {
        if (static_cast<double>(hauteur - 335) < figureBottom(*G1, 6))
            down = static_cast<int64_t>(std::ceil(frameBottom(*G1, 6) + 5)) - (hauteur - 335);
        if (static_cast<double>(hauteur - 100) < figureBottom(*G1, 12))
            w->ProgressBar1()->setTop(static_cast<int64_t>(std::ceil(frameBottom(*G1, 12) + 5)));
    }

    struct ButtonDesign { int64_t top; const char* caption; };
    const ButtonDesign buttons[3] = {{hauteur - 260, "Passer"}, {hauteur - 290, "Annuler"}, {hauteur - 320, "Valider"}};
    for (int64_t i = 0; i <= 2; ++i) {
        const auto& b = w->RepBut(i);
        b->setLeft(largeur - 200);
        b->setWidth(160);
        b->setHeight(40);
        b->setVisible(true);
        b->setFontName("Helvetica");
        b->setTextSize(20);
        b->setTop(buttons[i].top + down);
        b->setCaption(buttons[i].caption);
    }

    const double xb = 4 * (5 + w0);
    for (int64_t i = 0; i <= 3; ++i) {
        bbp(i) = Shapes::pt(xb, static_cast<double>(hauteur - 320 + down + 50 * i));
        RR(i) = plat::makeRef<Shapes::Rect>(bbp(i), plat::truncateToInt(2 * w0 - 20), 50);
        ssp(i) = plat::makeRef<plat::TextShape>();
        ssp(i)->size = 30;
        ssp(i)->font = "Helvetica";
        hangBox(RR(i), ssp(i), bbp(i));
    }
    RR(0)->fillColor = col(Jo);
    // The notice box stands near the selection row, a little wider and higher.
    bbp(3) = Shapes::pt(xb, 5 * h0 / 2 - 80);
    RR(3) = plat::makeRef<Shapes::Rect>(bbp(3), plat::truncateToInt(2 * w0), 60);
    hangBox(RR(3), ssp(3), bbp(3));

    avis(0) = "Au tour de " + Jou(Jo);
    avis(1) = "Score de A : " + plat::toText(sc(0));
    avis(2) = "Score de B : " + plat::toText(sc(1));
    avis(3) = "Changement de joueur !";
    ssp(3)->text = avis(3);

    w->takeFocus();
    // The bar counts as active when it stands on an open window; whether that window is in front
    // is not asked, or the warning would come whenever another application held the focus.
    if (w->ProgressBar1()->widget() == nullptr) plat::MsgBox("Pas de timer");
}

bool JeuSmileys::MouseDown(int64_t x, int64_t y) {
    if (fini || caselibre >= 3) return false;
    ism = G1->IdentifierRect(Shapes::pt(static_cast<double>(x), static_cast<double>(y)));
    if (ism < 0) return false;
    for (int64_t k = 0; k < caselibre; ++k)
        if (ori(k) == ism) return false;
    return true;
}

void JeuSmileys::MouseUp(int64_t, int64_t) {
    // A release that follows no accepted press (ism is then no table slot) moves nothing, and
    // neither does one whose press the end of the game overtook: "Annuler" could not undo it.
    if (fini || caselibre >= 3 || ism < 0 || ism > 11) return;
    ori(caselibre) = ism;
    deplacer(ism);
    repaint();
}

void JeuSmileys::deplacer(int64_t i) {
    if (Smileys(i).isNil() || caselibre >= 3) return;
    caselibre = caselibre + 1;
    G1->Garnir(Smileys(i), 11 + caselibre);
}

void JeuSmileys::paint(plat::Graphics& g) {
    g.drawShape(*G1, 0, 0);
    for (int64_t i = 0; i <= 14; ++i)
        if (!G1->sm(i).isNil()) g.drawShape(*G1->sm(i), 0, 0);
    for (int64_t j = 0; j <= 2; ++j) {
        g.drawShape(*RR(j), 0, 0);
        ssp(j)->text = avis(j);
        g.drawShape(*ssp(j), 0, 0);
    }
    if (Jochange || fini) {
        g.drawShape(*RR(3), 0, 0);
        g.drawShape(*ssp(3), 0, 0);
    }
    Jochange = false;
}

void JeuSmileys::annulercoup() {
    if (!fini) {
        for (int64_t k = 0; k <= 2; ++k) {
            const plat::Ref<plat::Group2D> card = G1->sm(12 + k);
            if (card.isNil()) continue;
            G1->Garnir(card, ori(k));
            G1->sm(12 + k) = nullptr;
        }
        caselibre = 0;
    }
    repaint();
}

}  // namespace Jeux

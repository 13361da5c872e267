// The grid-window puzzle on screen: grid, heading, answer fields, push buttons and the colouring.
#include "games/means_grid/jeugril.h"

#include "platform/text.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

// At 1200 by 800 with coeff 1, cot is 60 and the grid starts at (180, 100). The answers start at
// x1 = 840, one empty cell past the grid.
void JeuGril::layout() {
    Jeu::layout();
    const double W = static_cast<double>(largeur), H = static_cast<double>(hauteur);
    cot = 60 * coeff;
    // The 14 cells from x0 are centred on the middle of the width: the grid, a gap, and the answer
    // column.
    const double x0 = W / 2 - 7 * cot;
    const double y0 = H / 2 - 5 * cot;
    const double x1 = x0 + 11 * cot;

    G1 = plat::makeRef<Shapes::Grille>(Shapes::pt(x0, y0), 10, 10, cot, 0.8, 0x000000, 0xFFFF00, 100, 100);

    str = plat::makeRef<plat::TextShape>();
    str->x = x1;
    str->y = y0 + 50;
    str->text = "Réponses";
    str->font = "Helvetica";
    str->size = 30;
    // The heading starts at x1 on its baseline, so it stands above the two answer fields.
    str->horizontalAlignment = plat::TextShape::HLeft;
    str->verticalAlignment = plat::TextShape::VBaseline;

    auto& w = App().wnd;
    for (int64_t i = 0; i <= 1; ++i) {
        auto f = w->EditF(i);
        // The fields are 80 pixels apart, so they sit at 840 and 920 in the example.
        f->setLeft(plat::truncateToInt(x1 + 80.0 * static_cast<double>(i)));
        f->setTop(plat::truncateToInt(y0 + 80));
        f->setWidth(60);
        f->setHeight(60);
        f->setVisible(true);
        f->setReadOnly(false);
        f->setText("");
        f->setTextSize(30);
    }
    auto b1 = w->PushButton1();
    b1->setLeft(plat::truncateToInt(x1));
    b1->setTop(plat::truncateToInt(y0 + 150));
    b1->setWidth(250);
    b1->setHeight(100);
    b1->setCaption("Peupler la Grille");
    b1->setVisible(true);
    auto b2 = w->PushButton2();
    b2->setLeft(plat::truncateToInt(x1));
    b2->setTop(plat::truncateToInt(y0 + 250));
    b2->setWidth(250);
    b2->setHeight(80);
    b2->setCaption("Recolorier la Grille");
    b2->setVisible(true);
}

// Only multiples of a or b get a new fill; every other cell keeps its own. With nc 20, i0 1 and j0
// 3, cell (0, 0) holds 24. With a 4 and b 6 it turns red, or pale once bichrome is set.
void JeuGril::paint(plat::Graphics& g) {
    for (int64_t i = 0; i <= 9; ++i)
        for (int64_t j = 0; j <= 9; ++j) {
            const int64_t d = nombre(i, j);
            const bool pa = d % a == 0, pb = d % b == 0;
            if (bichrome && pa && pb) G1->Qv(i, j)->fillColor = kPale;
            else if (pa || pb) G1->Qv(i, j)->fillColor = kRouge;
        }
    g.drawShape(*str, 0, 0);
    g.drawShape(*G1, 0, 0);
}

}  // namespace Jeux

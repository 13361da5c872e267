// The means puzzle's board: the game window's text fields placed as the figure, and the values shown in them.
#include "games/means_grid/jeumoy.h"

#include <algorithm>

#include "platform/text.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

namespace {

struct Place {
    int64_t k, row;  // column offset from the centre line, row from 1
};

// "2-4-4-2": each field's column against the window's centre line and its row.
const Place kGrande[12] = {{-1, 1}, {0, 1},  {-2, 2}, {-1, 2}, {0, 2}, {1, 2},
                           {-2, 3}, {-1, 3}, {0, 3},  {1, 3},  {-1, 4}, {0, 4}};

}  // namespace

void JeuMoy::layout() {
    Jeu::layout();
    auto& w = App().wnd;
    for (int64_t i = ncases; i <= 14; ++i) w->EditF(i)->setVisible(false);
    const int64_t side = plat::truncateToInt(kCote * coeff);
    const int64_t pitch = side + 2;
    const int64_t top0 = plat::truncateToInt(static_cast<double>(hauteur - ncases * side) / 2.0);
    for (int64_t j = 0; j < ncases; ++j) {
        auto f = w->EditF(j);
        f->setTextSize(50 * coeff);
        f->setFontName("Helvetica");
        f->setAlignment(plat::TextAlign::Center);
        f->setBold(true);
        f->setVisible(true);
        f->setReadOnly(false);
        f->setWidth(side);
        f->setHeight(side);
        // A new puzzle starts with blank fields; the reset writes the given values.
        f->setText("");
        if (utilise(j)) {
            f->setTextColor(0xFF0000);
            f->setReadOnly(true);
        } else {
            f->setTextColor(0x000000);
        }
    }
    if (App().Taille == 3) {
        const int64_t left0 = plat::truncateToInt(static_cast<double>(largeur - 3 * side) / 2.0);
        const int64_t places[5][2] = {{left0 + pitch, top0},
                                      {left0, top0 + pitch},
                                      {left0 + pitch, top0 + pitch},
                                      {left0 + 2 * pitch, top0 + pitch},
                                      {left0 + pitch, top0 + 2 * pitch}};
        for (int64_t j = 0; j < ncases && j < 5; ++j) {
            w->EditF(j)->setLeft(places[j][0]);
            w->EditF(j)->setTop(places[j][1]);
        }
    } else if (App().Taille == 4) {
        const double cx = static_cast<double>(w->width()) / 2.0;
        for (int64_t j = 0; j < ncases && j < 12; ++j) {
            w->EditF(j)->setLeft(plat::truncateToInt(cx + static_cast<double>(kGrande[j].k * pitch)));
            w->EditF(j)->setTop(kGrande[j].row * pitch);
        }
    }
}

void JeuMoy::paint(plat::Graphics&) {
    // Only the given cells: a hidden field is the pupil's, and a paint that wrote it back would
    // turn 1/1 on the way to 1/16 into 1. A correct verdict writes the hidden cells itself, once.
    for (int64_t i = 0; i < ncases; ++i)
        if (utilise(i)) ecrireReponse(i);
}

void JeuMoy::ecrireReponse(int64_t i) {
    auto& rep = repo(i);
    if (rep->Den == 0) return;
    if (Niveau < 5)
        App().wnd->EditF(i)->setText(rep->ToStringFrac());
    else
        ecrireDecimal(i, rep->ToStringDeci());
}

void JeuMoy::ecrireDecimal(int64_t i, const std::string& text) {
    // Below this a text can no longer be read, and the field scrolls it as any long text.
    constexpr double kPlusPetite = 12;
    auto f = App().wnd->EditF(i);
    f->setTextSize(std::max(kPlusPetite * coeff, f->textSizeShowingWhole(text, 40 * coeff)));
    f->setText(text);
}

}  // namespace Jeux

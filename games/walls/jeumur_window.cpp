// The number wall's side of the game window: check mark, brick fields, repaints.
#include "games/walls/jeumur.h"

#include "platform/text.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

// The mark belongs to the size menu that choosing the game put in the game menubar; a game window
// opened some other way has no mark to move.
void JeuMur::attachToWindow() {
    const std::string& markKey = (type == 1 ? JeuMurSDecl() : JeuMurPDecl()).checkMarkKey();
    if (!Menus::TailleMenu.isNil()) Menus::CocherTailleMenu(markKey, taille - 3);
}

void JeuMur::placeFields() {
    auto& wnd = App().wnd;
    for (int64_t i = 0; i <= 15; ++i) wnd->EditF(i)->setVisible(false);
    for (int64_t i = 0; i <= ndat; ++i) {
        const BrickPlace& p = places_(i);
        auto f = wnd->EditF(i);
        f->setWidth(p.width);
        f->setTextSize(static_cast<double>(p.textSize));
        f->setBold(true);
        f->setFontName("Helvetica");
        f->setAlignment(plat::TextAlign::Center);
        f->setTextColor(0x000000);
        f->setReadOnly(false);
        f->setVisible(true);
        f->setHeight(p.height);
        f->setTop(p.top);
        f->setLeft(p.left);
    }
    for (int64_t p : posdonnees) {
        auto f = wnd->EditF(p);
        f->setReadOnly(true);
        f->setTextColor(0xFF0000);
    }
}

void JeuMur::writeFields() {
    auto& wnd = App().wnd;
    for (int64_t i = 0; i <= ndat; ++i) {
        auto f = wnd->EditF(i);
        f->setText(brickText(i, f->text()));
    }
}

void JeuMur::readFields() {
    auto& wnd = App().wnd;
    for (int64_t i = 0; i <= ndat; ++i) setBrickText(i, wnd->EditF(i)->text());
}

void JeuMur::showReadNumbers() {
    auto& wnd = App().wnd;
    for (int64_t i = 0; i <= ndat; ++i) wnd->EditF(i)->setText(plat::toText(data(i)));
}

void JeuMur::requestRepaint() { App().wnd->refresh(); }

// A brick holds what its field shows, at every change. Read at key-down, the brick would lag one
// key behind its field and drop any number above the base bounds, and the next repaint, which
// writes the bricks back into the fields, would wipe what the player had typed.
void JeuMur::TextChange(plat::TextField& f) { setBrickText(f.index(), f.text()); }

}  // namespace Jeux

// Where the decoding puzzle reaches the game window, its boards and the menus.
#include "games/decoding/jeudeco.h"

#include "platform/message_box.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shapes/boards/grille.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace Jeux {

// Each body stays a no-op for a puzzle built without a window, which has no board or menus.

void JeuDeco::attachToWindow() {
    if (!attached_) return;
    // The marks belong to the size and level menus that choosing the game put in the game
    // menubar; a game window opened some other way has no marks to move.
    const std::string& markKey = (type == 0 ? JeuDecoPDecl() : JeuDecoSDecl()).checkMarkKey();
    if (!Menus::TailleMenu.isNil()) Menus::CocherTailleMenu(markKey, taille - 3);
    if (!Menus::NivMenu.isNil()) Menus::CocherNiveauMenu(markKey, Niveau - 3);
    layout();
}

void JeuDeco::clearFields() {
    if (!attached_) return;
    for (int64_t k = 0; k <= 3; ++k) App().wnd->EditF(k)->setText("");
}

void JeuDeco::showValueGrid() {
    if (!attached_) return;
    // The module bounds follow the grid last filled.
    nlig = ncol = n();
    G2->GarnirGrille(res, n(), n(), 30 * coeff, 0x000000, "Helvetica", true, false);
}

void JeuDeco::repaint() {
    if (!attached_) return;
    App().wnd->refresh();
}

void JeuDeco::showMessage(const std::string& text) {
    if (!attached_) return;
    plat::MsgBox(text);
}

}  // namespace Jeux

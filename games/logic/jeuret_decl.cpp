// "Retournements" as the home menus and the game window know it.
#include "games/logic/jeuret.h"
#include "play/game_decl.h"

namespace Jeux {

// A target square is claimed by clicking it: no "Valider" or "Recommencer".
const GameDecl& JeuRetDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuRet";
        d.menu = HomeMenu::Logi;
        d.caption = "Retournements";
        d.title = "Retournements";
        d.help = "AideJeuRet.rtf";
        d.size = {"Forme", {"Triangle", "Quadrilatère", "Pentagone"}};
        d.sizeRestarts = true;
        d.fullGameMenu = false;
        d.make = [] { return GameRef(JeuRet::Nouveau()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

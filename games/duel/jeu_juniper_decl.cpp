// "Le jeu de Juniper Green" as the home menus and the game window know it.
#include "games/duel/jeu_juniper.h"
#include "play/game_decl.h"

namespace Jeux {

// No menu of its own; a size or level item left in the game menubar by an earlier game still
// restarts it. Each move ends its own turn: no "Valider" or "Recommencer".
const GameDecl& JeuJuniperDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuJuniper";
        d.menu = HomeMenu::Duo;
        d.caption = "Le jeu de Juniper Green";
        d.title = "Le jeu de Juniper Green";
        d.help = "AideJeuJuniper.rtf";
        d.sizeRestarts = true;
        d.levelRestarts = true;
        d.fullGameMenu = false;
        d.make = [] { return GameRef(plat::makeRef<JeuJuniper>()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

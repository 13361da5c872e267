// "Le nombre interdit" as the home menus and the game window know it.
#include "games/duel/jeu_interdit.h"
#include "play/game_decl.h"

namespace Jeux {

// Each move ends its own turn: no "Valider" or "Recommencer".
const GameDecl& JeuInterditDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuInterdit";
        d.menu = HomeMenu::Duo;
        d.caption = "Le nombre interdit";
        d.title = "Le nombre interdit";
        d.help = "AideJeuInterdit.rtf";
        d.level = {"Niveau", {"Facile", "Moyen", "Difficile"}};
        d.levelRestarts = true;
        d.fullGameMenu = false;
        d.make = [] { return GameRef(plat::makeRef<JeuInterdit>()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

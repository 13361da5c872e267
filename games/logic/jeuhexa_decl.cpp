// "Hexagones" as the home menus and the game window know it.
#include "games/logic/jeuhexa.h"
#include "play/game_decl.h"

namespace Jeux {

const GameDecl& JeuHexaDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuHexa";
        d.menu = HomeMenu::Logi;
        d.caption = "Hexagones";
        d.title = "Hexagones";
        d.help = "AideHexas.rtf";
        d.size = {"Taille", {"Grille 2-3-2", "Grille 2-3-4-3-2", "Grille 3-4-5-4-3"}};
        d.sizeRestarts = true;
        d.make = [] { return GameRef(JeuHexa::Nouveau()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

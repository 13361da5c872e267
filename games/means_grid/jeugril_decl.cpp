// "Fenêtre sur grille" as the home menus and the game window know it.
#include "games/means_grid/jeugril.h"
#include "play/game_decl.h"

namespace Jeux {

// Its help shows the figures too. A new level waits for the next "Nouveau".
const GameDecl& JeuGrilDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuGril";
        d.menu = HomeMenu::Arithm;
        d.caption = "Fenêtre sur grille";
        d.title = "Fenêtre sur Grille";
        d.help = "AideFensurGril.rtf";
        d.figures = true;
        d.level = {"Niveau", {"Grille de largeur 20", "Grille de largeur aléatoire"}};
        d.levelRestarts = false;
        d.make = [] { return GameRef(plat::makeRef<JeuGril>()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

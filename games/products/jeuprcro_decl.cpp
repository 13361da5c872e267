// "Produits croisés" as the home menus and the game window know it.
#include "games/products/jeuprcro.h"
#include "play/game_decl.h"
#include "shell/app.h"

namespace Jeux {

const GameDecl& JeuPrCroDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuPrCro";
        d.menu = HomeMenu::Arithm;
        d.caption = "Produits croisés";
        d.title = "Produits croisés";
        d.help = "AidePrCro.rtf";
        d.size = {"Taille", {"3x3", "3x4"}};
        d.level = {"Nombres", {"Entiers de 1 à 9 ou de 2 à 13", "Premiers de 2 à 23 ou de 2 à 37"}};
        d.sizeRestarts = true;
        d.levelRestarts = true;
        d.make = [] { return GameRef(plat::makeRef<JeuPrCro>(App().Taille)); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

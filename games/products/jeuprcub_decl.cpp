// "Produits en cube" as the home menus and the game window know it.
#include "games/products/jeuprcub.h"
#include "play/game_decl.h"
#include "shell/app.h"

namespace Jeux {

const GameDecl& JeuPrCubDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuPrCub";
        d.menu = HomeMenu::Arithm;
        d.caption = "Produits en cube";
        d.title = "Produits en cube";
        d.help = "AidePrCub.rtf";
        d.size = {"Développement", {"Type 1", "Type 2", "Type 3"}};
        d.level = {"Nombres", {"Entiers de 1 à 8", "Premiers de 2 à 19"}};
        d.sizeRestarts = true;
        d.levelRestarts = true;
        d.make = [] { return GameRef(plat::makeRef<JeuPrCub>(App().Taille)); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

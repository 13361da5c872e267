// "Produits liés" as the home menus and the game window know it.
#include "games/products/jeuprlies.h"
#include "play/game_decl.h"
#include "shell/app.h"

namespace Jeux {

const GameDecl& JeuPrLiesDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuPrLies";
        d.menu = HomeMenu::Arithm;
        d.caption = "Produits liés";
        d.title = "Produits liés";
        d.help = "AidePrLies.rtf";
        d.size = {"Taille", {"3x3", "4x4", "5x5"}};
        d.level = {"Nombres", {"Produits dans l'ordre", "Produits dans le désordre"}};
        d.sizeRestarts = true;
        d.levelRestarts = true;
        d.make = [] { return GameRef(plat::makeRef<JeuPrLies>(App().Taille)); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

// "Moyennes arithmétiques" as the home menus and the game window know it.
#include "games/means_grid/jeumoy.h"
#include "play/game_decl.h"

namespace Jeux {

const GameDecl& JeuMoyDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuMoy";
        d.menu = HomeMenu::Arithm;
        d.caption = "Moyennes arithmétiques";
        d.title = "Moyennes arithmétiques";
        d.help = "AideJeuMoy.rtf";
        d.size = {"Taille", {"1-3-1", "2-4-4-2"}};
        d.level = {"Type de nombres", {"Entiers", "Fractions", "Décimaux"}};
        d.sizeRestarts = true;
        d.levelRestarts = true;
        d.make = [] { return GameRef(plat::makeRef<JeuMoy>()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

// "Compléter un treillis" as the home menus and the game window know it.
#include "games/lattice/jeucomptre.h"
#include "play/game_decl.h"
#include "shell/app.h"

namespace Jeux {

const GameDecl& JeuCompTreDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuCompTre";
        d.menu = HomeMenu::Arithm;
        d.caption = "Compléter un treillis";
        d.title = "Compléter un  treillis";
        d.help = "AideCompTre.rtf";
        d.size = {"Dimension du treillis", {"1", "2", "3"}};
        d.sizeRestarts = true;
        // The answer field shows "x = ?" until the player comes to it; an answer typed stays.
        d.fieldInvitation = JeuCompTre::Question;
        d.make = [] { return GameRef(plat::makeRef<JeuCompTre>(App().Taille)); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

// "Murs additifs" and "Murs multiplicatifs" as the home menus and the game window know them.
#include "games/walls/jeumur.h"
#include "play/game_decl.h"

namespace Jeux {

// Built once, on the first call, by the lambda; later calls return the same object.
const GameDecl& JeuMurSDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuMurS";
        d.menu = HomeMenu::Arithm;
        d.caption = "Murs additifs";
        d.title = "Murs additifs";
        d.help = "AideMurS.rtf";
        d.editable = 16;
        // The size items 3 to 5 match what sizeFits accepts for the additive wall; the
        // multiplicative one offers 3 and 4.
        d.size = {"Taille", {"3", "4", "5"}};
        d.sizeRestarts = true;
        // Type 1 builds the additive wall; the multiplicative declaration passes 0.
        d.make = [] { return GameRef(plat::makeRef<JeuMur>(1)); };
        return d;
    }();
    return d;
}

const GameDecl& JeuMurPDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuMurP";
        d.menu = HomeMenu::Arithm;
        d.caption = "Murs multiplicatifs";
        d.title = "Murs multiplicatifs";
        d.help = "AideMurP.rtf";
        d.size = {"Taille", {"3", "4"}};
        d.sizeRestarts = true;
        d.make = [] { return GameRef(plat::makeRef<JeuMur>(0)); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

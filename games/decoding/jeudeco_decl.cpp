// "Décodage de produits" and "Décodage de sommes" as the home menus and the game window know them.
#include "games/decoding/jeudeco.h"
#include "play/game_decl.h"

namespace Jeux {

namespace {

// Both puzzles name their menus to the check marks by the family's key.
constexpr const char* kMarkKey = "JeuDeco";

}  // namespace

const GameDecl& JeuDecoPDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuDecoP";
        d.markKey = kMarkKey;
        d.menu = HomeMenu::Arithm;
        d.caption = "Décodage de produits";
        d.title = "Décodage de produits";
        d.help = "AideDecoP.rtf";
        d.editable = 4;
        d.size = {"Taille", {"3x3", "4x4", "5x5"}};
        d.level = {"Niveau", {"Inconnues de 2 à 10", "Inconnues de 1 à 10", "Inconnues de 0 à 10"}};
        d.sizeRestarts = true;
        d.levelRestarts = true;
        d.make = [] { return GameRef(plat::makeRef<JeuDeco>(0)); };
        return d;
    }();
    return d;
}

const GameDecl& JeuDecoSDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuDecoS";
        d.markKey = kMarkKey;
        d.menu = HomeMenu::Arithm;
        d.caption = "Décodage de sommes";
        d.title = "Décodage de sommes";
        d.help = "AideDecoS.rtf";
        d.editable = 5;
        d.size = {"Taille", {"3x3", "4x4", "5x5"}};
        d.level = {"Niveau", {"Sous-système 1 éq. 1 inc.", "Sous-système 2 éq. 2 inc.", "Système quelconque"}};
        d.sizeRestarts = true;
        d.levelRestarts = true;
        d.make = [] { return GameRef(plat::makeRef<JeuDeco>(1)); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

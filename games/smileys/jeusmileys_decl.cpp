// "Les triplets de Smiley" as the home menus and the game window know it.
#include "games/smileys/jeusmileys.h"
#include "play/game_decl.h"

namespace Jeux {

// Played with its own buttons ("Passer", "Annuler", "Valider") against a turn clock.
const GameDecl& JeuSmileysDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuSmileys";
        d.menu = HomeMenu::Duo;
        d.caption = "Les triplets de Smiley";
        d.title = "Les triplets de Smileys";
        d.help = "AideJeuSmileys.rtf";
        d.level = {"Niveau", {"Facile", "Difficile"}};
        d.levelRestarts = true;
        d.fullGameMenu = false;
        d.turnClock = true;
        d.make = [] { return GameRef(plat::makeRef<JeuSmileys>()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

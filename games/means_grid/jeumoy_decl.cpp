// "Moyennes arithmétiques" as the home menus and the game window know it.
#include "games/means_grid/jeumoy.h"
#include "play/game_decl.h"

namespace Jeux {

namespace {

// Every change of a field is read, and a quotient is rewritten once the field is left.
GameHooks meansHooks() {
    GameHooks h;
    h.textChange = [](const GameRef& g, plat::TextField& f) { g->lirerepo(f.index()); };
    h.focusOut = asGame<JeuMoy>([](JeuMoy& g, plat::TextField& f) { g.leaveField(f.index()); });
    return h;
}

}  // namespace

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
        d.hooks = meansHooks();
        d.make = [] { return GameRef(plat::makeRef<JeuMoy>()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

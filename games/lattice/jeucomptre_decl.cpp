// "Compléter un treillis" as the home menus and the game window know it.
#include "games/lattice/jeucomptre.h"
#include "play/game_decl.h"
#include "shell/app.h"

namespace Jeux {

namespace {

GameHooks latticeHooks() {
    GameHooks h;
    // The answer field shows "x = ?" until the player comes to it; an answer typed stays. A key
    // typed while the field got its focus back with "x = ?" in it replaces the invitation too.
    auto comeTo = [](plat::TextField& f) {
        if (f.text() == JeuCompTre::Question) f.setText("");
    };
    h.mouseEnter = comeTo;
    h.focusIn = comeTo;
    h.keyDown = [comeTo](const GameRef&, plat::TextField& f, const std::string& key) {
        if (!key.empty() && static_cast<unsigned char>(key[0]) >= 0x20 && key[0] != '\x7f') comeTo(f);
    };
    // One more node revealed; the button goes once only the top node is hidden.
    h.pushButton1 = asGame<JeuCompTre>([](JeuCompTre& g) { g.EngendrerDiviseur(); });
    return h;
}

}  // namespace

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
        d.hooks = latticeHooks();
        d.make = [] { return GameRef(plat::makeRef<JeuCompTre>(App().Taille)); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

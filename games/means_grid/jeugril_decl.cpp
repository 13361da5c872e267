// "Fenêtre sur grille" as the home menus and the game window know it.
#include "games/means_grid/jeugril.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

namespace {

// The two answers, and both push buttons.
GameHooks gridHooks() {
    GameHooks h;
    h.textChange = asGame<JeuGril>([](JeuGril& g, plat::TextField& f) { g.lirereponse(f.index(), f.text()); });
    h.pushButton1 = asGame<JeuGril>([](JeuGril& g) {
        g.AfficherGrille();
        App().wnd->refresh();
    });
    h.pushButton2 = asGame<JeuGril>([](JeuGril& g) {
        g.bichrome = true;
        App().wnd->refresh();
    });
    return h;
}

}  // namespace

// Its help shows the figures too. A new level waits for the next "Nouveau".
const GameDecl& JeuGrilDecl() {
    static const GameDecl d = [] {
        GameDecl d;
        d.key = "JeuGril";
        d.menu = HomeMenu::Arithm;
        d.caption = "Fenêtre sur grille";
        d.title = "Fenêtre sur Grille";
        d.help = "AideFensurGril.rtf";
        d.figures = true;
        d.level = {"Niveau", {"Grille de largeur 20", "Grille de largeur aléatoire"}};
        d.levelRestarts = false;
        d.hooks = gridHooks();
        d.make = [] { return GameRef(plat::makeRef<JeuGril>()); };
        return d;
    }();
    return d;
}

}  // namespace Jeux

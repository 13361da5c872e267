// "Les triplets de Smiley" as the home menus and the game window know it.
#include "games/smileys/jeusmileys.h"
#include "platform/control.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"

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

void JeuSmileys::TimerTick() {
    plat::Ref<plat::ProgressBar> bar = App().wnd->ProgressBar1();
    bar->setValue(bar->value() + 1);
    // The bar restarts at 0 with the next turn, so it fills at most once a turn.
    if (bar->value() == bar->maximum()) passer();
}

}  // namespace Jeux

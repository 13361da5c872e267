// The game factory: builds the game that the game key's declaration makes.
#include "play/factory.h"

#include <string>

#include "play/game_decl.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

void AfficherJeuAlea() {
    app& a = App();
    a.currentjeu = nullptr;
    const std::string key = a.NomJeu;
    if (const GameDecl* d = game(key); d && d->make) {
        GameRef g = d->make();
        a.currentjeu = g;
    }
    if (!a.wnd.isNil()) a.wnd->refresh();
}

}  // namespace Jeux

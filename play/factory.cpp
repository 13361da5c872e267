// The game factory: builds the game class that the game key names.
#include "play/factory.h"

#include <functional>
#include <string>
#include <utility>

#include "games/decoding/jeudeco.h"
#include "games/decoding/jeumur.h"
#include "games/duel/jeu_interdit.h"
#include "games/duel/jeu_juniper.h"
#include "games/lattice/jeucomptre.h"
#include "games/logic/jeuhexa.h"
#include "games/logic/jeuret.h"
#include "games/means_grid/jeugril.h"
#include "games/means_grid/jeumoy.h"
#include "games/products/jeuprcro.h"
#include "games/products/jeuprcub.h"
#include "games/products/jeuprlies.h"
#include "games/smileys/jeusmileys.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

namespace {

using Maker = std::function<plat::Ref<Jeu>()>;

// One row per game key; a game joins with its row.
const std::pair<const char*, Maker> kGames[] = {
    {"JeuCompTre", [] { return plat::Ref<Jeu>(plat::makeRef<JeuCompTre>(App().Taille)); }},
    {"JeuDecoP", [] { return plat::Ref<Jeu>(plat::makeRef<JeuDeco>(0)); }},
    {"JeuDecoS", [] { return plat::Ref<Jeu>(plat::makeRef<JeuDeco>(1)); }},
    {"JeuMurP", [] { return plat::Ref<Jeu>(plat::makeRef<JeuMur>(0)); }},
    {"JeuMurS", [] { return plat::Ref<Jeu>(plat::makeRef<JeuMur>(1)); }},
    {"JeuHexa", [] { return plat::Ref<Jeu>(JeuHexa::Nouveau()); }},
    {"JeuInterdit", [] { return plat::Ref<Jeu>(plat::makeRef<JeuInterdit>()); }},
    {"JeuJuniper", [] { return plat::Ref<Jeu>(plat::makeRef<JeuJuniper>()); }},
    {"JeuRet", [] { return plat::Ref<Jeu>(JeuRet::Nouveau()); }},
    {"JeuMoy", [] { return plat::Ref<Jeu>(plat::makeRef<JeuMoy>()); }},
    {"JeuGril", [] { return plat::Ref<Jeu>(plat::makeRef<JeuGril>()); }},
    {"JeuPrCro", [] { return plat::Ref<Jeu>(plat::makeRef<JeuPrCro>(App().Taille)); }},
    {"JeuPrCub", [] { return plat::Ref<Jeu>(plat::makeRef<JeuPrCub>(App().Taille)); }},
    {"JeuPrLies", [] { return plat::Ref<Jeu>(plat::makeRef<JeuPrLies>(App().Taille)); }},
    {"JeuSmileys", [] { return plat::Ref<Jeu>(plat::makeRef<JeuSmileys>()); }},
};

}  // namespace

void AfficherJeuAlea() {
    app& a = App();
    a.currentjeu = nullptr;
    const std::string key = a.NomJeu;
    for (const auto& [k, make] : kGames) {
        if (key == k) {
            plat::Ref<Jeu> g = make();
            a.currentjeu = g;
            break;
        }
    }
    if (!a.wnd.isNil()) a.wnd->refresh();
}

}  // namespace Jeux

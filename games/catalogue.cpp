// The one list of the games, in the order of the home menus; a game joins the program here.
#include "games/decoding/jeudeco.h"
#include "games/walls/jeumur.h"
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
#include "play/game_decl.h"

namespace Jeux {

// Built on first use: the menus read it while the program starts, and tests build menus before any game.
const std::vector<const GameDecl*>& games() {
    static const std::vector<const GameDecl*> list = {
        // "Jeux Logiques"
        &JeuHexaDecl(), &JeuRetDecl(),
        // "Jeux Arithmétiques"
        &JeuDecoPDecl(), &JeuDecoSDecl(), &JeuPrCroDecl(), &JeuPrCubDecl(), &JeuPrLiesDecl(), &JeuCompTreDecl(),
        &JeuMurSDecl(), &JeuMurPDecl(), &JeuMoyDecl(), &JeuGrilDecl(),
        // "Jeux à deux joueurs"
        &JeuInterditDecl(), &JeuJuniperDecl(), &JeuSmileysDecl(),
    };
    return list;
}

}  // namespace Jeux

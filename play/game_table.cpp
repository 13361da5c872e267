// The rows of the game keys; a game joins the routing by filling its row's hooks.
#include "play/game_table.h"

#include "games/decoding/jeudeco.h"
#include "games/decoding/jeumur.h"
#include "games/lattice/jeucomptre.h"
#include "games/means_grid/jeugril.h"
#include "games/means_grid/jeumoy.h"
#include "games/products/jeuprcro.h"
#include "games/products/jeuprcub.h"
#include "games/products/jeuprlies.h"
#include "numbers/naturel.h"
#include "platform/text.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace WorkWindow {

namespace {

// Calls f with the current game as class G, or does nothing when it is of another class
// (a second game choice may leave a game of the previous key current).
template <class G, class F>
auto asGame(F f) {
    return [f](const GameRef& j, auto&... args) {
        if (auto g = plat::as<G>(j); !g.isNil()) f(*g, args...);
    };
}

// The decoding puzzles: the letters A to D are fields 0 to 3.
GameHooks decoding() {
    GameHooks h;
    h.textChange = asGame<Jeux::JeuDeco>([](Jeux::JeuDeco& g, plat::TextField& f) {
        if (f.index() >= 0 && f.index() <= 3) g.takeText(f.index(), f.text());
    });
    // A range reminder is held back while the player is still typing ("1" on the way to "10") and
    // given when the field is left, so that no box breaks into a number half typed.
    h.focusOut = asGame<Jeux::JeuDeco>([](Jeux::JeuDeco& g, plat::TextField& f) {
        if (f.index() >= 0 && f.index() <= 3) g.leaveField(f.index());
    });
    return h;
}

// The walls: a brick holds what its field shows, at every change. Read at key-down, the brick would
// lag one key behind its field and drop any number above the base bounds, and the next repaint,
// which writes the bricks back into the fields, would wipe what the player had typed.
GameHooks wall() {
    GameHooks h;
    h.textChange = asGame<Jeux::JeuMur>(
        [](Jeux::JeuMur& g, plat::TextField& f) { g.setBrickText(f.index(), f.text()); });
    return h;
}

GameHooks answerButtons(bool turnClock = false) {
    GameHooks h;
    h.answerButtons = true;
    h.turnClock = turnClock;
    return h;
}

GameHooks lattice() {
    GameHooks h;
    // The answer field shows "x = ?" until the player comes to it; an answer typed stays. A key
    // typed while the field got its focus back with "x = ?" in it replaces the invitation too.
    auto comeTo = [](plat::TextField& f) {
        if (f.text() == Jeux::JeuCompTre::Question) f.setText("");
    };
    h.mouseEnter = comeTo;
    h.focusIn = comeTo;
    h.keyDown = [comeTo](const GameRef&, plat::TextField& f, const std::string& key) {
        if (!key.empty() && static_cast<unsigned char>(key[0]) >= 0x20 && key[0] != '\x7f') comeTo(f);
    };
    // The lattice reveals one more node and repaints itself.
    h.pushButton1 = asGame<Jeux::JeuCompTre>([](Jeux::JeuCompTre& g) { g.EngendrerDiviseur(); });
    return h;
}

// The means puzzle reads every change of a field, and rewrites a quotient once the field is left.
GameHooks means() {
    GameHooks h;
    h.textChange = [](const GameRef& g, plat::TextField& f) { g->lirerepo(f.index()); };
    h.focusOut = asGame<Jeux::JeuMoy>([](Jeux::JeuMoy& g, plat::TextField& f) { g.leaveField(f.index()); });
    return h;
}

// The grid-window puzzle: its two answers, and both push buttons.
GameHooks grid() {
    GameHooks h;
    h.textChange = asGame<Jeux::JeuGril>(
        [](Jeux::JeuGril& g, plat::TextField& f) { g.lirereponse(f.index(), f.text()); });
    h.pushButton1 = asGame<Jeux::JeuGril>([](Jeux::JeuGril& g) {
        g.AfficherGrille();
        App().wnd->refresh();
    });
    h.pushButton2 = asGame<Jeux::JeuGril>([](Jeux::JeuGril& g) {
        g.bichrome = true;
        App().wnd->refresh();
    });
    return h;
}

// The placement puzzles: the number carried follows the pointer.
template <class G>
GameHooks placement() {
    GameHooks h;
    h.drag = [](const GameRef& j, int64_t x, int64_t y) {
        if (auto g = plat::as<G>(j); !g.isNil()) g->MouseDrag(x, y);
    };
    return h;
}

// Cross products also factorise the number of a field on Return.
GameHooks crossProducts() {
    GameHooks h = placement<Jeux::JeuPrCro>();
    h.keyDown = asGame<Jeux::JeuPrCro>([](Jeux::JeuPrCro& g, plat::TextField& f, const std::string& key) {
        if (key == "\r") g.factoriser(f.index(), plat::makeRef<Arith::Naturel>(plat::parseInteger(f.text())));
    });
    return h;
}

}  // namespace

// A game's class-specific hooks join its row when the class exists.
const std::vector<GameRow>& gameRows() {
    static const std::vector<GameRow> rows = {
        {"JeuCompTre", "Compléter un  treillis", "AideCompTre.rtf", true, lattice()},
        {"JeuDecoP", "Décodage de produits", "AideDecoP.rtf", true, decoding()},
        {"JeuDecoS", "Décodage de sommes", "AideDecoS.rtf", true, decoding()},
        {"JeuGril", "Fenêtre sur Grille", "AideFensurGril.rtf", true, grid()},
        {"JeuHexa", "Hexagones", "AideHexas.rtf", true, answerButtons()},
        {"JeuInterdit", "Le nombre interdit", "AideJeuInterdit.rtf", false, {}},
        {"JeuJuniper", "Le jeu de Juniper Green", "AideJeuJuniper.rtf", false, {}},
        {"JeuMoy", "Moyennes arithmétiques", "AideJeuMoy.rtf", true, means()},
        {"JeuMurP", "Murs multiplicatifs", "AideMurP.rtf", true, wall()},
        {"JeuMurS", "Murs additifs", "AideMurS.rtf", true, wall()},
        {"JeuPrCro", "Produits croisés", "AidePrCro.rtf", true, crossProducts()},
        {"JeuPrCub", "Produits en cube", "AidePrCub.rtf", true, placement<Jeux::JeuPrCub>()},
        {"JeuPrLies", "Produits liés", "AidePrLies.rtf", true, placement<Jeux::JeuPrLies>()},
        {"JeuRet", "Retournements", "AideJeuRet.rtf", false, answerButtons()},
        {"JeuSmileys", "Les triplets de Smileys", "AideJeuSmileys.rtf", false, answerButtons(true)},
    };
    return rows;
}

const GameRow* gameRow(const std::string& key) {
    for (const auto& r : gameRows())
        if (r.key == key) return &r;
    return nullptr;
}

}  // namespace WorkWindow

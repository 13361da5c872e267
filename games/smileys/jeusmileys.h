// "Les triplets de Smiley": two players take turns at finding triplets among twelve smiley cards.
#pragma once
#include <cstdint>
#include <string>

#include "games/smileys/smiley.h"
#include "platform/array.h"
#include "platform/graphics.h"
#include "platform/shapes2d.h"
#include "play/jeu.h"
#include "shapes/boards/set_of_rects.h"
#include "shapes/point.h"
#include "shapes/rect.h"

namespace Jeux {

// Slots 0..11 of G1 are the table, 12..14 the selection (card k of the selection came from table
// slot ori(k)). The deck holds the 27 smiles at level 3 and all 81 cards at level 4.
class JeuSmileys : public Jeu {
public:
    // Needs the game window (App().wnd); shows who starts in a message box.
    JeuSmileys();

    plat::Array<std::string> avis = plat::Array<std::string>(3);  // turn box, scores of A and B, notice
    plat::Array<Shapes::PointRef> bbp = plat::Array<Shapes::PointRef>(3);
    int64_t caselibre = 0;
    plat::Array<int64_t> code = plat::Array<int64_t>(11);
    plat::Array<uint32_t> col = plat::Array<uint32_t>(1);
    plat::Array<std::string> coll = plat::Array<std::string>(1);
    bool fini = false;
    plat::Ref<Shapes::SetOfRects> G1;
    bool gain = false;
    double h0 = 0;
    int64_t ism = 0;
    int64_t Jo = 0;
    bool Jochange = false;
    plat::Array<std::string> Jou = plat::Array<std::string>(1);
    int64_t ncartes = 0;
    plat::Array<int64_t> ori = plat::Array<int64_t>(2);
    bool pass = false;
    plat::Array<plat::Ref<Shapes::Rect>> RR = plat::Array<plat::Ref<Shapes::Rect>>(3);
    plat::Array<int64_t> sc = plat::Array<int64_t>(1);
    plat::Array<plat::Ref<Shapes::Smiley>> Smileys = plat::Array<plat::Ref<Shapes::Smiley>>(11);
    plat::Array<plat::Ref<plat::TextShape>> ssp = plat::Array<plat::Ref<plat::TextShape>>(3);
    plat::Array<bool> used = plat::Array<bool>(80);
    double w0 = 0;

    // Table, drawing and selection (jeusmileys_table.cpp).
    void annulercoup() override;
    void layout() override;
    bool MouseDown(int64_t x, int64_t y) override;
    void MouseUp(int64_t x, int64_t y) override;
    void paint(plat::Graphics& g) override;
    void deplacer(int64_t i);

    // Turns, scoring and end of game (jeusmileys_turns.cpp).
    void ExecuterActionBut(int64_t i) override;
    void passer() override;
    // One tick of the turn clock: the turn bar grows, and a full bar passes the turn.
    void TimerTick() override;
    void Valider() override;
    void coupsuivant();
    bool tester();
    static bool testertriplet(int64_t a, int64_t b, int64_t c);

    // Cards: deal and refill (jeusmileys_deal.cpp).
    void Reset() override;
    void distribuercartes();
    void effacercaseslibres();
    void engendrersmiley(int64_t slot);
    void regarnir();

    // The number of cards of the deck at a level value: 27 at 3, 81 at 4.
    static int64_t deckSize(int64_t level);

};

struct GameDecl;
// "Les triplets de Smiley" as the home menus and the game window know it (jeusmileys_decl.cpp).
const GameDecl& JeuSmileysDecl();

}  // namespace Jeux

// "Fenêtre sur grille": name the two numbers whose multiples are coloured in a window of a number grid.
#pragma once
#include <cstdint>
#include <string>

#include "platform/array.h"
#include "platform/ref.h"
#include "platform/shapes2d.h"
#include "play/jeu.h"
#include "shapes/boards/grille.h"

namespace Jeux {

class JeuGril : public Jeu {
public:
    // Reads the level, generates, lays out and asks for a repaint; needs App().wnd.
    JeuGril();

    bool bichrome = false;  // common multiples of both hidden numbers take their own pale colour
    plat::Ref<Shapes::Grille> G1;
    int64_t i0 = 0;  // row of the unseen grid in the window's top row
    int64_t j0 = 0;  // column of the unseen grid in the window's left column
    int64_t nc = 0;  // numbers per row of the unseen grid
    plat::Array<int64_t> re = plat::Array<int64_t>(1);  // the player's two answers
    plat::Array<bool> repondu = plat::Array<bool>(1);    // a number was read since field i was erased
    plat::Array<bool> lisible = plat::Array<bool>(1);    // field i's text starts with a number
    plat::Ref<plat::TextShape> str;

    void engendrergrille() override;
    void layout() override;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    void Valider() override;
    void AfficherGrille();

    // The number in window cell (row i, column j).
    int64_t nombre(int64_t i, int64_t j) const;
    // A change of answer field i's text: a numeric text becomes answer i, truncated; an erased
    // field withdraws it; any other text, or a field other than 0 and 1, leaves the answer.
    void lirereponse(int64_t i, const std::string& text);
    void TextChange(plat::TextField& f) override;
    // "Peupler la Grille" and "Recolorier la Grille".
    void PushButton1Pressed() override;
    void PushButton2Pressed() override;

    static constexpr uint32_t kRouge = 0xFF0000;
    static constexpr uint32_t kPale = 0xEEADAD;

private:
    void fillGrid(const plat::Array2<int64_t>& table);
};

struct GameDecl;
// "Fenêtre sur grille" as the home menus and the game window know it (jeugril_decl.cpp).
const GameDecl& JeuGrilDecl();

}  // namespace Jeux

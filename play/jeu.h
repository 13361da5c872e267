// The base class of every game: shared properties, the operations the window drives, the verdict box.
#pragma once
#include <cstdint>
#include <string>

#include "platform/array.h"
#include "platform/graphics.h"
#include "play/jeux_state.h"

namespace plat {
class TextField;
}

namespace Jeux {

// Marker of an empty cell, an empty typed entry, or no number being carried.
inline constexpr int64_t Vide = -9999;

// The verdict box's texts; games with verdicts of their own reuse them.
inline constexpr const char* kToutCorrect = "Félicitations, tout est correct";
inline constexpr const char* kCorrecteDifferente =
    "Félicitations, votre solution est correcte et différente de la mienne!";
inline constexpr const char* kPasCorrecte = "Désolé, la solution n'est pas correcte";

class Jeu {
public:
    virtual ~Jeu() = default;

    int64_t a = 0;
    int64_t b = 0;
    double coeff = 0.0;
    double cot = 0.0;
    plat::Array2<int64_t> data4 = plat::Array2<int64_t>(4, 4);
    bool drapret = false;
    bool drapvalid = false;
    int64_t hauteur = 0;
    int64_t largeur = 0;
    int64_t nd = 0;
    int64_t nf = 0;
    int64_t Niveau = 0;
    plat::Array<int64_t> nombres = plat::Array<int64_t>(16);
    plat::Array<int64_t> Procol = plat::Array<int64_t>(4);
    plat::Array<int64_t> Prolig = plat::Array<int64_t>(4);
    plat::Array<int64_t> rep = plat::Array<int64_t>(4);
    bool sol1 = false;
    bool sol2 = false;
    int64_t taille = 0;
    int64_t travel = 0;

    virtual void annulercoup() {}
    virtual void bravo();
    virtual void cacherboutons();
    virtual void calculerproduits() {}
    // The game's clean-up as its window closes: its own part (Closing), after which the application
    // holds no current game, even when that part fails. No game replaces it, so none can forget
    // to let go and keep taking the next window's events.
    virtual void CloseGame() final;
    virtual void engendrergrille() {}
    virtual void ExecuterActionBut(int64_t i) {}
    virtual void Fixedim(int64_t t) {}
    virtual void layout();
    virtual void lirerepo(int64_t i) {}
    virtual bool MouseDown(int64_t x, int64_t y) { return true; }
    virtual void MouseDrag(int64_t x, int64_t y) {}
    virtual void MouseUp(int64_t x, int64_t y) {}
    virtual void paint(plat::Graphics& g) {}
    virtual void passer() {}
    virtual bool PointInSquare(int64_t x, int64_t y, int64_t x0, int64_t y0, int64_t side);

    // The game window's repaint request (it paints before this returns); nothing without a window.
    static void repaint();
    virtual void Reset() {}
    virtual void transferer(int64_t i, int64_t v) {}
    virtual void Valider() {}

    // The rest of what the game window passes on; a game takes what it uses, the rest does nothing.
    // The key comes before it reaches the field, so the field still shows the text before it.
    virtual void KeyDown(plat::TextField& f, const std::string& key) {}
    virtual void TextChange(plat::TextField& f) {}
    virtual void FieldFocusOut(plat::TextField& f) {}
    virtual void PushButton1Pressed() {}
    virtual void PushButton2Pressed() {}
    virtual void TimerTick() {}

protected:
    // What the game itself must undo when its window closes (fields only it shows, say).
    virtual void Closing() {}
};

}  // namespace Jeux

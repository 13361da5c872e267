// The letter-decoding puzzle (products or sums): hidden values, letter grid, typed answers, verdict.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "games/model_only.h"
#include "platform/array.h"
#include "platform/ref.h"
#include "play/jeu.h"

namespace Shapes {
class Grille;
class Ligne;
class Colonne;
}  // namespace Shapes

namespace Jeux {

// Where the board and the four answer fields stand, in window pixels.
struct BoardGeometry {
    double w0 = 0;         // left edge of the letter grid
    double h0 = 0;         // top edge of both grids
    double cot = 0;        // cell side
    double valueLeft = 0;  // left edge of the value grid
    int64_t fieldLeft[4] = {};
    int64_t fieldTop = 0;
    int64_t fieldWidth = 0;
    int64_t fieldHeight = 0;
    double labelX[4] = {};  // "A =" ... "D ="
    double labelY = 0;
};

// n is the grid size, largeur the working width.
BoardGeometry boardGeometry(int64_t n, int64_t largeur, double coeff);

class JeuDeco : public Jeu {
public:
    // What a value for a letter calls for.
    enum class Check {
        Accept,    // taken into the value grid
        Wait,      // outside the range but may still become valid as the player types on
        Range,     // the range reminder
        Distinct,  // equal to another letter's value
    };
    // Typing: a keystroke in the field; Final: the player leaves the field or asks for the verdict.
    enum class Moment { Typing, Final };

    // type: 0 products, 1 sums. Without an open game window, the same as ModelOnly.
    explicit JeuDeco(int64_t type);
    JeuDeco(int64_t type, ModelOnlyTag);

    plat::Array2<int64_t> cases = plat::Array2<int64_t>(4, 4);
    plat::Array<int64_t> col = plat::Array<int64_t>(4);
    plat::Array<int64_t> eq = plat::Array<int64_t>(1);
    plat::Ref<Shapes::Grille> G1;
    plat::Ref<Shapes::Grille> G2;
    plat::Ref<Shapes::Ligne> G3;
    plat::Ref<Shapes::Colonne> G4;
    double h0 = 0.0;
    plat::Array<int64_t> inc = plat::Array<int64_t>(1);
    plat::Array<int64_t> lig = plat::Array<int64_t>(4);
    plat::Array2<int64_t> res = plat::Array2<int64_t>(4, 4);
    plat::Array<int64_t> resu = plat::Array<int64_t>(3);
    double sc = 0.0;
    int64_t type = 0;
    // One byte a letter: an Array<bool> would sit on the packed std::vector<bool>, whose elements
    // cannot be referenced.
    plat::Array<uint8_t> used = plat::Array<uint8_t>(3);
    double w0 = 0.0;

    // Generation, in the constructor's order.
    void engendrergrille() override;
    void engendrergrilleP();
    void engendrergrilleS();
    void calculernombres();
    void calculerproduits() override;
    void calculersommes();

    // The player's side.
    void Reset() override;
    // Field i's text changed: its value goes to transferer, a number too large to hold to
    // transfererTooLarge; a text to be ignored goes nowhere.
    void takeText(int64_t i, const std::string& text);
    void transferer(int64_t i, int64_t v) override;
    // A number too large to hold typed for letter i: out of range, never shown in the value grid.
    void transfererTooLarge(int64_t i);
    // The player leaves field i: a value still waiting for its reminder gets it now.
    void leaveField(int64_t i);
    void Valider() override;
    // The letter fields A to D are fields 0 to 3; the others are not the puzzle's.
    void TextChange(plat::TextField& f) override;
    void FieldFocusOut(plat::TextField& f) override;

    // What value v for letter i calls for, against the values stored for the other letters.
    Check checkLetter(int64_t i, int64_t v, Moment m) const;
    // The message shown for a check; empty for Accept and Wait.
    std::string messageText(Check c) const;

    // What a field's text gives its letter.
    struct Typed {
        int64_t v = Vide;  // the number, or the empty marker for a blank field
        bool held = true;  // false for a number too large for 64 bits (v is then -2^63)
        bool operator==(const Typed&) const = default;
    };
    // None when the text is to be ignored (a lone "-" in the sums puzzle).
    static std::optional<Typed> typedValue(int64_t type, const std::string& text);

    // The board (jeudeco_board.cpp): grids, result lines, answer fields and labels.
    void layout() override;
    void paint(plat::Graphics& g) override;
    void DrawABCD(plat::Graphics& g);

protected:
    // Shows a message box with one "OK" button.
    virtual void showMessage(const std::string& text);

private:
    int64_t n() const { return taille; }
    void build(int64_t type);
    void take(int64_t i, int64_t v, bool held);
    // checkLetter for the value stored for letter k.
    Check checkStored(int64_t k, Moment m) const;
    void writeLetterCells(int64_t k);
    void tell(int64_t k, Check c);

    // What reaches the window, the boards and the menus (jeudeco_window.cpp), only for a puzzle
    // built with a window.
    void attachToWindow();     // check marks, layout
    void clearFields();        // EditF(0..3) emptied
    void showValueGrid();      // G2 filled from res
    void repaint();            // app.wnd repaint request

    bool attached_ = false;
    // The message already shown for each letter's present value, so that leaving the field and
    // then asking for the verdict does not say it twice.
    Check told_[4] = {Check::Accept, Check::Accept, Check::Accept, Check::Accept};
    // The number typed for each letter was too large to hold; rep then holds -2^63.
    bool unheld_[4] = {false, false, false, false};
};

struct GameDecl;
// The two decoding puzzles as the home menus and the game window know them (jeudeco_decl.cpp).
const GameDecl& JeuDecoPDecl();
const GameDecl& JeuDecoSDecl();

}  // namespace Jeux

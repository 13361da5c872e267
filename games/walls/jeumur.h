// The number wall ("Murs additifs", "Murs multiplicatifs"): bricks typed into the game window's fields.
#pragma once
#include <cstdint>
#include <string>

#include "games/model_only.h"
#include "platform/array.h"
#include "play/jeu.h"

namespace Jeux {

class JeuMur : public Jeu {
public:
    // Where one brick's field goes, in window pixels.
    struct BrickPlace {
        int64_t left = 0;
        int64_t top = 0;
        int64_t width = 0;
        int64_t height = 0;
        int64_t textSize = 0;
        bool operator==(const BrickPlace&) const = default;
    };

    // type: 1 additive, 0 multiplicative. Without an open game window, the same as ModelOnly.
    explicit JeuMur(int64_t type);
    JeuMur(int64_t type, ModelOnlyTag);

    plat::Array<int64_t> data;        // the player's wall; -1 where the field is empty
    double h = 0.0;
    int64_t ndat = 0;                 // index of the top brick
    plat::Array<int64_t> posdonnees;  // the given bricks
    plat::Array<int64_t> resu;        // the generated wall
    int64_t s0 = 0;
    int64_t type = 0;
    double w = 0.0;
    int64_t w0 = 0;

    void engendrergrille() override;
    void Fixedim(int64_t t) override;
    void layout() override;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    void Valider() override;

    // The window reports field i's text each time the player changes it (and Valider reads every
    // field through it), so brick i always holds what its field shows, whatever its size.
    // Fields beyond the wall are ignored.
    void setBrickText(int64_t i, const std::string& text);
    void TextChange(plat::TextField& f) override;
    // What field i should show when painted, given what it shows now: a field that already reads
    // as its brick keeps its text, so a repaint never rewrites what the player is typing.
    std::string brickText(int64_t i, const std::string& shown) const;
    bool isEmpty(int64_t i) const { return empty_(i) != 0; }
    bool isGiven(int64_t i) const { return posdonnees.indexOf(i) >= 0; }

    // Sets sol2 (every upper brick obeys the rule, no brick empty) and, on sol2, sol1 (the
    // generated wall). No verdict box.
    void judge();
    // The answer part of Reset: verdict flags down, given bricks shown, every other brick empty.
    void clearAnswers();

    // Places of the bricks 0..N-1 (base row first, left to right) for a wall of n rows.
    static plat::Array<BrickPlace> brickPlaces(int64_t type, int64_t n, int64_t largeur, int64_t hauteur);
    // This wall's places for its working size (valid after layout).
    const plat::Array<BrickPlace>& places() const { return places_; }

    // The bricks that brick e (above the base row) stands on.
    static void supports(int64_t n, int64_t e, int64_t& left, int64_t& right);
    // Sizes each kind of wall can be built with; others are raised to 3.
    static bool sizeFits(int64_t type, int64_t n);

private:
    void build(int64_t type);
    bool combine(int64_t x, int64_t y, int64_t& out) const;

    // What reaches the window and the menus (jeumur_window.cpp), only for a wall built with a
    // window.
    void attachToWindow();   // size check mark
    void placeFields();      // fields EditF(0..15) placed and styled from places_
    void writeFields();      // each brick's field shows brickText
    void readFields();       // every brick's field text through setBrickText
    void showReadNumbers();  // each brick's field rewritten as its number
    void requestRepaint();

    bool attached_ = false;
    plat::Array<uint8_t> empty_;  // 1 where the field is blank (Array<bool> would be a bit vector)
    plat::Array<BrickPlace> places_;
};

struct GameDecl;
// The two number walls as the home menus and the game window know them (jeumur_decl.cpp).
const GameDecl& JeuMurSDecl();
const GameDecl& JeuMurPDecl();

}  // namespace Jeux

// "Moyennes arithmétiques": fill the hidden cells of a cross figure so that each inner cell is its neighbours' mean.
#pragma once
#include <cstdint>
#include <string>

#include "numbers/fraction.h"
#include "platform/array.h"
#include "platform/ref.h"
#include "play/jeu.h"

namespace Jeux {

class JeuMoy : public Jeu {
public:
    using FracRef = plat::Ref<Arith::Fraction>;

    // Reads the size and level, generates, lays out the fields and resets; needs App().wnd.
    JeuMoy();

    plat::Array<int64_t> data = plat::Array<int64_t>(7);  // boundary values in clockwise order
    int64_t ncases = 0;
    int64_t ndata = 0;
    plat::Array<FracRef> repo = plat::Array<FracRef>(11);  // answers; a denominator of 0 is empty
    plat::Array<FracRef> resu = plat::Array<FracRef>(11);  // the generated solution
    plat::Array<int64_t> t = plat::Array<int64_t>(7);
    plat::Array<bool> utilise = plat::Array<bool>(12);  // true: a given cell
    plat::Array<int64_t> x = plat::Array<int64_t>(7);
    plat::Array<int64_t> y = plat::Array<int64_t>(7);
    plat::Array<int64_t> z = plat::Array<int64_t>(7);

    void engendrergrille() override;
    void layout() override;
    void paint(plat::Graphics& g) override;
    void lirerepo(int64_t i) override;
    // The same with the text field i shows.
    void lirerepo(int64_t i, const std::string& text);
    // The player leaves field i: at "Décimaux" a typed quotient is rewritten in decimal form.
    void leaveField(int64_t i);
    // Writes cell i's answer into its field in the level's form; an empty answer is not written.
    void ecrireReponse(int64_t i);
    void TextChange(plat::TextField& f) override;
    void FieldFocusOut(plat::TextField& f) override;
    void Reset() override;
    void Valider() override;

    void calculernombres();
    void fixedim();
    void normaliser();
    bool verifiergrille();

    // The crosses of the figure: centre, up, left, right, down.
    struct Croix {
        int64_t c, u, l, r, d;
    };
    static const plat::Array<Croix>& croix(int64_t taille);
    // Boundary cells in the order the boundary values are placed.
    static const plat::Array<int64_t>& bord(int64_t taille);
    // Whether every answer is present and each cross's centre is the mean of its neighbours.
    bool relationsverifiees() const;
    // The answer a typed text stands for, or nil when it reads as none; `quotient` tells a
    // text with "/" from a decimal one.
    static FracRef lireTexte(const std::string& text, bool& quotient);

    static constexpr int64_t kCote = 150;

private:
    // Writes a decimal at the decimals' text size, or smaller where that size would push part of
    // it out of the field.
    void ecrireDecimal(int64_t i, const std::string& text);
};

struct GameDecl;
// "Moyennes arithmétiques" as the home menus and the game window know it (jeumoy_decl.cpp).
const GameDecl& JeuMoyDecl();

}  // namespace Jeux

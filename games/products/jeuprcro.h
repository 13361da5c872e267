// "Produits croisés": numbers dragged into a 3x3 or 3x4 grid to meet its row and column products.
#pragma once
#include <cstdint>
#include <string>

#include "numbers/naturel.h"
#include "platform/array.h"
#include "platform/shapes2d.h"
#include "play/jeu.h"
#include "shapes/boards/grille.h"
#include "shapes/boards/ligne_colonne.h"

namespace Jeux {

class JeuPrCro : public Jeu {
public:
    // The size value is read from the application object; t is not used.
    explicit JeuPrCro(int64_t t);

    plat::Array<plat::Ref<plat::TextShape>> astring = plat::Array<plat::Ref<plat::TextShape>>(6);
    plat::Array2<int64_t> cases = plat::Array2<int64_t>(4, 4);  // the player's grid
    plat::Array<int64_t> col = plat::Array<int64_t>(4);         // column products of resu
    // Per field, the factorisation last shown: a 64-bit number has at most 15 distinct primes.
    plat::Array2<int64_t> expo = plat::Array2<int64_t>(7, 14);
    plat::Array2<int64_t> factor = plat::Array2<int64_t>(7, 14);
    plat::Ref<Shapes::Grille> G1;   // the playing grid
    plat::Ref<Shapes::Ligne> G2;    // the reserve
    plat::Ref<Shapes::Ligne> G3;    // column products
    plat::Ref<Shapes::Colonne> G4;  // row products
    double h0 = 0;
    double h1 = 0;
    plat::Array<int64_t> lig = plat::Array<int64_t>(4);     // row products of resu
    plat::Array<int64_t> prime = plat::Array<int64_t>(16);  // prime(k): the number whose home slot is k
    plat::Array2<int64_t> resu = plat::Array2<int64_t>(4, 4);  // the hidden arrangement
    double w0 = 0;
    double w1 = 0;

    void calculerproduits() override;
    void engendrergrille() override;
    void Fixedim(int64_t t) override;
    void layout() override;
    bool MouseDown(int64_t x, int64_t y) override;
    void MouseUp(int64_t x, int64_t y) override;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    void Valider() override;

    int64_t cmax() const;
    // Routed from Return in EditF(i): the prime factorisation of N beside that field.
    void factoriser(int64_t i, const plat::Ref<Arith::Naturel>& N);
    void KeyDown(plat::TextField& f, const std::string& key) override;
    void initialiser();
    int64_t lmax() const;
    // Routed from the window's drag with the button held.
    void MouseDrag(int64_t x, int64_t y) override;

    // Sets sol2 (every product met) and sol1 (the hidden arrangement); no box.
    void judge();
    // "(2^3).(3^2).5"; empty for a number without prime factors.
    static std::string factorText(const plat::Array<int64_t>& fact, const plat::Array<int64_t>& expo);
    int64_t count() const { return nlig * ncol; }

protected:
    void Closing() override;

private:
    void fillReserve();
    void fillGrid();
};

struct GameDecl;
// "Produits croisés" as the home menus and the game window know it (jeuprcro_decl.cpp).
const GameDecl& JeuPrCroDecl();

}  // namespace Jeux

// "Produits liés": numbers 1 to 10 copied into a square grid to meet its neighbours' products.
#pragma once
#include <cstdint>

#include "platform/array.h"
#include "play/jeu.h"
#include "shapes/boards/grille.h"
#include "shapes/boards/ligne_colonne.h"
#include "shapes/point.h"

namespace Jeux {

class JeuPrLies : public Jeu {
public:
    // The size value is read from the application object; t is not used.
    explicit JeuPrLies(int64_t t);

    Shapes::PointRef bp0;  // the grid's top-left corner
    Shapes::PointRef bp1;  // the reserve's top-left corner
    plat::Array<Shapes::PointRef> bp3 = plat::Array<Shapes::PointRef>(4);  // row i's products
    plat::Array<Shapes::PointRef> bp4 = plat::Array<Shapes::PointRef>(4);  // column j's products
    plat::Array<int64_t> colonne;
    plat::Ref<Shapes::Grille> G1;
    plat::Ref<Shapes::Ligne> G2;
    plat::Array<plat::Ref<Shapes::Ligne>> G3 = plat::Array<plat::Ref<Shapes::Ligne>>(4);
    plat::Array<plat::Ref<Shapes::Colonne>> G4 = plat::Array<plat::Ref<Shapes::Colonne>>(4);
    double h0 = 0;
    plat::Array<int64_t> ligne;
    plat::Array2<int64_t> pc = plat::Array2<int64_t>(3, 3);  // pc(k, j) = resu(k, j) * resu(k + 1, j)
    plat::Array2<int64_t> pl = plat::Array2<int64_t>(3, 3);  // pl(i, j) = resu(i, j) * resu(i, j + 1)
    plat::Array<int64_t> positions;
    plat::Array<int64_t> prime = plat::Array<int64_t>(10);
    plat::Array2<int64_t> prodatc = plat::Array2<int64_t>(4, 4);
    plat::Array2<int64_t> prodatl = plat::Array2<int64_t>(4, 4);
    plat::Array2<double> prodcol = plat::Array2<double>(4, 4);  // prodcol(l, j): l-th shown under column j
    plat::Array2<double> prodli = plat::Array2<double>(4, 4);   // prodli(i, k): k-th shown beside row i
    plat::Array2<int64_t> resu = plat::Array2<int64_t>(4, 4);   // the hidden grid
    double w0 = 0;

    void engendrergrille() override;
    void Fixedim(int64_t t) override;
    void layout() override;
    bool MouseDown(int64_t x, int64_t y) override;
    void MouseUp(int64_t x, int64_t y) override;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    void Valider() override;

    void CalculerNombres();
    void CalculerProduitsData();
    void MelangerProduits();
    // Routed from the window's drag with the button held.
    void MouseDrag(int64_t x, int64_t y) override;

    // Sets sol1 (the hidden grid) and sol2 (every row's and column's products, in any order); no box.
    void judge();
    int64_t n() const { return nlig; }

private:
    void fillGrid();
};

struct GameDecl;
// "Produits liés" as the home menus and the game window know it (jeuprlies_decl.cpp).
const GameDecl& JeuPrLiesDecl();

}  // namespace Jeux

// "Produits en cube": eight numbers dragged onto a cube's vertices to meet its six face products.
#pragma once
#include <cstdint>

#include "platform/array.h"
#include "platform/shapes2d.h"
#include "play/jeu.h"
#include "shapes/boards/ligne_colonne.h"
#include "shapes/boards/set_of_squares.h"
#include "shapes/cube.h"
#include "shapes/disque.h"
#include "shapes/point.h"

namespace Jeux {

// Vertex (i, j, k): i left (0) or right (1), j front (0) or back (1), k bottom (0) or top (1).
class JeuPrCub : public Jeu {
public:
    // The size value is read from the application object; t is not used.
    explicit JeuPrCub(int64_t t);

    plat::Array3<Shapes::PointRef> bp = plat::Array3<Shapes::PointRef>(1, 1, 1);  // vertex points
    plat::Array<Shapes::PointRef> bq;  // centres of the net's six squares
    double cotecube = 0;
    plat::Ref<Shapes::Disque> D;  // drawn at every vertex
    plat::Array3<int64_t> data = plat::Array3<int64_t>(1, 1, 1);  // the player's numbers
    plat::Ref<Shapes::SetOfSquares> Devel;  // the net
    plat::Array<int64_t> f = plat::Array<int64_t>(1);  // the player's front and back products
    plat::Array<int64_t> facteurs;  // the eight numbers ascending; facteurs(n) has home slot n
    plat::Array<int64_t> front = plat::Array<int64_t>(1);  // hidden front and back products
    plat::Ref<Shapes::Ligne> G2;  // the reserve
    plat::Array<int64_t> h = plat::Array<int64_t>(1);      // the player's bottom and top products
    plat::Array<int64_t> horiz = plat::Array<int64_t>(1);  // hidden bottom and top products
    plat::Ref<Shapes::Cube> KC;
    plat::Array<int64_t> l = plat::Array<int64_t>(1);    // the player's left and right products
    plat::Array<int64_t> lat = plat::Array<int64_t>(1);  // hidden left and right products
    plat::Array3<int64_t> resu = plat::Array3<int64_t>(1, 1, 1);  // the hidden arrangement
    plat::Ref<plat::TextShape> st;  // the carried number
    plat::Array3<plat::Ref<plat::TextShape>> strdata = plat::Array3<plat::Ref<plat::TextShape>>(1, 1, 1);
    plat::Array<int64_t> val = plat::Array<int64_t>(5);  // face products in net order

    void engendrergrille() override;
    void layout() override;
    bool MouseDown(int64_t x, int64_t y) override;
    void MouseUp(int64_t x, int64_t y) override;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    void Valider() override;

    void Calculernombres();
    void DrawFleche(plat::Graphics& g);
    static int64_t dx(int64_t n);
    void Fixerfacteurs();
    void GarnirCube(plat::Graphics& g);
    void Initialiser();
    // Routed from the window's drag with the button held.
    void MouseDrag(int64_t x, int64_t y) override;

    // Sets sol2 (every face product met) and sol1 (the hidden arrangement); no box.
    void judge();
    // The vertex whose 44-pixel hit square holds (x, y); false for none.
    bool vertexAt(int64_t x, int64_t y, int64_t& i, int64_t& j, int64_t& k);
    // The square centres of the net for a size value (3, 4 or 5), square 0 first.
    static plat::Array<Shapes::PointRef> netCentres(int64_t size, double largeur, double hauteur, double cot);

private:
    void placeVertices();
};

struct GameDecl;
// "Produits en cube" as the home menus and the game window know it (jeuprcub_decl.cpp).
const GameDecl& JeuPrCubDecl();

}  // namespace Jeux

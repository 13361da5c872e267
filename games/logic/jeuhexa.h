// The hexagon colouring puzzle: clues count the orange cells around each cell of a small honeycomb.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/array.h"
#include "platform/graphics.h"
#include "platform/ref.h"
#include "play/jeu.h"
#include "shapes/boards/set_of_squares.h"
#include "shapes/tip_hexagone.h"

namespace Jeux {

class JeuHexa : public Jeu {
public:
    // Cell states of the player grid; grey and orange are the values of the hidden colouring.
    static constexpr int64_t Gris = 0;
    static constexpr int64_t Orange = 1;
    static constexpr int64_t Blanc = 2;
    static constexpr uint32_t CouleurBlanc = 0xFFFFFF;
    static constexpr uint32_t CouleurGris = 0x808080;
    static constexpr uint32_t CouleurOrange = 0xFF8000;

    // Builds the puzzle of the application's size; the factory goes through Nouveau.
    JeuHexa();
    // Builds a puzzle and makes it the application's current game, as its last step.
    static plat::Ref<JeuHexa> Nouveau();

    plat::Ref<Shapes::SetOfSquares> Buts;
    plat::Array2<uint32_t> col = plat::Array2<uint32_t>(5, 6);
    plat::Array2<int64_t> datah = plat::Array2<int64_t>(10, 10);
    int64_t depa = 0;
    int64_t depb = 0;
    double Depx = 0;
    double Depy = 0;
    plat::Ref<Shapes::Hexagone> Hexa;
    plat::Array<int64_t> jmax = plat::Array<int64_t>(5);
    plat::Array2<int64_t> nomb = plat::Array2<int64_t>(5, 6);
    plat::Array2<int64_t> prop = plat::Array2<int64_t>(5, 6);
    plat::Array2<int64_t> resu = plat::Array2<int64_t>(5, 6);
    double Vx = 0;
    double Vy = 0;

    void engendrergrille() override;
    void ExecuterActionBut(int64_t k) override;
    void layout() override;
    bool MouseDown(int64_t x, int64_t y) override;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    void Valider() override;

    void calculernombres();
    int64_t casesvides() const;
    void colorier(int64_t r, int64_t c);
    void DrawGrille(plat::Graphics& g);
    void DrawGrilleSol(plat::Graphics& g);
    void Drawligne(int64_t r, double x, double y, int64_t n, plat::Graphics& g);
    void EcrireGrille(plat::Graphics& g);
    void EcrireGrilleSol(plat::Graphics& g);
    void EcrireLigne(int64_t r, double x, double y, int64_t n, plat::Graphics& g);
    void EcrireLigneSol(int64_t r, double x, double y, int64_t n, plat::Graphics& g);
    void engendrerligne(int64_t r, int64_t last);

    // The number of cells of the grid, and the (row, column) of cell index k.
    int64_t nombreCases() const;
    std::pair<int64_t, int64_t> caseDeIndex(int64_t k) const;
    // The cells around (i, j), itself included, in counting order: row above, own row, row below.
    std::vector<std::pair<int64_t, int64_t>> voisinage(int64_t i, int64_t j) const;
    // For every cell, the sum of v over its neighbourhood.
    plat::Array2<int64_t> compter(const plat::Array2<int64_t>& v) const;

private:
    // Row offsets in half cells, by row.
    int64_t decalage(int64_t r) const;
};

struct GameDecl;
// "Hexagones" as the home menus and the game window know it (jeuhexa_decl.cpp).
const GameDecl& JeuHexaDecl();

}  // namespace Jeux

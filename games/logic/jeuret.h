// The medal-flipping puzzle: turn groups of red and blue medals over until the figure shows a target.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/array.h"
#include "platform/graphics.h"
#include "platform/ref.h"
#include "play/jeu.h"
#include "shapes/boards/set_of_squares.h"
#include "shapes/disque.h"

namespace Jeux {

class JeuRet : public Jeu {
public:
    static constexpr uint32_t Rouge = 0xFF0000;
    static constexpr uint32_t Bleu = 0x0000FF;

    // Where the target thumbnails of the shape stand, from the working size: the divisor, the
    // thumbnail side s = W / div, and the bottom-left corner of each target 1..Nsol (index k - 1).
    struct Vignettes {
        int64_t div = 0;
        double s = 0;
        double X1 = 0, X2 = 0, X3 = 0, Y1 = 0, Y2 = 0, Y3 = 0;  // triangle and square
        double X = 0, g = 0;                                     // pentagon
        std::vector<std::pair<double, double>> coins;
    };

    // Builds the puzzle of the application's shape; the factory goes through Nouveau.
    JeuRet();
    // Builds a puzzle and makes it the application's current game, as its last step.
    static plat::Ref<JeuRet> Nouveau();

    plat::Ref<Shapes::SetOfSquares> Buts;
    plat::Array2<uint32_t> colsolu = plat::Array2<uint32_t>(8, 5);
    plat::Array<uint32_t> coul;
    plat::Ref<Shapes::Disque> D;
    int64_t div = 0;
    int64_t dx = 0;
    int64_t nbut = 0;
    int64_t Nmax = 0;
    int64_t Nsol = 0;
    int64_t Numsol = 0;
    plat::Array<int64_t> pol;
    int64_t tx = 0;
    int64_t ty = 0;
    plat::Array<int64_t> x;
    plat::Array<int64_t> y;

    void engendrergrille() override;
    void ExecuterActionBut(int64_t i) override;
    void layout() override;
    bool MouseDown(int64_t px, int64_t py) override;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    // The claim on target k is this game's own check; the base class's check stays as it is.
    using Jeu::Valider;

    void Bravo(int64_t k);
    void carre(plat::Graphics& g, int64_t size, int64_t x0, int64_t y0, int64_t row);
    void CreerButs();
    bool Detectsolu();
    void GarnirButs();
    void InverserMedaille(int64_t j);
    void penta(plat::Graphics& g, int64_t size, int64_t x0, int64_t y0, int64_t row);
    void solutionscarre(plat::Graphics& g);
    void solutionspenta(plat::Graphics& g);
    void SolutionsTriangle(plat::Graphics& g);
    void Triangle(plat::Graphics& g, int64_t size, int64_t x0, int64_t y0, int64_t row);
    void Valider(int64_t k);

    // The medals that flip square i turns over, or none for a square that is no flip square.
    std::vector<int64_t> groupe(int64_t i) const;
    // The red medals of target k of the current shape.
    std::vector<int64_t> rougesCible(int64_t k) const;
    Vignettes calculerVignettes() const;

private:
    void dessinerFigure(plat::Graphics& g, int64_t row, const std::vector<std::pair<int64_t, int64_t>>& lignes);
};

struct GameDecl;
// "Retournements" as the home menus and the game window know it (jeuret_decl.cpp).
const GameDecl& JeuRetDecl();

}  // namespace Jeux

// The divisor lattice of a number with one to three distinct primes: model, layout, node states.
#pragma once
#include <cstdint>

#include "lattice/disc_lattice.h"
#include "lattice/set_of_lines.h"
#include "numbers/naturel.h"
#include "platform/array.h"
#include "platform/graphics.h"
#include "shapes/point.h"

namespace Shapes {

// Node (i, j, k) stands for fact(0)^i * fact(1)^j * fact(2)^k of the number, whose first prime
// is one with the largest exponent. (0, 0, 0) is the bottom node (1), (tdim(0), tdim(1),
// tdim(2)) the top node (the number). The top node keeps its disc and "x" until drapfin.
// The lattice never reaches the game window: the game that owns it repaints after each of the
// operations that reveal nodes, and hides its hint button when told that only the top is hidden.
class Treillis {
public:
    // The number must be factorised; the lattice keeps that very object and reorders its
    // factors in place. With no prime or more than three: no axes, no nodes.
    explicit Treillis(const plat::Ref<Arith::Naturel>& n);

    plat::Ref<SetOfLines> Aretes;
    PointRef bde;  // step along the third axis
    PointRef bp0;  // steps along the first (x) and second (y) axes
    // Revealed flags and the node colour record; bounds 0..5 per axis, or the axis's exponent
    // when larger, until Init sizes them by the largest exponent.
    plat::Array3<bool> Busy = plat::Array3<bool>(5, 5, 5);
    int64_t Cardinal = 0;
    plat::Ref<Arith::Naturel> Cible;
    plat::Array3<uint32_t> col = plat::Array3<uint32_t>(5, 5, 5);
    bool drapfin = false;
    int64_t expmax = 0;
    int64_t nbusy = 0;
    int64_t ndim = 0;
    plat::Ref<DiscLattice> Noeuds;
    plat::Array<int64_t> Pos = plat::Array<int64_t>(2);
    plat::Array<int64_t> tdim;  // the exponents after reordering, 0 for a missing prime

    // Exact; coordinates beyond ndim are ignored, and a negative one gives a factor 0.
    int64_t CalculerDiviseur(int64_t i, int64_t j, int64_t k) const;
    void CreerAretes();
    void CreerNoeuds(double size);
    void Effacer();
    void EffacerDisque(int64_t i, int64_t j, int64_t k);
    // Reveals a random hidden node, never the top one, and counts it; true when only the top
    // node is left hidden. When every draw falls on a revealed node nothing changes.
    bool EngendrerDiviseur();
    bool IdentifierNoeud(const PointRef& P);
    // Clears the node state: nothing revealed but the bottom node counted, game not over.
    void Init();
    void layout(int64_t hauteur, int64_t largeur);
    bool Occupe() const;
    // The end of the game: every node revealed, the top node with its number.
    void Occupertout();
    void Paint(plat::Graphics& g);
    void Remplir();
    void RemplirDisque(int64_t i, int64_t j, int64_t k);
    // Reveals a node not yet revealed and counts it; true when only the top node is left hidden.
    bool UpdateNoeud(int64_t i, int64_t j, int64_t k);

    bool isTop(int64_t i, int64_t j, int64_t k) const;

private:
    void Constructor(int64_t e1);
    void Constructor(int64_t e1, int64_t e2);
    void Constructor(int64_t e1, int64_t e2, int64_t e3);
    void exchangeFactors(int64_t a, int64_t b);
    void sizeTables();
    // Nodes exist: axes, and a node group that could be built.
    bool hasNodes() const;
    // Coordinates beyond ndim become 0.
    void normalise(int64_t& i, int64_t& j, int64_t& k) const;
    template <class F>
    void forEachNode(F f) const;
};

}  // namespace Shapes

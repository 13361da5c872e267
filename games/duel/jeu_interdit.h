// "Le nombre interdit": take divisors of N in turn on its lattice; the side left with N alone loses.
#pragma once
#include <cstdint>
#include <string>

#include "games/duel/etat_jeu_interdit.h"
#include "games/duel/jeu_grundy.h"
#include "lattice/treillis.h"
#include "numbers/naturel.h"

namespace Jeux {

class JeuInterdit : public JeuGrundy {
public:
    // Level, draw of N, lattice, the whole position graph, then the start position.
    JeuInterdit();

    int64_t Cible = 0;                // the last number drawn: N once set up
    plat::Ref<Arith::Naturel> Inter;  // N; its primes in axis order, three exponents
    plat::Ref<Shapes::Treillis> T;    // the board

    void engendrergrille() override;
    void layout() override;
    bool MouseDown(int64_t x, int64_t y) override;
    void MouseUp(int64_t x, int64_t y) override;
    using JeuGrundy::paint;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    void CoupSuivant() override;
    void OrdiJoue() override;

    void CreerEtats();
    // Whether a number drawn suits the level; may change the window's repeat counter at level 4.
    bool convient(Arith::Naturel& n, int64_t niveau);

    static inline const std::string PasValable = "Votre essai n'est pas valable";

protected:
    // Only N is left to take.
    bool aPerdu() const override { return Actuel->Accessibles.count() == 1; }

private:
    EtatInterditRef actuel() const { return plat::cast<EtatJeuInterdit>(Actuel); }
    void colorer(uint32_t c);
    // There is a position and its side to move has lost.
    bool partieFinie() const;
};

struct GameDecl;
// "Le nombre interdit" as the home menus and the game window know it (jeu_interdit_decl.cpp).
const GameDecl& JeuInterditDecl();

}  // namespace Jeux

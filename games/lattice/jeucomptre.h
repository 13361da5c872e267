// "Compléter un treillis": find the hidden number by revealing the divisors of its lattice.
#pragma once
#include <cstdint>
#include <string>

#include "lattice/treillis.h"
#include "numbers/naturel.h"
#include "play/jeu.h"

namespace Jeux {

class JeuCompTre : public Jeu {
public:
    // The size is read from the application object, not from the argument.
    explicit JeuCompTre(int64_t size);

    plat::Ref<Arith::Naturel> cible;  // x, factorised with its exponents ascending
    int64_t nexp = 0;                 // largest exponent drawn
    int64_t nfac = 0;                 // distinct primes of x
    int64_t pmax = 0;                 // largest prime drawn
    plat::Ref<Shapes::Treillis> T;

    void engendrergrille() override;
    void Fixedim(int64_t t) override;
    void layout() override;
    bool MouseDown(int64_t x, int64_t y) override;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    void Valider() override;
    // The game window's "Noeuds" button: the lattice reveals a random hidden node.
    void EngendrerDiviseur();
    void PushButton1Pressed() override;

    static inline const std::string Question = "x = ?";
    static inline const std::string Right = "Félicitations, la réponse est correcte";
    static inline const std::string Wrong = kPasCorrecte;

private:
    void flagEnds();
    // After the lattice revealed a node, or tried to: the hint button goes once only the top
    // node is hidden, then the window repaints.
    void afterReveal(bool onlyTopHidden);
};

struct GameDecl;
// "Compléter un treillis" as the home menus and the game window know it (jeucomptre_decl.cpp).
const GameDecl& JeuCompTreDecl();

}  // namespace Jeux

// "Le jeu de Juniper Green": take numbers up to Nmax, each a divisor or multiple of the last one.
#pragma once
#include <cstdint>
#include <string>

#include "games/duel/etat_jeu_juniper.h"
#include "games/duel/jeu_grundy.h"
#include "games/duel/reserve_etats.h"
#include "numbers/naturel.h"
#include "shapes/boards/set_of_discs.h"
#include "shapes/disque.h"

namespace Jeux {

class JeuJuniper : public JeuGrundy {
public:
    // A new Nmax, the board, the first position; the graph waits for the computer's first reply.
    JeuJuniper();
    ~JeuJuniper() override;
    JeuJuniper(const JeuJuniper&) = delete;
    JeuJuniper& operator=(const JeuJuniper&) = delete;

    plat::Array<double> ang;                     // the direction of each prime's ray
    plat::Array<plat::Ref<Arith::Naturel>> Decomp;  // element i - 1 is the number i
    plat::Ref<Shapes::Disque> DRes;              // the last number played, in its side's colour
    plat::Ref<Shapes::SetOfDiscs> G1;            // the board: disc i - 1 is the number i
    int64_t Nmax = 0;
    int64_t nprem = 0;
    plat::Array<plat::Ref<Arith::Naturel>> Prem;  // the primes up to Nmax, ascending
    plat::Ref<Shapes::Rect> R2;                  // the frame of the last-number display
    plat::Ref<plat::TextShape> ssres;            // its caption

    void engendrergrille() override;
    void layout() override;
    bool MouseDown(int64_t x, int64_t y) override;
    void MouseUp(int64_t x, int64_t y) override;
    using JeuGrundy::paint;
    void paint(plat::Graphics& g) override;
    void Reset() override;
    // Commits Prop to the current position; builds the graph when a computer's move leaves it.
    void Valider() override;
    void CoupSuivant() override;
    void OrdiJoue() override;

    // Where this game's positions are made.
    const std::shared_ptr<ReserveEtats>& reserve() const { return reserve_; }
    // Whether n is one of Prem's values.
    bool estPremier(int64_t n) const { return n >= 0 && n < 64 && ((premiers_ >> n) & 1u); }

    // Appends E0, then lists and links every position of the graph, breadth-first from Etats(0).
    void CreerEtats(const EtatJuniperRef& E0);

    static inline const std::string Legende = "Dernier coup joué :";

protected:
    std::pair<double, double> lieuMessage() const override;

private:
    EtatJuniperRef actuel() const { return plat::cast<EtatJeuJuniper>(Actuel); }
    // The disc of Prop and the last-number display take the colour of the side that played.
    void marquer();
    friend class EtatJeuJuniper;  // its values are kept per request of this game
    RequetesValeur requetes_;
    uint64_t premiers_ = 0;  // bit n set when n is in Prem
    std::shared_ptr<ReserveEtats> reserve_ = std::make_shared<ReserveEtats>();
};

struct GameDecl;
// "Le jeu de Juniper Green" as the home menus and the game window know it (jeu_juniper_decl.cpp).
const GameDecl& JeuJuniperDecl();

}  // namespace Jeux

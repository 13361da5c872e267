// A position of "Le jeu de Juniper Green": the numbers played, the last one and the largest one.
#pragma once
#include <cstdint>

#include "games/duel/etat_jeu.h"

namespace Jeux {

class JeuJuniper;
class EtatJeuJuniper;
using EtatJuniperRef = plat::Ref<EtatJeuJuniper>;

// Flags with indices 0..ubound, kept in one word (the game's numbers stay far below 64).
class Marques {
public:
    Marques() = default;
    explicit Marques(int64_t ubound);
    int64_t ubound() const { return n_ - 1; }
    bool operator()(int64_t i) const;
    void set(int64_t i, bool v);
    uint64_t bits() const { return bits_; }

private:
    void check(int64_t i) const;
    int64_t n_ = 0;
    uint64_t bits_ = 0;
};

// The value requests of one game. A value that a position works out holds for the request that
// asked for it only: the successor lists may grow between two requests.
struct RequetesValeur {
    int64_t numero = 0;      // the request under way, or the last one
    int64_t profondeur = 0;  // how deep GetGrundy is nested within it; 0 between requests
};

// Grun here is a preset, not a cache: -1 none, 1 after the number 1, 0 after a prime whose
// multiples are all played. A position without successor (or not listed yet) is worth 0.
class EtatJeuJuniper : public EtatJeu {
public:
    // Nothing played yet. The game owns its positions; g is only read while the game lives.
    EtatJeuJuniper(JeuJuniper* g, int64_t n);

    JeuJuniper* JJ = nullptr;
    int64_t Last = -1;
    int64_t Lasttrue = -1;
    int64_t Nmax = 0;
    Marques Nombres;

    int64_t GetGrundy() override;
    // The first successor of the greatest value above 0; nil when none.
    EtatRef GetGrundyMax() override;
    // The first successor of value 0.
    EtatRef GetGrundyNul() override;
    // Adds every legal successor not listed yet: the even numbers before the first move,
    // otherwise the free divisors of Last, then its free multiples.
    void ListerAccessibles() override;
    bool Valable(int64_t a) override;

    // Appends c unless an equal successor is listed, and gives it its preset.
    void AddToAccessibles(const EtatJuniperRef& c);
    EtatJuniperRef CreerEtatAccessible(int64_t a) const;
    bool Equal(const EtatJeuJuniper& o) const;
    // The first position of g's graph equal to this one; nil when none.
    EtatJuniperRef GetEtat(const JeuJuniper& g) const;
    // The first successor of smallest value below 100.
    EtatRef GetGrundyMin();
    int64_t LastNombre() const { return Last; }
    // The preset of a successor just appended: 1 after the number 1, 0 after a prime whose
    // multiples are all played.
    void Preregler(EtatJeuJuniper& c) const;
    // As ListerAccessibles, but after 1 only the game's largest prime.
    void LimiterAccessibles();
    // The first successor whose last number is a; nil when none.
    EtatJuniperRef Update(int64_t a) const;

private:
    const JeuJuniper& jeu() const;
    int64_t grundyMemo_ = 0;
    int64_t memoRequete_ = -1;  // the request of the game in which grundyMemo_ was worked out
};

}  // namespace Jeux

// The common base of the games against the computer: positions, turn, messages, the computer's choice.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "games/duel/etat_jeu.h"
#include "platform/array.h"
#include "platform/shapes2d.h"
#include "play/jeu.h"
#include "shapes/rect.h"

namespace Jeux {

inline constexpr uint32_t Jaune = 0xFFFF00;  // the pupil's numbers
inline constexpr uint32_t Rouge = 0xFF0000;  // the computer's numbers

class JeuGrundy : public Jeu {
public:
    EtatRef Actuel;                                        // the position the next move is made from
    plat::Array<uint32_t> Col = plat::Array<uint32_t>(1);  // side colours, by Jo
    plat::Array<EtatRef> Etats;                            // the position graph
    int64_t h0 = 0;                                        // height of the message line
    int64_t Jo = 0;                                        // last mover: 0 the pupil, 1 the computer
    bool OK = false;                                       // the forbidden number drawn fits the level
    int64_t Prop = 0;                                      // the number just played; -1 none
    plat::Ref<Shapes::Rect> R1;                            // the message frame
    plat::Ref<plat::TextShape> s1, s2, s3, s4;             // the turn and result messages
    EtatRef Suivant;                                       // the computer's choice
    int64_t w0 = 0;

    static inline const std::string TexteAVous = "A vous de jouer";
    static inline const std::string TexteGagne = "Vous avez gagné";
    static inline const std::string TexteOrdiJoue = "Ordi a joué, à votre tour!";
    static inline const std::string TexteOrdiGagne = "Ordi a gagné !!";
    static inline const std::string ActuelNil = "Actuel est nil";

    using Jeu::paint;
    void annulercoup() override;
    void layout() override;
    void Reset() override;
    // The computer's reply to the pupil's move.
    virtual void CoupSuivant() {}
    // Sets Suivant from the Grundy values of Actuel; nil when no successor qualifies.
    virtual void OrdiJoue();
    virtual void paint() {}
    // Once the side to move has lost, who won (and the game is finished); otherwise whose turn
    // it is.
    void AfficherResultat(plat::Graphics& g);

protected:
    // With no current position a move cannot go on: says so in a box and answers true.
    bool sansActuel() const;
    // Whether the side to move has lost; reads Actuel. By default it has lost with no move left.
    virtual bool aPerdu() const { return Actuel->Accessibles.empty(); }
    // Where this game draws its turn and result messages.
    virtual std::pair<double, double> lieuMessage() const;
    const plat::TextShape& messageTour() const { return Jo == 0 ? *s1 : *s3; }
    void afficherMessage(plat::Graphics& g, const plat::TextShape& s) const;

    // Who made the last move of the game: 0 the pupil, 1 the computer, -1 none yet. The winner
    // is that side, whatever a later press did to Jo.
    int64_t dernierCoup_ = -1;
};

}  // namespace Jeux

// "Le nombre interdit": the pupil's move, the computer's reply, the messages and the drawing.
#include "games/duel/jeu_interdit.h"

#include "platform/message_box.h"

namespace Jeux {

bool JeuInterdit::MouseDown(int64_t x, int64_t y) {
    const auto P = Shapes::pt(static_cast<double>(x), static_cast<double>(y));
    Jeux::finished = false;
    Jo = 0;
    Prop = -1;
    if (T->IdentifierNoeud(P)) Prop = T->CalculerDiviseur(T->Pos(0), T->Pos(1), T->Pos(2));
    return Prop != -1;
}

// The number played is the one pressed, wherever the mouse is released.
void JeuInterdit::MouseUp(int64_t, int64_t) {
    if (sansActuel()) return;
    if (!Actuel->Valable(Prop) || Prop == Inter->Val) {
        plat::MsgBox(PasValable);
        return;
    }
    colorer(Jaune);
    Actuel = actuel()->Update(Prop);
    if (sansActuel()) return;
    dernierCoup_ = 0;
    repaint();
    CoupSuivant();
}

void JeuInterdit::CoupSuivant() {
    Jo = 1;
    OrdiJoue();
    // Only N was left to the computer: the pupil has won, as the paint of the move has shown.
    if (Suivant.isNil()) return;
    Actuel = actuel()->Update(Prop);
    dernierCoup_ = 1;
    repaint();
}

void JeuInterdit::OrdiJoue() {
    JeuGrundy::OrdiJoue();
    if (Suivant.isNil()) return;
    Prop = plat::cast<EtatJeuInterdit>(Suivant)->Complement(*actuel());
    Arith::Naturel p(Prop);
    p.Decomposer();
    for (int64_t i = 0; i < Inter->nfact; ++i) {
        T->Pos(i) = 0;
        for (int64_t j = 0; j < p.nfact; ++j)
            if (Inter->fact(i) == p.fact(j)) T->Pos(i) = p.expo(j);
    }
    colorer(Rouge);
    repaint();
}

void JeuInterdit::colorer(uint32_t c) {
    const auto& disc = T->Noeuds->Di(T->Pos(0), T->Pos(1), T->Pos(2));
    T->Noeuds->item(disc->Rang)->fillColor = c;
}

bool JeuInterdit::partieFinie() const { return !Actuel.isNil() && aPerdu(); }

void JeuInterdit::paint(plat::Graphics& g) {
    g.drawShape(*R1, 0, 0);
    // Once the game is over its result stays, whatever a later press did to the turn.
    if (Jeux::finished && !partieFinie())
        afficherMessage(g, messageTour());
    else
        AfficherResultat(g);
    T->Paint(g);
}

}  // namespace Jeux

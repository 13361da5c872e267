// "Le jeu de Juniper Green": the pupil's move, the computer's reply and the commit of a move.
#include "games/duel/jeu_juniper.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace Jeux {

bool JeuJuniper::MouseDown(int64_t x, int64_t y) {
    const auto P = Shapes::pt(static_cast<double>(x), static_cast<double>(y));
    Jo = 0;
    if (Jeux::finished) return false;
    Prop = G1->IdentifierDisque(P);
    return Actuel->Valable(Prop);
}

// The number played is the one pressed, wherever the mouse is released.
void JeuJuniper::MouseUp(int64_t, int64_t) {
    marquer();
    if (sansActuel()) return;
    Actuel = actuel()->Update(Prop);
    if (sansActuel()) return;
    dernierCoup_ = 0;
    Actuel->ListerAccessibles();
    repaint();
    CoupSuivant();
}

void JeuJuniper::CoupSuivant() {
    Jo = 1;
    OrdiJoue();
    // No number was left to the computer: the pupil has won, as the paint of the move has shown.
    if (Suivant.isNil()) return;
    Valider();
    repaint();
}

void JeuJuniper::OrdiJoue() {
    auto E = actuel();
    if (E->Last == 1) {
        // Nothing can follow the largest prime: the reply to 1 needs no value.
        Prop = Prem(nprem - 1)->Val;
        Suivant = E->Update(Prop);
    } else {
        // Once the graph exists, the only position outside it the computer can face is the
        // pupil's answer to its 1; the graph grows from there first, so that the reply rests on
        // the position's whole game and not on the numbers listed so far.
        if (!Etats.empty() && E->GetEtat(*this).isNil()) CreerEtats(E);
        Suivant = E->GetGrundy() != 0 ? E->GetGrundyNul() : E->GetGrundyMax();
    }
    if (Suivant.isNil()) return;
    Prop = plat::cast<EtatJeuJuniper>(Suivant)->Last;
    marquer();
    repaint();
}

void JeuJuniper::Valider() {
    if (Prop == -1) return;
    auto S = actuel()->Update(Prop);
    Suivant = S;
    if (Jo == 1 && S->GetEtat(*this).isNil()) CreerEtats(S);
    Actuel = Suivant;
    if (Jo == 1) dernierCoup_ = 1;
    Actuel->ListerAccessibles();
}

void JeuJuniper::marquer() {
    G1->Di(Prop - 1)->fillColor = Col(Jo);
    DRes->fillColor = Col(Jo);
    DRes->stm->text = plat::toText(Prop);
}

}  // namespace Jeux

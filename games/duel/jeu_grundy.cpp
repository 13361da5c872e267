// The base of the games against the computer: layout of the messages, reset, the computer's choice.
#include "games/duel/jeu_grundy.h"

#include "platform/message_box.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

void JeuGrundy::annulercoup() {
    paint();
    repaint();
}

void JeuGrundy::layout() {
    Jeu::layout();
    w0 = largeur / 2;
    h0 = hauteur - 100;
    const std::string* texts[] = {&TexteAVous, &TexteGagne, &TexteOrdiJoue, &TexteOrdiGagne};
    plat::Ref<plat::TextShape>* shapes[] = {&s1, &s2, &s3, &s4};
    for (int i = 0; i < 4; ++i) {
        auto s = plat::makeRef<plat::TextShape>();
        s->text = *texts[i];
        s->borderColor = Col(i < 2 ? 0 : 1);
        s->borderOpacity = 100;
        s->size = 30;
        *shapes[i] = s;
    }
    R1 = plat::makeRef<Shapes::Rect>(Shapes::pt(0, 0), 320, 60);
    R1->x = static_cast<double>(App().wwidth - 320);
    R1->y = static_cast<double>(h0 - 10);
}

void JeuGrundy::Reset() {
    Jo = App().wnd->Premier;
    Col(0) = Rouge;
    Col(1) = Jaune;
    repaint();
}

bool JeuGrundy::sansActuel() const {
    if (!Actuel.isNil()) return false;
    plat::MsgBox(ActuelNil);
    return true;
}

// A repaint asked from here would only draw the same state again, so none is asked.
void JeuGrundy::AfficherResultat(plat::Graphics& g) {
    if (!aPerdu()) {
        afficherMessage(g, messageTour());
        return;
    }
    const int64_t gagnant = dernierCoup_ >= 0 ? dernierCoup_ : Jo;
    Jeux::finished = true;
    afficherMessage(g, gagnant == 0 ? *s2 : *s4);
}

// In the message frame as this base lays it out.
std::pair<double, double> JeuGrundy::lieuMessage() const {
    return {static_cast<double>(App().wwidth - 320), static_cast<double>(h0)};
}

void JeuGrundy::afficherMessage(plat::Graphics& g, const plat::TextShape& s) const {
    const auto [x, y] = lieuMessage();
    g.drawShape(s, x, y);
}

void JeuGrundy::OrdiJoue() {
    const int64_t g = Actuel->GetGrundy();
    Suivant = g != 0 ? Actuel->GetGrundyNul() : Actuel->GetGrundyMax();
}

}  // namespace Jeux

// The lattice game's window side: layout, reset, painting and clicks on the nodes.
#include "games/lattice/jeucomptre.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

void JeuCompTre::layout() {
    Jeu::layout();
    T->layout(hauteur, largeur);
    auto& wnd = *App().wnd;
    auto field = wnd.EditF(0);
    field->setLeft(largeur - 200);
    field->setTop(51);
    field->setHeight(40);
    field->setWidth(99);
    field->setAlignment(plat::TextAlign::Center);
    field->setReadOnly(false);
    field->setFontName("Helvetica");
    field->setTextSize(30);
    field->setVisible(true);
    field->refresh();
    wnd.PushButton1()->setVisible(true);
}

// The same puzzle again: x and the lattice stay.
void JeuCompTre::Reset() {
    T->Effacer();
    T->Init();
    auto& wnd = *App().wnd;
    wnd.EditF(0)->setText(Question);
    wnd.PushButton1()->setVisible(true);
    wnd.refresh();
}

// The bottom and top nodes count as shown without being counted as found.
void JeuCompTre::flagEnds() {
    T->Busy(0, 0, 0) = true;
    T->Busy(T->tdim(0), T->tdim(1), T->tdim(2)) = true;
}

void JeuCompTre::paint(plat::Graphics& g) {
    flagEnds();
    T->Remplir();
    T->Paint(g);
}

bool JeuCompTre::MouseDown(int64_t x, int64_t y) {
    if (!T->IdentifierNoeud(Shapes::pt(static_cast<double>(x), static_cast<double>(y)))) return false;
    // As painting does, so that a press before the first paint cannot count the two ends.
    flagEnds();
    const int64_t i = T->Pos(0), j = T->Pos(1), k = T->Pos(2);
    if (!T->Busy(i, j, k)) afterReveal(T->UpdateNoeud(i, j, k));
    return true;
}

void JeuCompTre::EngendrerDiviseur() { afterReveal(T->EngendrerDiviseur()); }

void JeuCompTre::afterReveal(bool onlyTopHidden) {
    if (onlyTopHidden && !App().wnd.isNil()) App().wnd->PushButton1()->setVisible(false);
    repaint();
}

// One more node revealed; the button goes once only the top node is hidden.
void JeuCompTre::PushButton1Pressed() { EngendrerDiviseur(); }

}  // namespace Jeux

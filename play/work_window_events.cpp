// The game window's paint, mouse, size, control and timer events, passed to the current game.
#include "play/game_decl.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace WorkWindow {

namespace {

using Jeux::GameRef;

// The current game, held for the length of the call: a game's own operation may replace it.
GameRef game() { return App().currentjeu; }

}  // namespace

// A current game paints the whole window itself; with none, the window is filled with the
// play-area green.
void WorkWindow::Event_Paint(plat::Graphics& g) {
    if (GameRef j = game(); !j.isNil()) {
        j->paint(g);
        return;
    }
    g.setPenColor(PlayAreaGreen);
    g.fillRect(0, 0, static_cast<double>(width()), static_cast<double>(height()));
}

// False without a game; otherwise the game's answer, which the base class gives as true.
bool WorkWindow::Event_MouseDown(int64_t x, int64_t y) {
    GameRef j = game();
    return !j.isNil() && j->MouseDown(x, y);
}

void WorkWindow::Event_MouseDrag(int64_t x, int64_t y) {
    if (GameRef j = game(); !j.isNil()) j->MouseDrag(x, y);
}

void WorkWindow::Event_MouseUp(int64_t x, int64_t y) {
    if (GameRef j = game(); !j.isNil()) j->MouseUp(x, y);
}

// Each dimension is reset only when it differs from the working size.
void WorkWindow::keepWorkingSize() {
    const app& a = App();
    if (width() != a.wwidth) setWidth(a.wwidth);
    if (height() != a.hheight) setHeight(a.hheight);
}

// Resizing and maximizing both snap back to the working size, which Jeu::layout reads as the
// game's width and height.
void WorkWindow::Event_Resized() { keepWorkingSize(); }
void WorkWindow::Event_Maximize() { keepWorkingSize(); }

// The pressed button's index, 0 to 2, becomes the game's action number.
void WorkWindow::RepBut_Action(plat::PushButton& b) {
    if (GameRef j = game(); !j.isNil()) j->ExecuterActionBut(b.index());
}

void WorkWindow::comeToField(plat::TextField& f) {
    // Only a field showing exactly the invitation is emptied; a typed answer stays, and an empty
    // invitation never matches.
    if (!invitation_.empty() && f.text() == invitation_) f.setText("");
}

// Always returns false, with or without a game; without one, the invitation is left in place.
bool WorkWindow::EditF_KeyDown(plat::TextField& f, const std::string& key) {
    GameRef j = game();
    if (j.isNil()) return false;
    // A printable key replaces the invitation, also when the field got its focus back showing it.
    if (!key.empty() && static_cast<unsigned char>(key[0]) >= 0x20 && key[0] != '\x7f') comeToField(f);
    j->KeyDown(f, key);
    return false;
}

void WorkWindow::EditF_TextChange(plat::TextField& f) {
    if (GameRef j = game(); !j.isNil()) j->TextChange(f);
}

void WorkWindow::EditF_FocusOut(plat::TextField& f) {
    if (GameRef j = game(); !j.isNil()) j->FieldFocusOut(f);
}

// Runs with or without a current game, as does the focus-in handler below.
void WorkWindow::EditF_MouseEnter(plat::TextField& f) { comeToField(f); }

void WorkWindow::EditF_FocusIn(plat::TextField& f) { comeToField(f); }

void WorkWindow::EditF_Open(plat::TextField& f) { f.setTextSize(30); }

void WorkWindow::ProgressBar1_Open(plat::ProgressBar& p) {
    const Jeux::GameDecl* d = Jeux::game(App().NomJeu);
    // Only a game declared with a turn clock gets the bar and the faster timer; for any other the
    // timer keeps its one-second tick.
    if (!d || !d->turnClock) return;
    // One turn: 1000 ticks of 60 ms.
    plat::Ref<plat::Timer> t = Timer1();
    t->setPeriod(60);
    t->setEnabled(true);
    const app& a = App();
    p.setMaximum(1000);
    p.setLeft(1);
    p.setWidth(a.wwidth);
    p.setTop(a.hheight - 100);
    p.setHeight(20);
    p.setVisible(true);
    p.setEnabled(true);
    p.setKeepsActiveLook(true);
}

// Ticks reach the game at whichever period is set, one second or 60 ms.
void WorkWindow::Timer1_Action(plat::Timer&) {
    if (GameRef j = game(); !j.isNil()) j->TimerTick();
}

void WorkWindow::PushButton1_Action(plat::PushButton&) {
    if (GameRef j = game(); !j.isNil()) j->PushButton1Pressed();
}

void WorkWindow::PushButton2_Action(plat::PushButton&) {
    if (GameRef j = game(); !j.isNil()) j->PushButton2Pressed();
}

namespace {
// Both push buttons take the same larger look as they open and become visible; their close
// handlers hide them again.
void startButton(plat::PushButton& b) {
    b.setFontName("Helvetica");
    b.setTextSize(25);
    b.setWidth(100);
    b.setHeight(60);
    b.setVisible(true);
}
}  // namespace

void WorkWindow::PushButton1_Open(plat::PushButton& b) { startButton(b); }
void WorkWindow::PushButton2_Open(plat::PushButton& b) { startButton(b); }
void WorkWindow::PushButton1_Close(plat::PushButton& b) { b.setVisible(false); }
void WorkWindow::PushButton2_Close(plat::PushButton& b) { b.setVisible(false); }

}  // namespace WorkWindow

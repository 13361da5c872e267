// The game window's paint, mouse, size, control and timer events, passed to the current game through its hooks.
#include "play/game_decl.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace WorkWindow {

namespace {

using Jeux::GameHooks;
using Jeux::GameRef;

// The hooks of the game that the game key declares; null for a key that names no game.
const GameHooks* hooks() {
    const Jeux::GameDecl* d = Jeux::game(App().NomJeu);
    return d ? &d->hooks : nullptr;
}

// The current game, held for the length of the call: a game's own operation may replace it.
GameRef game() { return App().currentjeu; }

}  // namespace

void WorkWindow::Event_Paint(plat::Graphics& g) {
    if (GameRef j = game(); !j.isNil()) {
        j->paint(g);
        return;
    }
    g.setPenColor(PlayAreaGreen);
    g.fillRect(0, 0, static_cast<double>(width()), static_cast<double>(height()));
}

bool WorkWindow::Event_MouseDown(int64_t x, int64_t y) {
    GameRef j = game();
    return !j.isNil() && j->MouseDown(x, y);
}

void WorkWindow::Event_MouseDrag(int64_t x, int64_t y) {
    GameRef j = game();
    const GameHooks* h = hooks();
    if (!j.isNil() && h && h->drag) h->drag(j, x, y);
}

void WorkWindow::Event_MouseUp(int64_t x, int64_t y) {
    if (GameRef j = game(); !j.isNil()) j->MouseUp(x, y);
}

void WorkWindow::keepWorkingSize() {
    const app& a = App();
    if (width() != a.wwidth) setWidth(a.wwidth);
    if (height() != a.hheight) setHeight(a.hheight);
}

void WorkWindow::Event_Resized() { keepWorkingSize(); }
void WorkWindow::Event_Maximize() { keepWorkingSize(); }

void WorkWindow::RepBut_Action(plat::PushButton& b) {
    GameRef j = game();
    const GameHooks* h = hooks();
    if (!j.isNil() && h && h->answerButtons) j->ExecuterActionBut(b.index());
}

bool WorkWindow::EditF_KeyDown(plat::TextField& f, const std::string& key) {
    GameRef j = game();
    const GameHooks* h = hooks();
    if (!j.isNil() && h && h->keyDown) h->keyDown(j, f, key);
    return false;
}

void WorkWindow::EditF_TextChange(plat::TextField& f) {
    GameRef j = game();
    const GameHooks* h = hooks();
    if (!j.isNil() && h && h->textChange) h->textChange(j, f);
}

void WorkWindow::EditF_FocusOut(plat::TextField& f) {
    GameRef j = game();
    const GameHooks* h = hooks();
    if (!j.isNil() && h && h->focusOut) h->focusOut(j, f);
}

void WorkWindow::EditF_MouseEnter(plat::TextField& f) {
    const GameHooks* h = hooks();
    if (h && h->mouseEnter) h->mouseEnter(f);
}

void WorkWindow::EditF_FocusIn(plat::TextField& f) {
    const GameHooks* h = hooks();
    if (h && h->focusIn) h->focusIn(f);
}

void WorkWindow::EditF_Open(plat::TextField& f) { f.setTextSize(30); }

void WorkWindow::ProgressBar1_Open(plat::ProgressBar& p) {
    const GameHooks* h = hooks();
    if (!h || !h->turnClock) return;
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

void WorkWindow::Timer1_Action(plat::Timer&) {
    GameRef j = game();
    const GameHooks* h = hooks();
    if (j.isNil() || !h || !h->turnClock) return;
    plat::Ref<plat::ProgressBar> bar = ProgressBar1();
    bar->setValue(bar->value() + 1);
    if (bar->value() == bar->maximum()) j->passer();
}

void WorkWindow::PushButton1_Action(plat::PushButton&) {
    GameRef j = game();
    const GameHooks* h = hooks();
    if (!j.isNil() && h && h->pushButton1) h->pushButton1(j);
}

void WorkWindow::PushButton2_Action(plat::PushButton&) {
    GameRef j = game();
    const GameHooks* h = hooks();
    if (!j.isNil() && h && h->pushButton2) h->pushButton2(j);
}

namespace {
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

// The base class's operations that reach the game window: verdict box, answer buttons, clean-up.
#include "platform/message_box.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"

namespace Jeux {

void Jeu::repaint() {
    if (!App().wnd.isNil()) App().wnd->refresh();
}

void Jeu::bravo() {
    plat::MessageDialog d;
    d.CautionIcon = true;
    d.ActionCaption = "OK";
    if (sol2) {
        // Drawn solved behind the box; a game built without a window (model tests) has none to draw.
        repaint();
        finished = true;
        d.Message = sol1 ? kToutCorrect : kCorrecteDifferente;
    } else {
        d.Message = kPasCorrecte;
    }
    d.ShowModal();
}

void Jeu::cacherboutons() {
    for (int64_t i = 0; i <= 2; ++i) App().wnd->RepBut(i)->setVisible(false);
}

void Jeu::CloseGame() {
    struct Release {
        ~Release() { App().currentjeu = nullptr; }
    } release;
    Closing();
}

}  // namespace Jeux

// The base class's operations that reach the game window: verdict box, answer buttons, clean-up.
#include "play/jeu.h"
#include "shell/app.h"

namespace Jeux {

// Interim until the game window exists: no box, no buttons.
void Jeu::bravo() {
    if (sol2) finished = true;
}

void Jeu::cacherboutons() {}

void Jeu::CloseGame() { App().currentjeu = nullptr; }

}  // namespace Jeux

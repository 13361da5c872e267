// Where the decoding puzzle reaches the game window, its boards and the menus.
#include "games/decoding/jeudeco.h"

namespace Jeux {

// Interim: the game window, the boards and the check-mark operations are not in this tree yet.
// Each body is completed when they are, and stays a no-op for a ModelOnly puzzle.

// Check marks with "JeuDeco" (size taille - 3, level Niveau - 3), then the board's layout.
void JeuDeco::attachToWindow() {
    if (mode_ == Mode::ModelOnly) return;
}

// EditF(0..3) emptied.
void JeuDeco::clearFields() {
    if (mode_ == Mode::ModelOnly) return;
}

// G2 filled from res: n rows and columns, size 30 x coeff, black, "Helvetica", bold, not italic.
void JeuDeco::showValueGrid() {
    if (mode_ == Mode::ModelOnly) return;
}

// The game window's repaint request.
void JeuDeco::repaint() {
    if (mode_ == Mode::ModelOnly) return;
}

// A modal message box with one "OK" button.
void JeuDeco::showMessage(const std::string& text) {
    if (mode_ == Mode::ModelOnly) return;
}

}  // namespace Jeux

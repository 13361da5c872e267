// Where the decoding puzzle reaches the game window, its boards and the menus.
#include "games/decoding/jeudeco.h"

namespace Jeux {

// Interim: the game window, the boards and the check-mark operations are not in this tree yet.
// Each body below is completed when they are, and does nothing for a ModelOnly puzzle.

void JeuDeco::attachToWindow() {
    if (mode_ == Mode::ModelOnly) return;
}

void JeuDeco::clearFields() {
    if (mode_ == Mode::ModelOnly) return;
}

void JeuDeco::showValueGrid() {
    if (mode_ == Mode::ModelOnly) return;
}

void JeuDeco::repaint() {
    if (mode_ == Mode::ModelOnly) return;
}

void JeuDeco::showMessage(const std::string& text) {
    if (mode_ == Mode::ModelOnly) return;
}

}  // namespace Jeux

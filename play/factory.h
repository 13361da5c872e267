// The game factory: a new puzzle of the chosen game becomes the current game.
#pragma once

namespace Jeux {
void AfficherJeuAlea();
}  // namespace Jeux

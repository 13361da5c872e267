// The number wall's side of the game window: check mark, brick fields, repaints.
#include "games/decoding/jeumur.h"

namespace Jeux {

// These bodies are filled in when the game window and its menus join the build:
//   attachToWindow: Menus::CocherTailleMenu(type == 1 ? "JeuMurS" : "JeuMurP", taille - 3).
//   placeFields: hide EditF(0..15); for each brick i, EditF(i) at places_(i) (width, height 40,
//     text size, bold, "Helvetica", centred, black text, editable, visible); the given bricks
//     read-only with red text (0xFF0000).
//   writeFields: EditF(i).text = brickText(i, EditF(i).text) for i = 0..ndat.
//   readFields: setBrickText(i, EditF(i).text) for i = 0..ndat.
//   requestRepaint: the game window's repaint request.
void JeuMur::attachToWindow() {}
void JeuMur::placeFields() {}
void JeuMur::writeFields() {}
void JeuMur::readFields() {}
void JeuMur::requestRepaint() {}

}  // namespace Jeux

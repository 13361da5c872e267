// The shell's menus (interim: the game-choice and size/level menus are being built).
#include "shell/menus.h"

namespace Menus {

void CreateMainMenu() {}
void CreateFileMenu() {}
void CreateLogiMenu() {}
void CreateArithmMenu() {}
void CreateDuoMenu() {}
void CreateTaiItem(const std::string&, int64_t) {}
void CreateNivItem(const std::string&, int64_t) {}
void DestroyTaiItem() { TailleMenu = nullptr; }
void DestroyNivItem() { NivMenu = nullptr; }
void CocherTailleMenu(const std::string&, int64_t) {}
void CocherNiveauMenu(const std::string&, int64_t) {}

}  // namespace Menus

// The shell's menus: game-choice menus of the home menubar, size and level menus of the game menubar.
#pragma once
#include <cstdint>
#include <string>

#include "platform/array.h"
#include "platform/menu_item.h"

namespace Menus {

// Game-choice menus and their items.
inline plat::Ref<plat::MenuItem> FileMenu, CloseFile, LogiMenu, ArithmMenu, DuoMenu;
inline plat::Array<plat::Ref<plat::MenuItem>> Logi(1), Arithm(9), Duo(2);
// The size and level menus now in the game menubar (nil when none) and the items built last.
inline plat::Ref<plat::MenuItem> TailleMenu, tai1, tai2, Tai3;
inline plat::Ref<plat::MenuItem> NivMenu, Niv1, Niv2, Niv3;

void CreateMainMenu();
void CreateFileMenu();
void CreateLogiMenu();
void CreateArithmMenu();
void CreateDuoMenu();

void CreateTaiItem(const std::string& key, int64_t position);
void CreateNivItem(const std::string& key, int64_t position);
void DestroyTaiItem();
void DestroyNivItem();
void CocherTailleMenu(const std::string& key, int64_t index);
void CocherNiveauMenu(const std::string& key, int64_t index);

}  // namespace Menus

// The shell's menus: game-choice menus of the home menubar, size and level menus of the game menubar.
#pragma once
#include <cstdint>
#include <string>

#include "platform/array.h"
#include "platform/menu_item.h"

namespace Menus {

// Game-choice menus and their items; each item array is sized when its menu is built, to the
// games of that menu in the list.
inline plat::Ref<plat::MenuItem> FileMenu, CloseFile, LogiMenu, ArithmMenu, DuoMenu;
inline plat::Array<plat::Ref<plat::MenuItem>> Logi, Arithm, Duo;
// The size and level menus now in the game menubar (nil when none) and the items built last.
inline plat::Ref<plat::MenuItem> TailleMenu, tai1, tai2, Tai3;
inline plat::Ref<plat::MenuItem> NivMenu, Niv1, Niv2, Niv3;

// "Fermer" of "Fichier": quits.
class FileItem : public plat::MenuItem {
public:
    FileItem(const std::string& caption, int64_t index);
    bool Event_Action() override;
    void Event_EnableMenu() override;
};

// An item of a game-choice menu: its index selects the game of its menu.
class LogiItem : public plat::MenuItem {
public:
    LogiItem(const std::string& caption, int64_t index);
    bool Event_Action() override;
    void Event_EnableMenu() override;
};

class ArithmItem : public plat::MenuItem {
public:
    ArithmItem(const std::string& caption, int64_t index);
    bool Event_Action() override;
    void Event_EnableMenu() override;
};

class DuoItem : public plat::MenuItem {
public:
    DuoItem(const std::string& caption, int64_t index);
    bool Event_Action() override;
    void Event_EnableMenu() override;
};

// A size item: named "Tai" + index; stands for the size value index + 3.
class TaiItem : public plat::MenuItem {
public:
    TaiItem(const std::string& caption, int64_t index);
    bool Event_Action() override;
};

// A level item: named "Niv" + index; stands for the level value index + 3.
class NivItem : public plat::MenuItem {
public:
    NivItem(const std::string& caption, int64_t index);
    bool Event_Action() override;
};

// Inserts "Fichier" and the three game-choice menus at positions 0 to 3 of the home menubar.
void CreateMainMenu();
void CreateFileMenu();
void CreateLogiMenu();
void CreateArithmMenu();
void CreateDuoMenu();

// Build the game's size (level) menu into the game menubar at that position; a game without one builds nothing.
void CreateTaiItem(const std::string& key, int64_t position);
void CreateNivItem(const std::string& key, int64_t position);
// Take the size (level) menu out of the game menubar; raise the missing-object error when there is none.
void DestroyTaiItem();
void DestroyNivItem();
// Put the check mark on the item of that index within the key's group; a key in no group changes nothing.
void CocherTailleMenu(const std::string& key, int64_t index);
void CocherNiveauMenu(const std::string& key, int64_t index);

}  // namespace Menus

// The two shared menubars: the home menubar ("A propos") and the game menubar ("Jeu", "Règles du Jeu").
#pragma once
#include <string>

#include "platform/menu_item.h"

// Each accessor shares its class's name, so the class is spelt `class MainMenu::MainMenu`
// where a type is needed; calls are plain: MainMenu::MainMenu().
namespace MainMenu {

class MainMenu : public plat::MenuItem {
public:
    MainMenu();
    void AproposMenu();
};

// The home menubar, made on first use and kept until the program ends.
plat::Ref<class MainMenu> MainMenu();

}  // namespace MainMenu

namespace WorkBar {

class WorkBar : public plat::MenuItem {
public:
    WorkBar();
    void Jeu();
    void HelpMenu();
};

// The game menubar shared by every game window, made on first use and kept until the program ends.
plat::Ref<class WorkBar> WorkBar();

}  // namespace WorkBar

namespace Menus {
// A fixed menu item: named, automatically enabled, visible, no keyboard shortcut, no check mark.
plat::Ref<plat::MenuItem> fixedItem(const std::string& name, const std::string& caption);
}  // namespace Menus

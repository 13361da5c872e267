// The fixed content of the two menubars, each built once.
#include "shell/menubars.h"

namespace Menus {

// Each call makes a new item, so no two menus share an item object.
plat::Ref<plat::MenuItem> fixedItem(const std::string& name, const std::string& caption) {
    auto m = plat::makeRef<plat::MenuItem>();
    m->setName(name);
    m->setAutoEnable(true);
    m->setCaption(caption);
    m->setVisible(true);
    m->setShortcut("");
    return m;
}

}  // namespace Menus

namespace {

// Appends the menu, then each item to the menu found again by its name.
void buildMenu(plat::MenuItem& bar, const std::string& name, const std::string& caption,
               std::initializer_list<std::pair<const char*, const char*>> items) {
    bar.append(Menus::fixedItem(name, caption));
    for (const auto& [itemName, itemCaption] : items) bar.child(name)->append(Menus::fixedItem(itemName, itemCaption));
}

}  // namespace

namespace MainMenu {

namespace {
// Held here, the menubar stays alive for the whole program even when no window shows it.
plat::Ref<class MainMenu> _implicitInstance;
}

// Only "A propos" is built here. CreateMainMenu later inserts four menus at positions 0 to 3,
// which leaves "A propos" last. The home window tests for count() == 1 to build those menus only
// once.
MainMenu::MainMenu() { AproposMenu(); }

void MainMenu::AproposMenu() {
    buildMenu(*this, "AproposMenu", "A propos", {{"Credits", "Crédits"}, {"Prog", "Programmation"}});
}

// The first call builds the menubar; later calls return the same object, with whatever menus were
// inserted into it.
plat::Ref<class MainMenu> MainMenu() {
    if (!_implicitInstance) _implicitInstance = plat::makeRef<class MainMenu>();
    return _implicitInstance;
}

}  // namespace MainMenu

namespace WorkBar {

namespace {
plat::Ref<class WorkBar> _implicitInstance;
}

// The call order sets the menu order: "Jeu", then "Règles du Jeu". Size and level menus inserted
// at positions 0 and 1 go in front of both.
WorkBar::WorkBar() {
    Jeu();
    HelpMenu();
}

void WorkBar::Jeu() {
    buildMenu(*this, "Jeu", "Jeu",
              {{"JeuNouveau", "Nouveau"}, {"JeuValider", "Valider"}, {"JeuRecommencer", "Recommencer"},
               {"CloseGame", "Fermer"}});
}

void WorkBar::HelpMenu() { buildMenu(*this, "HelpMenu", "Règles du Jeu", {{"Afficher", "Afficher"}}); }

// The same lazy pattern as the home menubar: one object for every game window.
plat::Ref<class WorkBar> WorkBar() {
    if (!_implicitInstance) _implicitInstance = plat::makeRef<class WorkBar>();
    return _implicitInstance;
}

}  // namespace WorkBar

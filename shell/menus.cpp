// The home menubar's "Fichier" menu and its three game-choice menus, and what choosing a game does.
#include "shell/menus.h"

#include <vector>

#include "platform/application.h"
#include "platform/window.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menubars.h"

namespace Menus {

namespace {

using Jeux::GameDecl;
using Jeux::HomeMenu;

// The games of one home menu, in the order of the list.
std::vector<const GameDecl*> gamesOf(HomeMenu menu) {
    std::vector<const GameDecl*> out;
    for (const GameDecl* d : Jeux::games())
        if (d->menu == menu) out.push_back(d);
    return out;
}

// The game an item's index selects; an index beyond its menu raises the index error.
const GameDecl& gameAt(HomeMenu menu, int64_t index) {
    const std::vector<const GameDecl*> games = gamesOf(menu);
    const auto n = static_cast<int64_t>(games.size());
    if (index < 0 || index >= n) plat::throwOutOfBounds(index, n - 1);
    return *games[static_cast<size_t>(index)];
}

void chooseGame(const GameDecl& game) {
    app& a = App();
    // Only one game window at a time: the open one runs its closing sequence first.
    if (!a.wnd.isNil() && a.wnd->isOpen()) a.wnd->close();
    // A closing stopped by an error leaves its menus behind; they must not pile up in front of the new ones.
    if (TailleMenu) DestroyTaiItem();
    if (NivMenu) DestroyNivItem();
    a.NomJeu = game.key;
    auto w = plat::Window::create<WorkWindow::WorkWindow>();
    a.wnd = w;
    CreateTaiItem(game.key, 0);
    CreateNivItem(game.key, TailleMenu ? 1 : 0);
    for (int64_t i = 0; i < game.editable; ++i) a.wnd->EditF(i)->setReadOnly(false);
}

// The menu's array holds exactly the games of that menu, in the order of the list.
template <class Item>
void buildMenu(plat::Ref<plat::MenuItem>& menu, const char* caption, plat::Array<plat::Ref<plat::MenuItem>>& items,
               HomeMenu which, int64_t position) {
    menu = plat::makeRef<plat::MenuItem>(caption);
    const std::vector<const GameDecl*> games = gamesOf(which);
    const auto n = static_cast<int64_t>(games.size());
    items.resize(n - 1);
    for (int64_t k = 0; k < n; ++k) items(k) = plat::makeRef<Item>(games[static_cast<size_t>(k)]->caption, k);
    for (int64_t i = 0; i < n; ++i) menu->append(items(i));
    MainMenu::MainMenu()->insert(position, menu);
}

}  // namespace

void CreateMainMenu() {
    CreateFileMenu();
    CreateLogiMenu();
    CreateArithmMenu();
    CreateDuoMenu();
}

void CreateFileMenu() {
    FileMenu = plat::makeRef<plat::MenuItem>("Fichier");
    CloseFile = plat::makeRef<FileItem>("Fermer", 0);
    FileMenu->append(CloseFile);
    MainMenu::MainMenu()->insert(0, FileMenu);
}

void CreateLogiMenu() { buildMenu<LogiItem>(LogiMenu, "Jeux Logiques", Logi, HomeMenu::Logi, 1); }
void CreateArithmMenu() { buildMenu<ArithmItem>(ArithmMenu, "Jeux Arithmétiques", Arithm, HomeMenu::Arithm, 2); }
void CreateDuoMenu() { buildMenu<DuoItem>(DuoMenu, "Jeux à deux joueurs", Duo, HomeMenu::Duo, 3); }

FileItem::FileItem(const std::string& caption, int64_t index) : plat::MenuItem(caption, index) {
    setName("File" + caption);
}
LogiItem::LogiItem(const std::string& caption, int64_t index) : plat::MenuItem(caption, index) {
    setName("Logi" + caption);
}
ArithmItem::ArithmItem(const std::string& caption, int64_t index) : plat::MenuItem(caption, index) {
    setName("Arith" + caption);
}
DuoItem::DuoItem(const std::string& caption, int64_t index) : plat::MenuItem(caption, index) {
    setName("Duo" + caption);
}

bool FileItem::Event_Action() {
    if (index() == 0) plat::Application::Quit(0);
    return true;
}

// The game-choice items answer false: nothing further handles these commands.
bool LogiItem::Event_Action() {
    auto keep = shared_from_this();
    chooseGame(gameAt(HomeMenu::Logi, index()));
    return false;
}
bool ArithmItem::Event_Action() {
    auto keep = shared_from_this();
    chooseGame(gameAt(HomeMenu::Arithm, index()));
    return false;
}
bool DuoItem::Event_Action() {
    auto keep = shared_from_this();
    chooseGame(gameAt(HomeMenu::Duo, index()));
    return false;
}

void FileItem::Event_EnableMenu() { setEnabled(true); }
void LogiItem::Event_EnableMenu() { setEnabled(true); }
void ArithmItem::Event_EnableMenu() { setEnabled(true); }
void DuoItem::Event_EnableMenu() { setEnabled(true); }

}  // namespace Menus

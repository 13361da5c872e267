// The home menubar's "Fichier" menu and its three game-choice menus, and what choosing a game does.
#include "shell/menus.h"

#include "platform/application.h"
#include "platform/window.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menubars.h"

namespace Menus {

namespace {

struct GameChoice {
    const char* caption;
    const char* key;
    int64_t editable;  // EditF(0) to EditF(editable - 1) become editable
};

const GameChoice kLogi[] = {{"Hexagones", "JeuHexa", 0}, {"Retournements", "JeuRet", 0}};

const GameChoice kArithm[] = {
    {"Décodage de produits", "JeuDecoP", 4},   {"Décodage de sommes", "JeuDecoS", 5},
    {"Produits croisés", "JeuPrCro", 0},       {"Produits en cube", "JeuPrCub", 0},
    {"Produits liés", "JeuPrLies", 0},         {"Compléter un treillis", "JeuCompTre", 0},
    {"Murs additifs", "JeuMurS", 16},          {"Murs multiplicatifs", "JeuMurP", 0},
    {"Moyennes arithmétiques", "JeuMoy", 0},   {"Fenêtre sur grille", "JeuGril", 0},
};

const GameChoice kDuo[] = {
    {"Le nombre interdit", "JeuInterdit", 0},
    {"Le jeu de Juniper Green", "JeuJuniper", 0},
    {"Les triplets de Smiley", "JeuSmileys", 0},
};

// The game an item's index selects; an index beyond its menu raises the index error.
template <size_t N>
const GameChoice& gameAt(const GameChoice (&games)[N], int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(N)) plat::throwOutOfBounds(index, static_cast<int64_t>(N) - 1);
    return games[index];
}

void chooseGame(const GameChoice& game) {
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

template <class Item, size_t N>
void buildMenu(plat::Ref<plat::MenuItem>& menu, const char* caption, plat::Array<plat::Ref<plat::MenuItem>>& items,
               const GameChoice (&games)[N], int64_t position) {
    menu = plat::makeRef<plat::MenuItem>(caption);
    for (size_t k = 0; k < N; ++k) items(static_cast<int64_t>(k)) = plat::makeRef<Item>(games[k].caption, static_cast<int64_t>(k));
    for (size_t i = 0; i < N; ++i) menu->append(items(static_cast<int64_t>(i)));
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

void CreateLogiMenu() { buildMenu<LogiItem>(LogiMenu, "Jeux Logiques", Logi, kLogi, 1); }
void CreateArithmMenu() { buildMenu<ArithmItem>(ArithmMenu, "Jeux Arithmétiques", Arithm, kArithm, 2); }
void CreateDuoMenu() { buildMenu<DuoItem>(DuoMenu, "Jeux à deux joueurs", Duo, kDuo, 3); }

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
    chooseGame(gameAt(kLogi, index()));
    return false;
}
bool ArithmItem::Event_Action() {
    auto keep = shared_from_this();
    chooseGame(gameAt(kArithm, index()));
    return false;
}
bool DuoItem::Event_Action() {
    auto keep = shared_from_this();
    chooseGame(gameAt(kDuo, index()));
    return false;
}

void FileItem::Event_EnableMenu() { setEnabled(true); }
void LogiItem::Event_EnableMenu() { setEnabled(true); }
void ArithmItem::Event_EnableMenu() { setEnabled(true); }
void DuoItem::Event_EnableMenu() { setEnabled(true); }

}  // namespace Menus

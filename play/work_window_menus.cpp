// The game window's life: opening, its menu commands, the help documents and the closing sequence.
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/screens.h"
#include "play/factory.h"
#include "play/game_decl.h"
#include "play/hw2.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/menubars.h"
#include "shell/menus.h"

namespace WorkWindow {

plat::Ref<plat::MenuItem> WorkWindow::HelpMenu() const { return menuBar()->child("HelpMenu"); }
plat::Ref<plat::MenuItem> WorkWindow::JeuRecommencer() const { return menuBar()->child("JeuRecommencer"); }
plat::Ref<plat::MenuItem> WorkWindow::JeuValider() const { return menuBar()->child("JeuValider"); }

void WorkWindow::AddMenuHandlers() {
    bindMenuHandler("JeuNouveau", [this] { return _JeuNouveau_Action(); });
    bindMenuHandler("JeuValider", [this] { return _JeuValider_Action(); });
    bindMenuHandler("JeuRecommencer", [this] { return _JeuRecommencer_Action(); });
    bindMenuHandler("CloseGame", [this] { return _CloseGame_Action(); });
    bindMenuHandler("Afficher", [this] { return _Afficher_Action(); });
}

void WorkWindow::Event_Open() {
    setLeft(plat::screen(App().ecran == 0 ? 0 : 1).left);
    for (int64_t i = 0; i <= 2; ++i) RepBut(i)->setVisible(false);
    EditF(0)->setFocus();
    EditF(0)->setTextSize(30);
    for (int64_t i = 0; i <= 15; ++i) EditF(i)->setVisible(false);
    PushButton1()->setVisible(false);
    PushButton2()->setVisible(false);
    setBackgroundColor(PlayAreaGreen);
    setHasBackgroundColor(true);
    maximize();
    Refreshtitle();
}

void WorkWindow::Refreshtitle() {
    const Jeux::GameDecl* d = Jeux::game(App().NomJeu);
    setTitle(d ? d->title : std::string());
    refresh();
}

void WorkWindow::Event_EnableMenuItems() {
    const Jeux::GameDecl* d = Jeux::game(App().NomJeu);
    const bool full = !d || d->fullGameMenu;
    JeuValider()->setVisible(full);
    JeuRecommencer()->setVisible(full);
    HelpMenu()->setEnabled(true);
    HelpMenu()->setVisible(true);
}

bool WorkWindow::_JeuNouveau_Action() {
    Jeux::AfficherJeuAlea();
    return true;
}

bool WorkWindow::_JeuValider_Action() {
    App().wnd->takeFocus();
    if (Jeux::GameRef j = App().currentjeu; !j.isNil()) j->Valider();
    return true;
}

bool WorkWindow::_JeuRecommencer_Action() {
    if (Jeux::GameRef j = App().currentjeu; !j.isNil()) j->Reset();
    return true;
}

bool WorkWindow::_CloseGame_Action() {
    MainWindow::MainWindow()->takeFocus();
    App().wnd->close();
    return true;
}

namespace {
std::string rulesNotOpened(const std::string& path) {
    return "Les règles du jeu n'ont pas pu être ouvertes.\n"
           "Aucune application de cet ordinateur n'a pu afficher le document :\n" +
           path;
}

// False once the home window has closed: the program is ending.
bool anyWindowOpen() {
    for (const auto& w : plat::Window::openWindows())
        if (!w->isClosed()) return true;
    return false;
}
}  // namespace

bool WorkWindow::_Afficher_Action() {
    const Jeux::GameDecl* d = Jeux::game(App().NomJeu);
    if (!d) throw plat::RuntimeException("no help document for the game key \"" + App().NomJeu + "\"");
    const std::string path = plat::resourceFile(d->help);
    if (path.empty()) throw plat::RuntimeException("help document not found: " + d->help);
    // The opener's answer may come long after this command, even after the game window has
    // closed: the box then stands over whatever window the pupil has gone on to.
    plat::openDocument(path, [path] {
        if (anyWindowOpen()) plat::MsgBox(rulesNotOpened(path));
    });
    // An earlier figures window stays open; only the newest is closed with the game window.
    if (d->figures) App().hw1 = plat::Window::create<HW2::HW2>();
    return true;
}

namespace {

// True while the home window itself is closing (it closes the game window as it goes).
bool homeWindowClosing() {
    for (const auto& w : plat::Window::openWindows())
        if (w->isClosed() && !plat::as<class MainWindow::MainWindow>(w).isNil()) return true;
    return false;
}

// The four game-choice menus stand at positions 0 to 3, in front of "A propos".
void rebuildGameChoiceMenus() {
    plat::Ref<class MainMenu::MainMenu> bar = MainMenu::MainMenu();
    for (int64_t p = 3; p >= 0; --p)
        if (p < bar->count() - 1) bar->remove(p);
    Menus::CreateMainMenu();
}

}  // namespace

void WorkWindow::Event_Close() {
    app& a = App();
    PushButton1()->setVisible(false);
    PushButton2()->setVisible(false);
    Timer1()->setEnabled(false);
    if (Jeux::GameRef j = a.currentjeu; !j.isNil()) j->CloseGame();
    if (!a.wnd.isNil()) a.wnd->refresh();
    if (!Menus::TailleMenu.isNil()) Menus::DestroyTaiItem();
    if (!Menus::NivMenu.isNil()) Menus::DestroyNivItem();
    if (!a.hw1.isNil()) {
        a.hw1->close();
        a.hw1 = nullptr;
    }
    rebuildGameChoiceMenus();
    if (homeWindowClosing()) return;
    plat::Ref<class MainWindow::MainWindow> home = MainWindow::MainWindow();
    home->show();
    home->refresh();
}

}  // namespace WorkWindow

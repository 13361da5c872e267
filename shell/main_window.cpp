// The home window's building, opening, drawing and closing.
#include "shell/main_window.h"

#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/message_box.h"
#include "platform/screens.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menubars.h"
#include "shell/menus.h"

namespace MainWindow {

namespace _x_GrandDe {

namespace {
plat::Picture held;
}

plat::Picture GrandDe() {
    if (held.isNull()) held = plat::Picture::builtIn("GrandDe");
    return held;
}

}  // namespace _x_GrandDe

void MainWindow::Layout() {
    setBackdrop(_x_GrandDe::GrandDe());
    setMenuBar(MainMenu::MainMenu());
    setWidth(604);
    setHeight(387);
    setResizable(false);
    setKind(plat::WindowKind::Document);
    setMinimizeBox(true);
    setMaximizeBox(false);
}

void MainWindow::AddMenuHandlers() {
    bindMenuHandler("Credits", [this] { return _Credits_Action(); });
    bindMenuHandler("Prog", [this] { return _Prog_Action(); });
}

void MainWindow::Event_Open() {
    const app& a = App();
    setLeft(plat::screen(a.ecran == 0 ? 0 : 1).left);
    setTitle("Ludorix" + a.annee);
    // A home window made again finds the game-choice menus standing: one set is enough.
    if (MainMenu::MainMenu()->count() == 1) Menus::CreateMainMenu();
    refresh();
}

void MainWindow::Event_Paint(plat::Graphics& g) {
    const int64_t w = width();
    const int64_t h = height();
    g.setPenColor(0x00D000);
    g.setTextSize(50);
    g.setFont("Arial");
    g.drawText("Jeux Mathématiques", static_cast<double>(w) / 8.0, static_cast<double>(h) / 4.0);
    g.drawText(App().annee, static_cast<double>(5 * w) / 12.0, static_cast<double>(h - 30));
}

void MainWindow::Event_Close() {
    app& a = App();
    if (!a.wnd.isNil()) a.wnd->close();
    // Nothing else of the program can be reached once the home window is gone.
    plat::Application::Quit(0);
}

bool MainWindow::_Credits_Action() {
    plat::MsgBox(creditsText());
    return true;
}

bool MainWindow::_Prog_Action() {
    plat::MsgBox(progText());
    return true;
}

plat::Ref<class MainWindow> MainWindow() {
    // A home window that is closing still answers, so a game window closing with it finds it.
    for (const auto& w : plat::Window::openWindows())
        if (auto m = plat::as<class MainWindow>(w); !m.isNil()) return m;
    return plat::Window::create<class MainWindow>();
}

}  // namespace MainWindow

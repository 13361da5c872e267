// The home window (interim: its drawing and about boxes are being built).
#include "shell/main_window.h"

#include "shell/menubars.h"

namespace MainWindow {

void MainWindow::Layout() {
    setMenuBar(MainMenu::MainMenu());
    setWidth(604);
    setHeight(387);
    setResizable(false);
}

plat::Ref<class MainWindow> MainWindow() {
    for (const auto& w : plat::Window::openWindows())
        if (auto m = plat::as<class MainWindow>(w); !m.isNil()) return m;
    return plat::Window::create<class MainWindow>();
}

}  // namespace MainWindow

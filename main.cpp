// Starts the program: document types, application object with its menubar, open handler, home window.
#include <QApplication>

#include "platform/application.h"
#include "platform/guard.h"
#include "shell/app.h"
#include "shell/file_types.h"
#include "shell/main_window.h"
#include "shell/menubars.h"

int main(int argc, char** argv) {
    // The modules' shared values have their start values already; Qt 6 supports
    // high-resolution displays without being asked.
    QApplication qapp(argc, argv);
    FileTypes1::Initialize();
    app& a = App();
    a.MenuBar = MainMenu::MainMenu();
    a.open();
    // The home window reads the year and the screen that the open handler has just set.
    plat::guard([] { MainWindow::MainWindow(); });
    return plat::Application::run();
}

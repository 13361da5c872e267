// Starts the program: document types, application object with its menubar, open handler, first window.
#include <QApplication>

#include "platform/guard.h"
#include "platform/screens.h"
#include "platform/window.h"
#include "shell/app.h"
#include "shell/file_types.h"
#include "shell/menubars.h"

namespace {

// Stands where the home window will: shows the home menubar under the program's title.
class StartWindow : public plat::Window {
public:
    void Layout() override {
        setMenuBar(MainMenu::MainMenu());
        setWidth(604);
        setHeight(387);
        setResizable(false);
        setMaximizeBox(false);
    }
    void Event_Open() override {
        setLeft(plat::screen(App().ecran == 0 ? 0 : 1).left);
        setTitle("Ludorix" + App().annee);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The modules' shared values have their start values already; Qt 6 supports
    // high-resolution displays without being asked.
    QApplication qapp(argc, argv);
    FileTypes1::Initialize();
    app& a = App();
    a.MenuBar = MainMenu::MainMenu();
    a.open();
    plat::guard([] { plat::Window::create<StartWindow>(); });
    return plat::Application::run();
}

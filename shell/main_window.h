// The home window: backdrop, heading and year, the home menubar and the about boxes.
#pragma once
#include <string>

#include "platform/picture.h"
#include "platform/window.h"

namespace MainWindow {

// The accessor shares its class's name: write `class MainWindow::MainWindow` where a type is needed.
class MainWindow : public plat::Window {
public:
    void Layout() override;
    void CreateControls() override {}
    void AddMenuHandlers() override;
    void Event_Close() override;
    void Event_Open() override;
    void Event_Paint(plat::Graphics& g) override;
    bool _Credits_Action();
    bool _Prog_Action();
};

// The open home window, made and opened when none is open.
plat::Ref<class MainWindow> MainWindow();

// The texts of the two about boxes.
std::string creditsText();
std::string progText();

namespace _x_GrandDe {
// The backdrop picture, fetched once and shared by every home window (fetched again while missing).
plat::Picture GrandDe();
}  // namespace _x_GrandDe

}  // namespace MainWindow

// The home window: backdrop, heading and year, the home menubar and the about boxes.
#pragma once
#include "platform/window.h"

namespace MainWindow {

// The accessor shares its class's name: write `class MainWindow::MainWindow` where a type is needed.
class MainWindow : public plat::Window {
public:
    void Layout() override;
};

// The open home window, made and opened when none is open.
plat::Ref<class MainWindow> MainWindow();

}  // namespace MainWindow

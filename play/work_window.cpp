// The game window's building and control accessors.
#include "play/work_window.h"

#include "shell/menubars.h"

namespace WorkWindow {

void WorkWindow::Layout() { setMenuBar(WorkBar::WorkBar()); }

void WorkWindow::CreateControls() {
    for (int64_t i = 0; i <= 2; ++i) addControl(plat::makeRef<plat::PushButton>(), "RepBut", i);
    for (int64_t i = 0; i <= 14; ++i) addControl(plat::makeRef<plat::TextField>(), "EditF", i);
    addControl(plat::makeRef<plat::ProgressBar>(), "ProgressBar1");
    addControl(plat::makeRef<plat::Timer>(), "Timer1");
    addControl(plat::makeRef<plat::TextField>(), "EditF", 15);
    addControl(plat::makeRef<plat::PushButton>(), "PushButton1");
    addControl(plat::makeRef<plat::PushButton>(), "PushButton2");
}

plat::Ref<plat::PushButton> WorkWindow::RepBut(int64_t i) const { return control<plat::PushButton>("RepBut", i); }
plat::Ref<plat::TextField> WorkWindow::EditF(int64_t i) const { return control<plat::TextField>("EditF", i); }
plat::Ref<plat::ProgressBar> WorkWindow::ProgressBar1() const { return control<plat::ProgressBar>("ProgressBar1"); }
plat::Ref<plat::Timer> WorkWindow::Timer1() const { return control<plat::Timer>("Timer1"); }
plat::Ref<plat::PushButton> WorkWindow::PushButton1() const { return control<plat::PushButton>("PushButton1"); }
plat::Ref<plat::PushButton> WorkWindow::PushButton2() const { return control<plat::PushButton>("PushButton2"); }

}  // namespace WorkWindow

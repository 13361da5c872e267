// Tests: the Qt actions that a window's menubar shows, found by their captions.
#pragma once
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "platform/window.h"

namespace plattest {

// The item captioned `caption` in the menu captioned `menu` (null when there is none).
inline QAction* qtAction(const plat::Window& w, const std::string& menu, const std::string& caption) {
    auto* mw = static_cast<QMainWindow*>(w.topWidget());
    for (QAction* top : mw->menuBar()->actions())
        if (top->text().toStdString() == menu)
            for (QAction* a : top->menu()->actions())
                if (a->text().toStdString() == caption) return a;
    return nullptr;
}

}  // namespace plattest

// One window's Qt menubar kept equal to a menubar model.
#pragma once
#include <QMenuBar>
#include <QPointer>
#include <map>

#include "platform/menu_item.h"

namespace plat {

class Window;

class MenuBarMirror : public MenuObserver {
public:
    MenuBarMirror(Window* owner, QMenuBar* bar, const Ref<MenuItem>& model);
    ~MenuBarMirror() override;
    void menuStructureChanged() override;
    void menuItemChanged(const MenuItem& item) override;
    // Tests: the Qt action that shows an item (null when none).
    QAction* actionFor(const MenuItem& item) const;

private:
    void rebuild();
    void fill(QMenu* menu, const Ref<MenuItem>& model);
    void show(QAction* a, const MenuItem& item);

    Window* owner_;
    QPointer<QMenuBar> bar_;
    Ref<MenuItem> model_;
    std::map<const MenuItem*, QPointer<QAction>> actions_;
    std::vector<QPointer<QObject>> owned_;
};

}  // namespace plat

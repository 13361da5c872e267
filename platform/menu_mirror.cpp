// Mirrors a menubar model into one QMenuBar: structure changes rebuild it, item changes update in place.
#include "platform/menu_mirror.h"

#include <QMenu>

#include "platform/guard.h"
#include "platform/window.h"

namespace plat {

namespace {
// For example, the caption "Save & Quit" becomes "Save && Quit", which Qt shows with one literal
// ampersand.
QString captionText(const std::string& c) {
    // '&' would otherwise mark a keyboard mnemonic.
    return QString::fromStdString(c).replace("&", "&&");
}
}  // namespace

MenuBarMirror::MenuBarMirror(Window* owner, QMenuBar* bar, const Ref<MenuItem>& model)
    : owner_(owner), bar_(bar), model_(model) {
    // Registering before the first build lets later structure and item changes reach rebuild and
    // show; the destructor removes the observer again, so the model stops calling into a destroyed
    // mirror.
    model_->addObserver(this);
    rebuild();
}

MenuBarMirror::~MenuBarMirror() {
    model_->removeObserver(this);
    // bar_ is a QPointer, so it is null when the menubar went first; clearing removes the
    // top-level menu actions, while the parentless menus themselves are deleted through owned_.
    if (bar_) bar_->clear();
    for (auto& o : owned_)
        if (o) o->deleteLater();
}

void MenuBarMirror::menuStructureChanged() { rebuild(); }

void MenuBarMirror::menuItemChanged(const MenuItem& item) {
    // Only mirrored items have an entry: an item added since the last rebuild, or one whose action
    // Qt already deleted (the QPointer is null), is ignored until the next structure change.
    auto it = actions_.find(&item);
    if (it != actions_.end() && it->second) show(it->second, item);
}

QAction* MenuBarMirror::actionFor(const MenuItem& item) const {
    auto it = actions_.find(&item);
    // Null both for unknown items and for actions already destroyed.
    return it == actions_.end() ? nullptr : it->second.data();
}

void MenuBarMirror::rebuild() {
    if (!bar_) return;
    bar_->clear();
    // Later, not now: the action being triggered may be one of these.
    for (auto& o : owned_)
        if (o) o->deleteLater();
    owned_.clear();
    // Both collections are emptied before refilling, so actions_ only holds items of the current
    // structure; its keys are raw model pointers, which stay valid while model_ keeps those items.
    actions_.clear();
    // The lambdas hold only a weak pointer, so a menu outliving its window does nothing when
    // opened.
    std::weak_ptr<Window> win = owner_->weak_from_this();
    for (int64_t i = 0; i < model_->count(); ++i) {
        Ref<MenuItem> menuModel = model_->item(i);
        // Top-level menus get no parent; owned_ is what deletes them.
        auto* menu = new QMenu();
        owned_.push_back(menu);
        bar_->addMenu(menu);
        // Each time a menu is about to open, the window may update items first, through the guard.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [win] {
            if (auto w = win.lock()) guard([&] { w->prepareMenus(); });
        });
        // A top-level menu is mirrored by its menuAction, so caption or enabled changes reach the
        // menubar title.
        actions_[menuModel.get()] = menu->menuAction();
        show(menu->menuAction(), *menuModel);
        fill(menu, menuModel);
    }
}

void MenuBarMirror::fill(QMenu* menu, const Ref<MenuItem>& model) {
    for (int64_t i = 0; i < model->count(); ++i) {
        Ref<MenuItem> item = model->item(i);
        // An item with children becomes a submenu filled recursively, a leaf becomes an action;
        // addMenu parents the submenu to menu, so it goes with the top-level menu.
        if (item->count() > 0) {
            QMenu* sub = menu->addMenu(QString());
            actions_[item.get()] = sub->menuAction();
            show(sub->menuAction(), *item);
            fill(sub, item);
        } else {
            QAction* a = menu->addAction(QString());
            actions_[item.get()] = a;
            show(a, *item);
            std::weak_ptr<Window> win = owner_->weak_from_this();
            // Weak as well: triggering an action whose item has left the model does nothing.
            std::weak_ptr<MenuItem> chosen = item;
            QObject::connect(a, &QAction::triggered, a, [win, chosen] {
                auto w = win.lock();
                auto it = chosen.lock();
                if (w && it) guard([&] { w->chooseMenuItem(it); });
            });
        }
    }
}

void MenuBarMirror::show(QAction* a, const MenuItem& item) {
    a->setText(captionText(item.caption()));
    // Checkability follows checked, so an item that is unchecked is also not checkable.
    a->setCheckable(item.checked());
    a->setChecked(item.checked());
    a->setVisible(item.visible());
    a->setEnabled(item.enabled());
}

}  // namespace plat

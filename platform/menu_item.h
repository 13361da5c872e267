// Menu items and menubars as a model: every window that shows a menubar mirrors it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ref.h"

namespace plat {

class MenuItem;

// A view of one menubar (a window's Qt menubar); told of every change below the root it watches.
class MenuObserver {
public:
    virtual ~MenuObserver() = default;
    // Items were added or removed somewhere below the root.
    virtual void menuStructureChanged() = 0;
    // One item's caption, check mark, visible or enabled flag changed.
    virtual void menuItemChanged(const MenuItem& item) = 0;
};

// A menubar is a menu item whose children are the menus.
class MenuItem : public std::enable_shared_from_this<MenuItem> {
public:
    MenuItem() = default;
    explicit MenuItem(std::string caption, int64_t index = 0);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    int64_t index() const { return index_; }
    void setIndex(int64_t i) { index_ = i; }
    bool checked() const { return checked_; }
    void setChecked(bool c);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Enabled, just before its menu opens, while the window in front binds a handler to its name.
    bool autoEnable() const { return autoEnable_; }
    void setAutoEnable(bool a) { autoEnable_ = a; }
    // Kept as data only: this system gives no item a keyboard shortcut.
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(const std::string& s) { shortcut_ = s; }

    int64_t count() const { return static_cast<int64_t>(children_.size()); }
    // The child at a position; a position outside raises the index error.
    Ref<MenuItem> item(int64_t position) const;
    void append(const Ref<MenuItem>& child);
    // position 0..count(); outside raises the index error.
    void insert(int64_t position, const Ref<MenuItem>& child);
    void remove(int64_t position);
    // Takes the child out; false when it is not a child of this item.
    bool remove(const Ref<MenuItem>& child);
    // The item of that name at any depth below this one (depth first, in order); nil when none.
    Ref<MenuItem> child(const std::string& name) const;
    MenuItem* parent() const { return parent_; }
    // Takes the item out of the menu that holds it, if any.
    void close();

    // The player chose the item; True when the item handled the command itself.
    virtual bool Event_Action() { return false; }
    // Raised for each item each time its menu is prepared for display.
    virtual void Event_EnableMenu() {}

    void addObserver(MenuObserver* o);
    void removeObserver(MenuObserver* o);

private:
    const MenuItem* root() const;
    void structureChanged();
    void itemChanged();

    std::string name_, caption_, shortcut_;
    int64_t index_ = 0;
    bool checked_ = false, visible_ = true, enabled_ = true, autoEnable_ = false;
    std::vector<Ref<MenuItem>> children_;
    MenuItem* parent_ = nullptr;
    std::vector<MenuObserver*> observers_;
};

}  // namespace plat

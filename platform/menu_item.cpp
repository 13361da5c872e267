// The menu model: tree edits, lookup by name, change notices to the windows that show it.
#include "platform/menu_item.h"

#include <algorithm>

#include "platform/array.h"

namespace plat {

MenuItem::MenuItem(std::string caption, int64_t index) : caption_(std::move(caption)), index_(index) {}

MenuItem::~MenuItem() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void MenuItem::setCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    itemChanged();
}

void MenuItem::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    itemChanged();
}

void MenuItem::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    itemChanged();
}

void MenuItem::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    itemChanged();
}

// The second argument is the last valid position, which is -1 for an empty item.
Ref<MenuItem> MenuItem::item(int64_t position) const {
    if (position < 0 || position >= count()) throwOutOfBounds(position, count() - 1);
    return children_[static_cast<size_t>(position)];
}

void MenuItem::append(const Ref<MenuItem>& child) { insert(count(), child); }

void MenuItem::insert(int64_t position, const Ref<MenuItem>& child) {
    if (!child) throwNilObject();
    if (position < 0 || position > count()) throwOutOfBounds(position, count());
    // Walks from this item up to the root. Inserting the item itself or any of its ancestors would
    // make a cycle.
    for (const MenuItem* p = this; p; p = p->parent_)
        if (p == child.get()) throw RuntimeException("a menu cannot hold itself");
    Ref<MenuItem> keep = child;  // a move inside the same menu must not drop the last reference
    if (child->parent_) {
        MenuItem* old = child->parent_;
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        int64_t at = it - old->children_.begin();
        old->children_.erase(it);
        child->parent_ = nullptr;
        // A move to a later position in the same item shifts left by one after the erase. For
        // [A,B,C], insert(3, A) erases A to leave [B,C], position 3 becomes 2, and the result is
        // [B,C,A].
        if (old == this && at < position) --position;
        // The old holder's root observers hear of the removal before the insertion is announced.
        // If both are in the same tree, the observers are told twice.
        old->structureChanged();
    }
    children_.insert(children_.begin() + position, keep);
    keep->parent_ = this;
    structureChanged();
}

void MenuItem::remove(int64_t position) {
    if (position < 0 || position >= count()) throwOutOfBounds(position, count() - 1);
    // gone holds the child until its parent_ is cleared, even when the vector held the last
    // reference.
    Ref<MenuItem> gone = children_[static_cast<size_t>(position)];
    children_.erase(children_.begin() + position);
    gone->parent_ = nullptr;
    structureChanged();
}

bool MenuItem::remove(const Ref<MenuItem>& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return false;
    remove(it - children_.begin());
    return true;
}

// Depth first: each child's own name is checked before its subtree, and its whole subtree before
// the next sibling. The item's own name is never checked.
Ref<MenuItem> MenuItem::child(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c;
        if (auto deeper = c->child(name)) return deeper;
    }
    return nullptr;
}

void MenuItem::close() {
    if (parent_) parent_->remove(shared_from_this());
}

void MenuItem::addObserver(MenuObserver* o) {
    // Duplicates are ignored. Observers are raw pointers, so an observer must remove itself before
    // it is destroyed.
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void MenuItem::removeObserver(MenuObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

const MenuItem* MenuItem::root() const {
    const MenuItem* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

void MenuItem::structureChanged() {
    // Copy: an observer may stop observing while it is told.
    auto obs = root()->observers_;
    // Only the root's observers are told. Observers added to an item that has a parent hear
    // nothing while it stays attached.
    for (auto* o : obs) o->menuStructureChanged();
}

void MenuItem::itemChanged() {
    auto obs = root()->observers_;
    for (auto* o : obs) o->menuItemChanged(*this);
}

}  // namespace plat

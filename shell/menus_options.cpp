// The size and level menus of the game menubar: their captions, check marks and item actions.
#include <algorithm>
#include <array>
#include <vector>

#include "play/factory.h"
#include "play/game_decl.h"
#include "shell/app.h"
#include "shell/menubars.h"
#include "shell/menus.h"

namespace Menus {

namespace {

using Jeux::GameDecl;
using Jeux::OptionMenu;

// The size (level) menu that the game key declares; null when the key names no game or the game has none.
const OptionMenu* optionMenu(const std::string& key, bool size) {
    const GameDecl* d = Jeux::game(key);
    if (!d) return nullptr;
    const OptionMenu& m = size ? d->size : d->level;
    return m.exists() ? &m : nullptr;
}

using Holders = std::array<plat::Ref<plat::MenuItem>*, 3>;
const Holders kTai = {&tai1, &tai2, &Tai3};
const Holders kNiv = {&Niv1, &Niv2, &Niv3};

// A key's check-mark group is the items of the size (level) menu of the games whose puzzles name
// that key to the check marks; a key of no such game has no group (0 items) and moves no mark.
size_t groupSize(const std::string& markKey, bool size) {
    for (const GameDecl* d : Jeux::games()) {
        const OptionMenu& m = size ? d->size : d->level;
        if (d->checkMarkKey() == markKey && m.exists()) return std::min(m.items.size(), kTai.size());
    }
    return 0;
}

// The check mark goes to item `index` of the group; the others lose theirs, in item order.
void check(const Holders& holders, size_t count, int64_t index) {
    for (size_t i = 0; i < count; ++i) (*holders[i])->setChecked(false);
    if (index >= 0 && index < static_cast<int64_t>(count)) (*holders[static_cast<size_t>(index)])->setChecked(true);
}

template <class Item>
void build(const std::string& key, int64_t position, bool size, plat::Ref<plat::MenuItem>& menu,
           const Holders& holders) {
    const OptionMenu* m = optionMenu(key, size);
    if (!m) return;
    menu = plat::makeRef<plat::MenuItem>(m->caption);
    WorkBar::WorkBar()->insert(position, menu);
    std::vector<plat::Ref<plat::MenuItem>> items;
    for (size_t i = 0; i < m->items.size(); ++i) {
        items.push_back(plat::makeRef<Item>(m->items[i], static_cast<int64_t>(i)));
        if (i < holders.size()) *holders[i] = items.back();
    }
    for (const auto& item : items) menu->append(item);
}

void destroy(plat::Ref<plat::MenuItem>& menu, const char* prefix) {
    plat::Ref<plat::MenuItem> m = menu;
    for (int64_t i = m->count() - 1; i >= 0; --i) m->child(prefix + std::to_string(i))->close();
    m->close();
    WorkBar::WorkBar()->remove(m);
    menu = nullptr;
}

}  // namespace

void CreateTaiItem(const std::string& key, int64_t position) {
    build<TaiItem>(key, position, true, TailleMenu, kTai);
}

void CreateNivItem(const std::string& key, int64_t position) {
    build<NivItem>(key, position, false, NivMenu, kNiv);
}

void DestroyTaiItem() { destroy(TailleMenu, "Tai"); }

void DestroyNivItem() { destroy(NivMenu, "Niv"); }

void CocherTailleMenu(const std::string& key, int64_t index) { check(kTai, groupSize(key, true), index); }

void CocherNiveauMenu(const std::string& key, int64_t index) { check(kNiv, groupSize(key, false), index); }

TaiItem::TaiItem(const std::string& caption, int64_t index) : plat::MenuItem(caption, index) {
    setName("Tai" + std::to_string(index));
}

NivItem::NivItem(const std::string& caption, int64_t index) : plat::MenuItem(caption, index) {
    setName("Niv" + std::to_string(index));
}

bool TaiItem::Event_Action() {
    auto keep = shared_from_this();
    app& a = App();
    a.Taille = index() + 3;
    CocherTailleMenu(a.NomJeu, index());
    if (const GameDecl* d = Jeux::game(a.NomJeu); d && d->sizeRestarts) Jeux::AfficherJeuAlea();
    return true;
}

bool NivItem::Event_Action() {
    auto keep = shared_from_this();
    app& a = App();
    a.niveau = index() + 3;
    CocherNiveauMenu(a.NomJeu, index());
    if (const GameDecl* d = Jeux::game(a.NomJeu); d && d->levelRestarts) Jeux::AfficherJeuAlea();
    return true;
}

}  // namespace Menus

// The size and level menus of the game menubar: their captions, check marks and item actions.
#include <algorithm>
#include <vector>

#include "play/factory.h"
#include "shell/app.h"
#include "shell/menubars.h"
#include "shell/menus.h"

namespace Menus {

namespace {

struct OptionMenu {
    const char* caption = nullptr;  // null: the game has no such menu
    std::vector<const char*> items;
};

struct GameOptions {
    const char* key;
    OptionMenu size, level;
};

const std::vector<GameOptions>& gameOptions() {
    static const std::vector<GameOptions> games = {
        {"JeuHexa", {"Taille", {"Grille 2-3-2", "Grille 2-3-4-3-2", "Grille 3-4-5-4-3"}}, {}},
        {"JeuRet", {"Forme", {"Triangle", "Quadrilatère", "Pentagone"}}, {}},
        {"JeuDecoP",
         {"Taille", {"3x3", "4x4", "5x5"}},
         {"Niveau", {"Inconnues de 2 à 10", "Inconnues de 1 à 10", "Inconnues de 0 à 10"}}},
        {"JeuDecoS",
         {"Taille", {"3x3", "4x4", "5x5"}},
         {"Niveau", {"Sous-système 1 éq. 1 inc.", "Sous-système 2 éq. 2 inc.", "Système quelconque"}}},
        {"JeuPrCro",
         {"Taille", {"3x3", "3x4"}},
         {"Nombres", {"Entiers de 1 à 9 ou de 2 à 13", "Premiers de 2 à 23 ou de 2 à 37"}}},
        {"JeuPrCub", {"Développement", {"Type 1", "Type 2", "Type 3"}}, {"Nombres", {"Entiers de 1 à 8", "Premiers de 2 à 19"}}},
        {"JeuPrLies",
         {"Taille", {"3x3", "4x4", "5x5"}},
         {"Nombres", {"Produits dans l'ordre", "Produits dans le désordre"}}},
        {"JeuCompTre", {"Dimension du treillis", {"1", "2", "3"}}, {}},
        {"JeuMurS", {"Taille", {"3", "4", "5"}}, {}},
        {"JeuMurP", {"Taille", {"3", "4"}}, {}},
        {"JeuMoy", {"Taille", {"1-3-1", "2-4-4-2"}}, {"Type de nombres", {"Entiers", "Fractions", "Décimaux"}}},
        {"JeuGril", {}, {"Niveau", {"Grille de largeur 20", "Grille de largeur aléatoire"}}},
        {"JeuInterdit", {}, {"Niveau", {"Facile", "Moyen", "Difficile"}}},
        {"JeuJuniper", {}, {}},
        {"JeuSmileys", {}, {"Niveau", {"Facile", "Difficile"}}},
    };
    return games;
}

const OptionMenu* optionMenu(const std::string& key, bool size) {
    for (const auto& g : gameOptions())
        if (key == g.key) {
            const OptionMenu& m = size ? g.size : g.level;
            return m.caption ? &m : nullptr;
        }
    return nullptr;
}

bool among(const std::string& key, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

// The check mark goes to item `index` of the group; the others lose theirs, in item order.
void check(std::initializer_list<plat::Ref<plat::MenuItem>*> group, int64_t index) {
    for (auto* item : group) (*item)->setChecked(false);
    if (index >= 0 && index < static_cast<int64_t>(group.size())) (*group.begin()[index])->setChecked(true);
}

template <class Item>
void build(const std::string& key, int64_t position, bool size, plat::Ref<plat::MenuItem>& menu,
           std::initializer_list<plat::Ref<plat::MenuItem>*> holders) {
    const OptionMenu* m = optionMenu(key, size);
    if (!m) return;
    menu = plat::makeRef<plat::MenuItem>(m->caption);
    WorkBar::WorkBar()->insert(position, menu);
    std::vector<plat::Ref<plat::MenuItem>> items;
    for (size_t i = 0; i < m->items.size(); ++i) {
        items.push_back(plat::makeRef<Item>(m->items[i], static_cast<int64_t>(i)));
        *holders.begin()[i] = items.back();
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
    build<TaiItem>(key, position, true, TailleMenu, {&tai1, &tai2, &Tai3});
}

void CreateNivItem(const std::string& key, int64_t position) {
    build<NivItem>(key, position, false, NivMenu, {&Niv1, &Niv2, &Niv3});
}

void DestroyTaiItem() { destroy(TailleMenu, "Tai"); }

void DestroyNivItem() { destroy(NivMenu, "Niv"); }

void CocherTailleMenu(const std::string& key, int64_t index) {
    if (among(key, {"JeuHexa", "JeuRet", "JeuDeco", "JeuPrCub", "JeuPrLies", "JeuCompTre", "JeuMurS"}))
        check({&tai1, &tai2, &Tai3}, index);
    else if (among(key, {"JeuPrCro", "JeuMurP", "JeuMoy"}))
        check({&tai1, &tai2}, index);
}

void CocherNiveauMenu(const std::string& key, int64_t index) {
    if (among(key, {"JeuDeco", "JeuMoy", "JeuInterdit"}))
        check({&Niv1, &Niv2, &Niv3}, index);
    else if (among(key, {"JeuPrCro", "JeuPrCub", "JeuPrLies", "JeuGril", "JeuSmileys"}))
        check({&Niv1, &Niv2}, index);
}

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
    if (among(a.NomJeu, {"JeuHexa", "JeuRet", "JeuDecoP", "JeuDecoS", "JeuPrCro", "JeuPrCub", "JeuPrLies",
                         "JeuCompTre", "JeuMurS", "JeuMurP", "JeuMoy", "JeuJuniper"}))
        Jeux::AfficherJeuAlea();
    return true;
}

bool NivItem::Event_Action() {
    auto keep = shared_from_this();
    app& a = App();
    a.niveau = index() + 3;
    CocherNiveauMenu(a.NomJeu, index());
    // Not "JeuGril": its new level waits for the next "Nouveau".
    if (among(a.NomJeu, {"JeuDecoP", "JeuDecoS", "JeuPrCro", "JeuPrCub", "JeuPrLies", "JeuMoy", "JeuJuniper",
                         "JeuSmileys", "JeuInterdit"}))
        Jeux::AfficherJeuAlea();
    return true;
}

}  // namespace Menus

// The two shared menubars: fixed content, exact captions, one object each.
#include <gtest/gtest.h>

#include "shell/menubars.h"

namespace {

// One menu of a bar as the test expects it: its name, its caption, and its items as (name,
// caption) pairs in menu order.
struct Expected {
    std::string name, caption;
    std::vector<std::pair<std::string, std::string>> items;
};

// Checks a bar against the expected menus, menu by menu and item by item. Counts are asserted
// first, so a short bar or menu ends the check before item() is asked for a missing index. Every
// menu and item must be auto-enabled and visible. Every item must be unchecked, have an empty
// shortcut and have no children of its own.
void expectContent(const plat::MenuItem& bar, const std::vector<Expected>& menus) {
    ASSERT_EQ(bar.count(), static_cast<int64_t>(menus.size()));
    for (size_t m = 0; m < menus.size(); ++m) {
        auto menu = bar.item(static_cast<int64_t>(m));
        EXPECT_EQ(menu->name(), menus[m].name);
        EXPECT_EQ(menu->caption(), menus[m].caption);
        // The streamed name tells which menu had the wrong number of items.
        ASSERT_EQ(menu->count(), static_cast<int64_t>(menus[m].items.size())) << menus[m].name;
        EXPECT_TRUE(menu->autoEnable());
        EXPECT_TRUE(menu->visible());
        for (size_t i = 0; i < menus[m].items.size(); ++i) {
            auto it = menu->item(static_cast<int64_t>(i));
            EXPECT_EQ(it->name(), menus[m].items[i].first);
            EXPECT_EQ(it->caption(), menus[m].items[i].second);
            EXPECT_TRUE(it->autoEnable());
            EXPECT_TRUE(it->visible());
            EXPECT_FALSE(it->checked());
            EXPECT_EQ(it->shortcut(), "");
            EXPECT_EQ(it->count(), 0);
        }
    }
}

}  // namespace

TEST(Menubars, HomeMenubarHoldsAproposOnceAndIsShared) {
    auto bar = MainMenu::MainMenu();
    // A second call gives back the very same object, so both calls share one menubar.
    EXPECT_EQ(MainMenu::MainMenu(), bar);
    expectContent(*bar, {{"AproposMenu", "A propos", {{"Credits", "Crédits"}, {"Prog", "Programmation"}}}});
}

TEST(Menubars, GameMenubarHoldsJeuAndRulesOnceAndIsShared) {
    auto bar = WorkBar::WorkBar();
    EXPECT_EQ(WorkBar::WorkBar(), bar);
    expectContent(*bar, {{"Jeu",
                          "Jeu",
                          {{"JeuNouveau", "Nouveau"},
                           {"JeuValider", "Valider"},
                           {"JeuRecommencer", "Recommencer"},
                           {"CloseGame", "Fermer"}}},
                         {"HelpMenu", "Règles du Jeu", {{"Afficher", "Afficher"}}}});
    // Both refs are cast to the common base so the two bars compare as plain pointers. The game
    // bar and the home bar must be distinct objects.
    EXPECT_NE(static_cast<plat::MenuItem*>(bar.get()), static_cast<plat::MenuItem*>(MainMenu::MainMenu().get()));
}

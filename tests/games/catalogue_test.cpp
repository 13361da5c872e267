// The list of the games: each key declared once, in the home menus' order, and each declaration
// fitting the menu arrays, item holders and check-mark groups that the shell fills from it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "play/game_decl.h"
#include "shell/menus.h"

namespace {

using Jeux::GameDecl;
using Jeux::HomeMenu;

int64_t inMenu(HomeMenu menu) {
    int64_t n = 0;
    for (const GameDecl* d : Jeux::games()) n += d->menu == menu;
    return n;
}

}  // namespace

TEST(Catalogue, EveryGameKeyIsDeclaredOnceInTheHomeMenusOrder) {
    const std::vector<std::string> keys = {
        "JeuHexa",  "JeuRet",   "JeuDecoP", "JeuDecoS",    "JeuPrCro",   "JeuPrCub",   "JeuPrLies",  "JeuCompTre",
        "JeuMurS",  "JeuMurP",  "JeuMoy",   "JeuGril",     "JeuInterdit", "JeuJuniper", "JeuSmileys",
    };
    std::vector<std::string> listed;
    for (const GameDecl* d : Jeux::games()) listed.push_back(d->key);
    EXPECT_EQ(listed, keys);
    for (const std::string& k : keys) {
        const GameDecl* d = Jeux::game(k);
        ASSERT_NE(d, nullptr) << k;
        EXPECT_EQ(d->key, k);
    }
    // The decoding family's check-mark key names no game.
    EXPECT_EQ(Jeux::game("JeuDeco"), nullptr);
    EXPECT_EQ(Jeux::game(""), nullptr);

    // Each home menu fills its item array, whose bounds are fixed, and the menus follow one another.
    EXPECT_EQ(inMenu(HomeMenu::Logi), Menus::Logi.ubound() + 1);
    EXPECT_EQ(inMenu(HomeMenu::Arithm), Menus::Arithm.ubound() + 1);
    EXPECT_EQ(inMenu(HomeMenu::Duo), Menus::Duo.ubound() + 1);
    for (size_t i = 1; i < Jeux::games().size(); ++i)
        EXPECT_LE(Jeux::games()[i - 1]->menu, Jeux::games()[i]->menu) << Jeux::games()[i]->key;
}

TEST(Catalogue, EachDeclarationIsCompleteAndFitsTheItemHoldersAndCheckMarkGroups) {
    // Per check-mark key and menu (size, level): the item count of the games that name that key.
    std::map<std::pair<std::string, bool>, size_t> groups;
    for (const GameDecl* d : Jeux::games()) {
        SCOPED_TRACE(d->key);
        EXPECT_FALSE(d->caption.empty());
        EXPECT_FALSE(d->title.empty());
        EXPECT_FALSE(d->help.empty());
        EXPECT_TRUE(d->make);
        for (bool size : {true, false}) {
            const Jeux::OptionMenu& m = size ? d->size : d->level;
            if (!m.exists()) continue;
            // Three item holders and three option values (3, 4, 5) per menu.
            EXPECT_GE(m.items.size(), 1u);
            EXPECT_LE(m.items.size(), 3u);
            // Games sharing a check-mark key share its group, so their menus must be of one length.
            auto [it, first] = groups.emplace(std::make_pair(d->checkMarkKey(), size), m.items.size());
            if (!first) {
                EXPECT_EQ(m.items.size(), it->second) << d->checkMarkKey();
            }
        }
    }
}

// The list of the games: each key declared once, in the home menus' order, and each declaration
// fitting the item holders and check-mark groups that the shell fills from it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "play/game_decl.h"

namespace {

using Jeux::GameDecl;

}  // namespace

TEST(Catalogue, EveryGameKeyIsDeclaredOnceInTheHomeMenusOrder) {
    // The fifteen games, in the home menus' order; a game added to the list may stand anywhere among them.
    const std::vector<std::string> keys = {
        "JeuHexa",  "JeuRet",   "JeuDecoP", "JeuDecoS",    "JeuPrCro",   "JeuPrCub",   "JeuPrLies",  "JeuCompTre",
        "JeuMurS",  "JeuMurP",  "JeuMoy",   "JeuGril",     "JeuInterdit", "JeuJuniper", "JeuSmileys",
    };
    const std::set<std::string> known(keys.begin(), keys.end());
    std::vector<std::string> listed;
    std::set<std::string> distinct;
    for (const GameDecl* d : Jeux::games()) {
        EXPECT_TRUE(distinct.insert(d->key).second) << d->key << " is listed twice";
        if (known.count(d->key)) listed.push_back(d->key);
    }
    EXPECT_EQ(listed, keys);
    for (const GameDecl* d : Jeux::games()) EXPECT_EQ(Jeux::game(d->key), d) << d->key;
    // The decoding family's check-mark key names no game.
    EXPECT_EQ(Jeux::game("JeuDeco"), nullptr);
    EXPECT_EQ(Jeux::game(""), nullptr);

    // The menus follow one another.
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

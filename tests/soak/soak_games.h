// The games the soak plays, read from the list of the games: key, caption of its game-choice item,
// number of size and level items.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "play/game_decl.h"

namespace soak {

struct SoakGame {
    std::string key;
    std::string caption;  // its item in the home window's game-choice menus
    int64_t sizes;        // items of its size menu (0: none)
    int64_t levels;       // items of its level menu (0: none)
};

// Every declared game, in the order of the list.
inline const std::vector<SoakGame>& soakGames() {
    static const std::vector<SoakGame> games = [] {
        auto items = [](const Jeux::OptionMenu& m) { return m.exists() ? static_cast<int64_t>(m.items.size()) : 0; };
        std::vector<SoakGame> out;
        for (const Jeux::GameDecl* d : Jeux::games()) out.push_back({d->key, d->caption, items(d->size), items(d->level)});
        return out;
    }();
    return games;
}

}  // namespace soak

// Finding a game's declaration by its key.
#include "play/game_decl.h"

namespace Jeux {

const GameDecl* game(const std::string& key) {
    for (const GameDecl* d : games())
        if (d->key == key) return d;
    return nullptr;
}

}  // namespace Jeux

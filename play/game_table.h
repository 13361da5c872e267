// The fifteen game keys: each game's title, help document, commands shown, and what reaches it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/ref.h"

namespace Jeux { class Jeu; }

namespace WorkWindow {

using GameRef = plat::Ref<Jeux::Jeu>;

// What the game window passes to the current game beyond paint, mouse press and mouse release.
// A hook that needs the game's own class does nothing when the current game is of another class.
struct GameHooks {
    std::function<void(const GameRef&, int64_t x, int64_t y)> drag;
    std::function<void(const GameRef&, plat::TextField&, const std::string& key)> keyDown;
    std::function<void(const GameRef&, plat::TextField&)> textChange;
    std::function<void(const GameRef&, plat::TextField&)> focusOut;
    std::function<void(const GameRef&)> pushButton1;
    std::function<void(const GameRef&)> pushButton2;
    // These two reach the field with or without a game.
    std::function<void(plat::TextField&)> mouseEnter;
    std::function<void(plat::TextField&)> focusIn;
    bool answerButtons = false;  // answer button i: ExecuterActionBut(i)
    bool turnClock = false;      // the turn bar and its 60 ms timer
};

struct GameRow {
    std::string key;
    std::string title;  // the game window's title
    std::string help;   // the help document in the resources folder
    bool fullGameMenu;  // "Valider" and "Recommencer" shown in the menu "Jeu"
    GameHooks hooks;
};

// Every game key, in alphabetical order.
const std::vector<GameRow>& gameRows();
// The row of a game key; null for a key that names no game.
const GameRow* gameRow(const std::string& key);

}  // namespace WorkWindow

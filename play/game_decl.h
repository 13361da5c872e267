// A game as the shell and the game window know it: menus, title, help, input hooks and maker, declared once.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/ref.h"

namespace Jeux {

class Jeu;
using GameRef = plat::Ref<Jeu>;

// What the game window passes to the current game beyond paint, mouse press and mouse release.
// A hook that needs the game's own class does nothing when the current game is of another class
// (a second game choice may leave a game of the previous key current): see asGame.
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

// Calls f with the current game as class G, or does nothing when it is of another class.
template <class G, class F>
auto asGame(F f) {
    return [f](const GameRef& j, auto&... args) {
        if (auto g = plat::as<G>(j); !g.isNil()) f(*g, args...);
    };
}

// The home window's game-choice menus.
enum class HomeMenu { Logi, Arithm, Duo };

// A size or level menu of the game menubar; item i stands for the option value i + 3.
struct OptionMenu {
    std::string caption;  // empty: the game has no such menu
    std::vector<std::string> items;

    bool exists() const { return !caption.empty(); }
};

struct GameDecl {
    std::string key;      // the game key, stored in app.NomJeu
    std::string markKey;  // the key its puzzles name to the check-mark operations; empty: the game key
    HomeMenu menu = HomeMenu::Arithm;
    std::string caption;  // its item in the home menu
    std::string title;    // the game window's title
    std::string help;     // the help document in the resources folder
    bool figures = false;      // "Afficher" also opens the figures window
    int64_t editable = 0;      // EditF(0) to EditF(editable - 1) become editable at the game choice
    OptionMenu size, level;
    bool sizeRestarts = false;   // a size item starts a new puzzle
    bool levelRestarts = false;  // a level item starts a new puzzle
    bool fullGameMenu = true;    // "Valider" and "Recommencer" shown in the menu "Jeu"
    GameHooks hooks;
    std::function<GameRef()> make;  // a new puzzle, built from the option values in force

    const std::string& checkMarkKey() const { return markKey.empty() ? key : markKey; }
};

// Every game, in the order of the home menus (games/catalogue.cpp).
const std::vector<const GameDecl*>& games();
// The declaration of a game key; null for a key that names no game.
const GameDecl* game(const std::string& key);

}  // namespace Jeux

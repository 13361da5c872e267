// A game as the shell and the game window know it: menus, title, help, its controls' set-up and maker, declared once.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ref.h"

namespace Jeux {

class Jeu;
using GameRef = plat::Ref<Jeu>;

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
    bool turnClock = false;      // the window opens the turn bar and its 60 ms timer
    // A field showing this text empties when the player comes to it, or types a printable key in it
    // while a game is current; an answer typed stays. Empty: no field invites.
    std::string fieldInvitation;
    std::function<GameRef()> make;  // a new puzzle, built from the option values in force

    const std::string& checkMarkKey() const { return markKey.empty() ? key : markKey; }
};

// Every game, in the order of the home menus (games/catalogue.cpp).
const std::vector<const GameDecl*>& games();
// The declaration of a game key; null for a key that names no game.
const GameDecl* game(const std::string& key);

}  // namespace Jeux

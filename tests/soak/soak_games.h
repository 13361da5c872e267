// The games the soak plays: game key, caption of its game-choice item, number of size and level items.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct SoakGame {
    std::string key;
    std::string caption;  // its item in the home window's game-choice menus
    int64_t sizes;        // items of its size menu (0: none)
    int64_t levels;       // items of its level menu (0: none)
};

// A game joins the soak with its row.
inline const std::vector<SoakGame>& soakGames() {
    static const std::vector<SoakGame> games = {
        {"JeuCompTre", "Compléter un treillis", 3, 0},
        {"JeuDecoP", "Décodage de produits", 3, 3},
        {"JeuDecoS", "Décodage de sommes", 3, 3},
        {"JeuMurP", "Murs multiplicatifs", 2, 0},
        {"JeuMurS", "Murs additifs", 3, 0},
        {"JeuMoy", "Moyennes arithmétiques", 2, 3},
        {"JeuGril", "Fenêtre sur grille", 0, 2},
        {"JeuHexa", "Hexagones", 3, 0},
        {"JeuRet", "Retournements", 3, 0},
        {"JeuPrCro", "Produits croisés", 2, 2},
        {"JeuPrCub", "Produits en cube", 3, 2},
        {"JeuPrLies", "Produits liés", 3, 2},
        {"JeuSmileys", "Les triplets de Smiley", 0, 2},
        {"JeuInterdit", "Le nombre interdit", 0, 3},
        {"JeuJuniper", "Le jeu de Juniper Green", 0, 0},
    };
    return games;
}

}  // namespace soak

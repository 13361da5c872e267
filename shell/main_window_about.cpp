// The texts of the home window's two about boxes, "Crédits" and "Programmation".
#include <string>

#include "platform/screens.h"
#include "shell/app.h"
#include "shell/main_window.h"

namespace MainWindow {

namespace {
// Added to the credit lines of games adapted from an earlier program.
const std::string kEarlier = ", d'après une version antérieure du logiciel de l'équipe";
}

// Every line ends with a newline, the last included. The empty entry leaves a blank line under the
// heading.
std::string creditsText() {
    const std::string lines[] = {
        "Ludorix comprend les jeux suivants, d'origine souvent inconnue:",
        "",
        "Hexagones, Version 2, 2005" + kEarlier,
        "Décodage de produits, Version 2, 2005",
        "Décodage de sommes, Version 2, 2005",
        "Murs additifs, Version 2, 2005",
        "Murs multiplicatifs, Version 2, 2005",
        "Produits croisés, Version 2, 2005" + kEarlier,
        "Produits en cube, Version 1, 2006",
        "Compléter un treillis, Version 2, 2006" + kEarlier,
        "Le nombre interdit, Version 2, 2006" + kEarlier,
        "Le jeu de Juniper Green, Version 1, 2006",
        "Retournements, Version 1, 2007",
        "Les triplets de Smiley, Version 1, 2008, d'après le Jeu de 'l'éditeur du jeu de cartes' et 'son coéditeur'",
        "Moyennes, Version 1, 2009",
        "Produits liés, Version 1, 2012, d'après une note publiée dans le bulletin de l'équipe, n° 12, 2012",
        "Fenetre sur Gril, Version 2, 2019, d'après un jeu analogue figurant dès 1990 sur des micro-ordinateurs de l'époque",
    };
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The date is read at each call, so the box shows the current day, not a build date.
// std::to_string adds no leading zeros, so day and month may have one digit. The version text is
// the short version appVersion gives.
std::string progText() {
    const plat::Date d = plat::now();
    return "Conception : l'équipe pédagogique et l'équipe Ludorix\n"
           "Programmation: l'équipe Ludorix, 2005 -- 2019\n"
           "Version " + App().Version.shortVersion + ", " + std::to_string(d.day) + "-" + std::to_string(d.month) +
           "-" + std::to_string(d.year);
}

}  // namespace MainWindow

// The home window: its menubar, look, drawing, about boxes and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <QCoreApplication>
#include <QWidget>

#include "platform/message_box.h"
#include "platform/recording_graphics.h"
#include "play/game_decl.h"
#include "play/work_window.h"
#include "shell/main_window.h"
#include "tests/platform/two_monitors.h"
#include "tests/shell/shell_fixture.h"

using shelltest::captions;

namespace {

// Splits the text on newlines. std::getline drops a final empty piece, so a text ending in a
// newline yields no empty last line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// Uses the shared shell set-up with nothing added.
class HomeWindow : public shelltest::ShellTest {};

}  // namespace

TEST_F(HomeWindow, OpensWithTitleSizeBackdropAndTheFiveMenus) {
    auto w = MainWindow::MainWindow();
    // MainWindow() returns the same window while it is open.
    EXPECT_EQ(MainWindow::MainWindow(), w);
    EXPECT_EQ(w->title(), "Ludorix2019");
    EXPECT_EQ(w->width(), 604);
    EXPECT_EQ(w->height(), 387);
    EXPECT_FALSE(w->backdrop().isNull());
    auto bar = MainMenu::MainMenu();
    EXPECT_EQ(w->menuBar(), bar);
    EXPECT_EQ(captions(*bar), (std::vector<std::string>{"Fichier", "Jeux Logiques", "Jeux Arithmétiques",
                                                        "Jeux à deux joueurs", "A propos"}));
    EXPECT_EQ(captions(*bar->item(0)), (std::vector<std::string>{"Fermer"}));
    // The fifteen games in their menus' order; a game added to the list may stand anywhere among them.
    const std::vector<std::string> fifteen[] = {
        {"Hexagones", "Retournements"},
        {"Décodage de produits", "Décodage de sommes", "Produits croisés", "Produits en cube", "Produits liés",
         "Compléter un treillis", "Murs additifs", "Murs multiplicatifs", "Moyennes arithmétiques",
         "Fenêtre sur grille"},
        {"Le nombre interdit", "Le jeu de Juniper Green", "Les triplets de Smiley"},
    };
    // Paired by index with menus 1 to 3 of the bar: the home menu each game declares, and the item
    // array that mirrors that menu.
    const Jeux::HomeMenu menus[] = {Jeux::HomeMenu::Logi, Jeux::HomeMenu::Arithm, Jeux::HomeMenu::Duo};
    const plat::Array<plat::Ref<plat::MenuItem>>* arrays[] = {&Menus::Logi, &Menus::Arithm, &Menus::Duo};
    for (int64_t m = 0; m < 3; ++m) {
        SCOPED_TRACE(bar->item(m + 1)->caption());
        const plat::MenuItem& menu = *bar->item(m + 1);
        // Every declared game of that menu has its item there, in the order of the list.
        std::vector<std::string> declared;
        for (const Jeux::GameDecl* d : Jeux::games())
            if (d->menu == menus[m]) declared.push_back(d->caption);
        // The menu must hold exactly the declared games of that menu, in declaration order.
        EXPECT_EQ(captions(menu), declared);
        std::vector<std::string> known;
        for (const std::string& c : captions(menu))
            if (std::find(fifteen[m].begin(), fifteen[m].end(), c) != fifteen[m].end()) known.push_back(c);
        EXPECT_EQ(known, fifteen[m]);
        // The menu's item array holds exactly its items.
        ASSERT_EQ(arrays[m]->ubound() + 1, menu.count());
        for (int64_t i = 0; i < menu.count(); ++i) EXPECT_EQ((*arrays[m])(i), menu.item(i)) << i;
    }
    // After prepareMenus, every menu is visible and every item enabled.
    w->prepareMenus();
    for (int64_t m = 0; m < bar->count(); ++m) {
        EXPECT_TRUE(bar->item(m)->visible());
        for (int64_t i = 0; i < bar->item(m)->count(); ++i)
            EXPECT_TRUE(bar->item(m)->item(i)->enabled()) << bar->item(m)->item(i)->caption();
    }
}

TEST_F(HomeWindow, StandsOnTheChosenScreen) {
    for (const auto& desk : twomonitors::desks()) {
        plat::FakeScreens two(desk.screens);
        for (const std::string answer : {"1", "0"}) {
            SCOPED_TRACE(desk.name + ", answer " + answer);
            plat::Window::closeAll();
            resetAppForTests();
            plat::BoxScript boxes;
            boxes.answer(answer);
            App().Event_Open();
            // Answer "1" puts the application on screen 1; any other answer puts it on screen 0.
            const plat::Screen s = plat::screen(answer == "1" ? 1 : 0);
            auto w = MainWindow::MainWindow();
            QCoreApplication::processEvents();
            // The frame, border included, must lie within the chosen screen; only the window's
            // left edge is required to match exactly.
            const QRect frame = w->topWidget()->frameGeometry();
            EXPECT_EQ(w->left(), s.left);
            EXPECT_GE(frame.top(), s.top);
            EXPECT_LE(frame.right(), s.left + s.width - 1);
            EXPECT_LE(frame.bottom(), s.top + s.height - 1);
        }
    }
    // Returns to the default screen so later tests do not inherit the last choice.
    plat::useScreen(-1);
}

TEST_F(HomeWindow, DrawsHeadingAndYearInGreenArial) {
    auto w = MainWindow::MainWindow();
    plat::RecordingGraphics g(604, 387);
    // Painting sets the colour, font and size once each, makes no bold call, and then writes two
    // texts at fixed places.
    w->Event_Paint(g);
    using Op = plat::RecordingGraphics::Op;
    ASSERT_EQ(g.callsOf(Op::PenColor).size(), 1u);
    EXPECT_EQ(g.callsOf(Op::PenColor)[0].color, 0x00D000u);
    ASSERT_EQ(g.callsOf(Op::Font).size(), 1u);
    EXPECT_EQ(g.callsOf(Op::Font)[0].text, "Arial");
    ASSERT_EQ(g.callsOf(Op::TextSize).size(), 1u);
    EXPECT_EQ(g.callsOf(Op::TextSize)[0].numbers[0], 50);
    EXPECT_TRUE(g.callsOf(Op::Bold).empty());
    const auto texts = g.callsOf(Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Jeux Mathématiques");
    EXPECT_DOUBLE_EQ(texts[0].numbers[0], 75.5);
    EXPECT_DOUBLE_EQ(texts[0].numbers[1], 96.75);
    EXPECT_EQ(texts[1].text, "2019");
    EXPECT_NEAR(texts[1].numbers[0], 251.6667, 1e-4);
    EXPECT_DOUBLE_EQ(texts[1].numbers[1], 357);
}

TEST_F(HomeWindow, BackdropIsFetchedOnceForEveryHomeWindow) {
    // cacheKey identifies the image data, so an equal key after closing and reopening shows that
    // the backdrop was loaded once and shared.
    const qint64 first = MainWindow::MainWindow()->backdrop().image().cacheKey();
    plat::Window::closeAll();
    auto again = MainWindow::MainWindow();
    EXPECT_EQ(again->backdrop().image().cacheKey(), first);
    // A home window made again keeps one set of game-choice menus.
    EXPECT_EQ(MainMenu::MainMenu()->count(), 5);
}

TEST_F(HomeWindow, CreditsListTheGamesAndEndWithALineBreak) {
    auto w = MainWindow::MainWindow();
    plat::BoxScript boxes;
    // The credits item answers true and shows one plain box, not a dialog.
    EXPECT_TRUE(w->chooseMenuItem(MainMenu::MainMenu()->child("Credits")));
    ASSERT_EQ(boxes.count(), 1u);
    const std::string& text = boxes.boxes()[0].text;
    EXPECT_FALSE(boxes.boxes()[0].dialog);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto l = lines(text);
    // 17 lines: the heading, a blank line and one line for each of the fifteen games, in the order
    // of the list below rather than the menus' order.
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[0], "Ludorix comprend les jeux suivants, d'origine souvent inconnue:");
    EXPECT_EQ(l[1], "");
    const char* starts[] = {"Hexagones, Version 2, 2005, d'après une version antérieure du ",
                            "Décodage de produits, Version 2, 2005",
                            "Décodage de sommes, Version 2, 2005",
                            "Murs additifs, Version 2, 2005",
                            "Murs multiplicatifs, Version 2, 2005",
                            "Produits croisés, Version 2, 2005, d'après une version antérieure du ",
                            "Produits en cube, Version 1, 2006",
                            "Compléter un treillis, Version 2, 2006, d'après une version antérieure du ",
                            "Le nombre interdit, Version 2, 2006, d'après une version antérieure du ",
                            "Le jeu de Juniper Green, Version 1, 2006",
                            "Retournements, Version 1, 2007",
                            "Les triplets de Smiley, Version 1, 2008, d'après le Jeu de '",
                            "Moyennes, Version 1, 2009",
                            "Produits liés, Version 1, 2012, d'après une note publiée dans ",
                            "Fenetre sur Gril, Version 2, 2019, d'après un jeu analogue figurant dès 1990 sur des "
                            "micro-ordinateurs "};
    // rfind at position 0 checks only that the line starts with the expected text.
    for (size_t i = 0; i < std::size(starts); ++i) EXPECT_EQ(l[i + 2].rfind(starts[i], 0), 0u) << l[i + 2];
    EXPECT_EQ(l[3], starts[1]);  // no remark
}

TEST_F(HomeWindow, ProgrammingBoxDatesTodayWithoutLeadingZeros) {
    struct Case {
        plat::Date date;
        const char* line;
    };
    const Case cases[] = {
        {{2019, 3, 5, 9, 0, 0}, "Version 5.1, 5-3-2019"},
        {{2005, 12, 25, 23, 59, 0}, "Version 5.1, 25-12-2005"},
        {{2030, 1, 10, 0, 0, 0}, "Version 5.1, 10-1-2030"},
    };
    auto w = MainWindow::MainWindow();
    for (const auto& c : cases) {
        plat::FakeDate today(c.date);
        plat::BoxScript boxes;
        // The Prog item shows one box with no trailing newline. Its third line holds the short
        // version and the faked day, month and year, unpadded, so a single-digit day or month
        // prints as one digit.
        EXPECT_TRUE(w->chooseMenuItem(MainMenu::MainMenu()->child("Prog")));
        ASSERT_EQ(boxes.count(), 1u);
        const std::string& text = boxes.boxes()[0].text;
        EXPECT_NE(text.back(), '\n');
        const auto l = lines(text);
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[0].rfind("Conception : ", 0), 0u);
        EXPECT_NE(l[0].find(" et "), std::string::npos);
        EXPECT_EQ(l[1].rfind("Programmation: ", 0), 0u);
        // The programming line ends with a fixed span of years that does not follow the faked
        // date.
        EXPECT_EQ(l[1].substr(l[1].size() - 14), ", 2005 -- 2019");
        EXPECT_EQ(l[2], c.line);
    }
    // The title keeps the year read at start-up.
    EXPECT_EQ(w->title(), "Ludorix2019");
}

TEST_F(HomeWindow, ClosingTakesTheGameWindowAlongAndEndsTheProgram) {
    auto w = MainWindow::MainWindow();
    // Closing the home window with nothing else open requests quit with status 0 and leaves no
    // window open.
    w->close();
    EXPECT_TRUE(plat::Application::quitRequested());
    EXPECT_EQ(plat::Application::quitStatus(), 0);
    EXPECT_TRUE(plat::Window::openWindows().empty());

    // The quit request is cleared so that the second half checks it anew.
    plat::Application::resetQuitRequest();
    w = MainWindow::MainWindow();
    // Menus::Logi(0) is the first logic game item, and choosing it opens a game window.
    w->chooseMenuItem(Menus::Logi(0));
    auto game = App().wnd;
    ASSERT_TRUE(game && game->isOpen());
    w->close();
    // Closing the home window takes the game window with it before quitting.
    EXPECT_TRUE(game->isClosed());
    EXPECT_TRUE(plat::Application::quitRequested());
    EXPECT_TRUE(plat::Window::openWindows().empty());
    // Asking the closed game window to close again does nothing.
    EXPECT_NO_THROW(game->close());
}

TEST_F(HomeWindow, FermerQuits) {
    MainWindow::MainWindow();
    // The Fermer item handles its action, answering true, and requests quit with status 0.
    EXPECT_TRUE(Menus::CloseFile->Event_Action());
    EXPECT_TRUE(plat::Application::quitRequested());
    EXPECT_EQ(plat::Application::quitStatus(), 0);
}

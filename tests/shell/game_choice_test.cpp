// Choosing a game in the home menubar: the game window, its size and level menus, editable fields,
// one game window at a time, and the home menubar after a game window has closed.
#include <gtest/gtest.h>

#include <QSize>
#include <QWidget>

#include "play/work_window.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

using shelltest::captions;
using Strings = std::vector<std::string>;

namespace {

class GameChoice : public shelltest::ShellTest {
protected:
    // Each test starts with the home window open, its menubar holding the game menus.
    void SetUp() override {
        ShellTest::SetUp();
        home = MainWindow::MainWindow();
    }
    // Chooses the item of that caption in the home menubar, as the player would.
    void choose(const std::string& caption) {
        // Only menus 1 to 3 are searched, the ones holding the games, and choosing a game item
        // answers false. A caption found nowhere fails the test.
        auto bar = MainMenu::MainMenu();
        for (int64_t m = 1; m <= 3; ++m)
            for (int64_t i = 0; i < bar->item(m)->count(); ++i)
                if (bar->item(m)->item(i)->caption() == caption) {
                    EXPECT_FALSE(home->chooseMenuItem(bar->item(m)->item(i)));
                    return;
                }
        FAIL() << "no game item " << caption;
    }
    // Counts the open windows that are game windows, to check that only one stays open.
    static int64_t gameWindows() {
        int64_t n = 0;
        for (const auto& w : plat::Window::openWindows())
            if (plat::as<WorkWindow::WorkWindow>(w)) ++n;
        return n;
    }

    plat::Ref<class MainWindow::MainWindow> home;
};

}  // namespace

TEST_F(GameChoice, EachGameOpensAWindowWithItsSizeAndLevelMenusInFront) {
    struct Case {
        const char* caption;
        const char* key;
        Strings menus;  // the game menubar, left to right
        Strings first;  // the items of its first menu
        int64_t editable;
    };
    const Strings kFixed = {"Jeu", "Règles du Jeu"};
    // Puts the game's own menus in front of the two menus that every game window shares.
    auto with = [&](Strings front) {
        front.insert(front.end(), kFixed.begin(), kFixed.end());
        return front;
    };
    const std::vector<Case> cases = {
        {"Hexagones", "JeuHexa", with({"Taille"}), {"Grille 2-3-2", "Grille 2-3-4-3-2", "Grille 3-4-5-4-3"}, 0},
        {"Retournements", "JeuRet", with({"Forme"}), {"Triangle", "Quadrilatère", "Pentagone"}, 0},
        {"Décodage de produits", "JeuDecoP", with({"Taille", "Niveau"}), {"3x3", "4x4", "5x5"}, 4},
        {"Décodage de sommes", "JeuDecoS", with({"Taille", "Niveau"}), {"3x3", "4x4", "5x5"}, 5},
        {"Produits croisés", "JeuPrCro", with({"Taille", "Nombres"}), {"3x3", "3x4"}, 0},
        {"Produits en cube", "JeuPrCub", with({"Développement", "Nombres"}), {"Type 1", "Type 2", "Type 3"}, 0},
        {"Produits liés", "JeuPrLies", with({"Taille", "Nombres"}), {"3x3", "4x4", "5x5"}, 0},
        {"Compléter un treillis", "JeuCompTre", with({"Dimension du treillis"}), {"1", "2", "3"}, 0},
        {"Murs additifs", "JeuMurS", with({"Taille"}), {"3", "4", "5"}, 16},
        {"Murs multiplicatifs", "JeuMurP", with({"Taille"}), {"3", "4"}, 0},
        {"Moyennes arithmétiques", "JeuMoy", with({"Taille", "Type de nombres"}), {"1-3-1", "2-4-4-2"}, 0},
        {"Fenêtre sur grille", "JeuGril", with({"Niveau"}),
         {"Grille de largeur 20", "Grille de largeur aléatoire"}, 0},
        {"Le nombre interdit", "JeuInterdit", with({"Niveau"}), {"Facile", "Moyen", "Difficile"}, 0},
        {"Le jeu de Juniper Green", "JeuJuniper", kFixed, {"Nouveau", "Valider", "Recommencer", "Fermer"}, 0},
        {"Les triplets de Smiley", "JeuSmileys", with({"Niveau"}), {"Facile", "Difficile"}, 0},
    };
    // Size and level are set before any choice so the checks below can see that they carry over
    // unchanged.
    App().Taille = 5;
    App().niveau = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        choose(c.caption);
        app& a = App();
        EXPECT_EQ(a.NomJeu, c.key);
        // Each choice records the game's key and opens a window whose menubar is the shared
        // WorkBar.
        ASSERT_TRUE(a.wnd && a.wnd->isOpen());
        EXPECT_EQ(a.wnd->menuBar(), WorkBar::WorkBar());
        EXPECT_EQ(gameWindows(), 1);
        auto bar = WorkBar::WorkBar();
        EXPECT_EQ(captions(*bar), c.menus);
        EXPECT_EQ(captions(*bar->item(0)), c.first);
        // No item of the first menu starts checked, whatever the preset size and level.
        for (int64_t i = 0; i < bar->item(0)->count(); ++i) EXPECT_FALSE(bar->item(0)->item(i)->checked());
        // The first fields of the window accept typing: four for products decoding, five for sums
        // and sixteen for additive walls; the other games are not checked here.
        for (int64_t i = 0; i < c.editable; ++i) EXPECT_FALSE(a.wnd->EditF(i)->readOnly()) << i;
        // No game yet, and the options carry over.
        EXPECT_TRUE(a.currentjeu.isNil());
        EXPECT_EQ(a.Taille, 5);
        EXPECT_EQ(a.niveau, 4);
    }
}

TEST_F(GameChoice, AGameChosenWhileAnotherIsOpenLeavesOneGameWindow) {
    choose("Hexagones");
    auto first = App().wnd;
    choose("Moyennes arithmétiques");
    // Choosing another game closes the first window. The size menu now holds the second game's
    // items, while the home menubar keeps its five menus.
    EXPECT_TRUE(first->isClosed());
    EXPECT_EQ(gameWindows(), 1);
    EXPECT_TRUE(App().wnd->isOpen());
    EXPECT_EQ(captions(*WorkBar::WorkBar()), (Strings{"Taille", "Type de nombres", "Jeu", "Règles du Jeu"}));
    EXPECT_EQ(captions(*Menus::TailleMenu), (Strings{"1-3-1", "2-4-4-2"}));
    EXPECT_EQ(captions(*MainMenu::MainMenu()), (Strings{"Fichier", "Jeux Logiques", "Jeux Arithmétiques",
                                                        "Jeux à deux joueurs", "A propos"}));
    EXPECT_TRUE(home->isOpen());
}

TEST_F(GameChoice, HomeMenubarIsWholeOnceAfterAGameWindowCloses) {
    choose("Produits croisés");
    // Closing the game window restores the home menubar and cuts the game menubar down to its two
    // shared menus, clearing the size and level menus.
    App().wnd->close();
    auto bar = MainMenu::MainMenu();
    EXPECT_EQ(captions(*bar), (Strings{"Fichier", "Jeux Logiques", "Jeux Arithmétiques", "Jeux à deux joueurs",
                                       "A propos"}));
    EXPECT_EQ(captions(*WorkBar::WorkBar()), (Strings{"Jeu", "Règles du Jeu"}));
    EXPECT_TRUE(Menus::TailleMenu.isNil());
    EXPECT_TRUE(Menus::NivMenu.isNil());
    // The rebuilt items work again.
    choose("Le nombre interdit");
    EXPECT_EQ(App().NomJeu, "JeuInterdit");
    EXPECT_EQ(gameWindows(), 1);
    EXPECT_EQ(captions(*WorkBar::WorkBar()), (Strings{"Niveau", "Jeu", "Règles du Jeu"}));
    // bar was fetched before the second choice and still counts five menus, so the rebuilt menus
    // were not added twice.
    EXPECT_EQ(bar->count(), 5);
}

TEST_F(GameChoice, TheGameWindowAndItsMenubarFillTheFreeAreaOfTheScreen) {
    // A panel takes 27 pixels off the top of the screen.
    plat::FakeScreens panel({{0, 0, 1440, 900, {0, 27, 1440, 873}}});
    resetAppForTests();
    App().Event_Open();
    int64_t width = 0, height = 0;
    for (const char* game : {"Les triplets de Smiley", "Hexagones"}) {
        SCOPED_TRACE(game);
        choose(game);
        auto w = App().wnd;
        ASSERT_FALSE(w.isNil());
        // Lets Qt apply the window geometry before its frame is read.
        QCoreApplication::processEvents();
        // The frame fills the free area, while the window's own height, which is the working
        // height, leaves out the menubar.
        EXPECT_EQ(w->topWidget()->frameGeometry().size(), QSize(1440, 873));
        EXPECT_EQ(w->width(), App().wwidth);
        EXPECT_EQ(w->height(), App().hheight);
        EXPECT_LT(App().hheight, 873);  // the menubar is not play area
        // The first game window fixed the working size; the next one finds it as it was.
        if (width == 0) {
            width = App().wwidth;
            height = App().hheight;
        }
        EXPECT_EQ(App().wwidth, width);
        EXPECT_EQ(App().hheight, height);
    }
    // The smiley game's turn bar, 100 pixels above the bottom of the play area, is on the screen.
    choose("Les triplets de Smiley");
    auto bar = App().wnd->ProgressBar1();
    EXPECT_TRUE(bar->visible());
    // The turn bar stands 100 above the bottom of the play area and ends inside the window.
    EXPECT_EQ(bar->top(), App().hheight - 100);
    EXPECT_LE(bar->top() + bar->height(), App().wnd->height());
}

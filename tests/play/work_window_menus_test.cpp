// The game window's opening, titles, commands shown, menu commands, help documents and closing sequence.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <QWidget>
#include <algorithm>

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "play/game_decl.h"
#include "play/hw2.h"
#include "shell/main_window.h"
#include "shell/menubars.h"
#include "tests/platform/qt_menu_bar.h"
#include "tests/play/work_window_fixture.h"
#include "tests/shell/shell_fixture.h"

using namespace playtest;

// Of external linkage, so that every build names it in full.
namespace menuerrors {
// Valider calls Reset through an empty reference, so choosing Valider fails inside the game
// itself. The error-report case below expects this method to be the first function named in the
// log.
struct NilInValider : Jeux::Jeu {
    void Valider() override {
        plat::Ref<Jeux::Jeu> none;
        none->Reset();
    }
};
}  // namespace menuerrors

namespace {

// Gives the menu tests their own suite name while they share the game window set-up, clean-up and
// open() of GameWindowTest.
class MenusTest : public GameWindowTest {};

// One row per game key: the exact window title, the help document's file name, and whether Valider
// and Recommencer are shown (fullMenu).
struct KeyCase {
    const char* key;
    const char* title;
    const char* help;
    bool fullMenu;
};

// Fifteen keys. Four of them (JeuInterdit, JeuJuniper, JeuRet, JeuSmileys) hide Valider and
// Recommencer. Titles are compared whole, so the double space in the lattice title must stay as it
// is.
const KeyCase kKeys[] = {
    {"JeuHexa", "Hexagones", "AideHexas.rtf", true},
    {"JeuDecoP", "Décodage de produits", "AideDecoP.rtf", true},
    {"JeuDecoS", "Décodage de sommes", "AideDecoS.rtf", true},
    {"JeuPrCro", "Produits croisés", "AidePrCro.rtf", true},
    {"JeuPrCub", "Produits en cube", "AidePrCub.rtf", true},
    {"JeuPrLies", "Produits liés", "AidePrLies.rtf", true},
    {"JeuCompTre", "Compléter un  treillis", "AideCompTre.rtf", true},
    {"JeuMurS", "Murs additifs", "AideMurS.rtf", true},
    {"JeuMurP", "Murs multiplicatifs", "AideMurP.rtf", true},
    {"JeuInterdit", "Le nombre interdit", "AideJeuInterdit.rtf", false},
    {"JeuJuniper", "Le jeu de Juniper Green", "AideJeuJuniper.rtf", false},
    {"JeuRet", "Retournements", "AideJeuRet.rtf", false},
    {"JeuSmileys", "Les triplets de Smileys", "AideJeuSmileys.rtf", false},
    {"JeuMoy", "Moyennes arithmétiques", "AideJeuMoy.rtf", true},
    {"JeuGril", "Fenêtre sur Grille", "AideFensurGril.rtf", true},
};

// Finds a command by its name in the game window's menubar, so tests choose commands as the menus
// hold them rather than calling handlers directly.
plat::Ref<plat::MenuItem> item(const std::string& name) { return WorkBar::WorkBar()->child(name); }

// The exact text of the box shown when the help document could not be opened, with the document's
// path on its last line. Tests compare the whole text.
std::string rulesNotOpened(const std::string& path) {
    return "Les règles du jeu n'ont pas pu être ouvertes.\n"
           "Aucune application de cet ordinateur n'a pu afficher le document :\n" + path;
}

// Keeps every open window that casts to HW2::HW2, so a test can count the figures windows the grid
// game has opened.
std::vector<plat::Ref<plat::Window>> openFigures() {
    std::vector<plat::Ref<plat::Window>> out;
    for (const auto& w : plat::Window::openWindows())
        if (!plat::as<HW2::HW2>(w).isNil()) out.push_back(w);
    return out;
}

}  // namespace

// For each key this opens the window and checks its title and which commands show. It then chooses
// Afficher and checks that the recorded help path is that key's resource file.
TEST_F(MenusTest, EachGameKeyGivesItsTitleCommandsAndHelpDocument) {
    // Records each document the window asks to open. opened() gives the paths in the order they
    // were asked for.
    plat::DocumentRecorder docs;
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.key);
        // The key must be in the game table; otherwise every later check in the round would test
        // an unknown game.
        ASSERT_NE(Jeux::game(c.key), nullptr) << "not in the list of the games";
        auto w = open(c.key);
        EXPECT_EQ(w->title(), c.title);
        // Visibility is read only after prepareMenus, which the test expects to set it from the
        // current key.
        w->prepareMenus();
        EXPECT_EQ(item("JeuValider")->visible(), c.fullMenu);
        EXPECT_EQ(item("JeuRecommencer")->visible(), c.fullMenu);
        EXPECT_TRUE(item("JeuNouveau")->visible());
        EXPECT_TRUE(item("CloseGame")->visible());
        EXPECT_TRUE(item("HelpMenu")->visible());
        EXPECT_TRUE(item("HelpMenu")->enabled());

        EXPECT_TRUE(w->chooseMenuItem(item("Afficher")));  // before any puzzle
        ASSERT_FALSE(docs.opened().empty());
        EXPECT_EQ(docs.opened().back(), plat::resourceFile(c.help));
        // Guards against both paths being empty, which would let the equality above pass without
        // proving anything.
        EXPECT_NE(docs.opened().back(), "");
        // Only the grid game opens its figures window with the rules. Each earlier round's close
        // leaves hw1 nil again, so other keys see it unset.
        EXPECT_EQ(App().hw1.isNil(), std::string(c.key) != "JeuGril");
        // Each round closes its window before the next key opens a fresh one.
        w->close();
    }
}

// With every open attempt failing, the test checks three things. Afficher still returns. The
// failure is told in a box posted for later. The window keeps carrying out commands.
TEST_F(MenusTest, RulesThatCannotBeOpenedAreToldAndTheProgramGoesOn) {
    for (const char* key : {"JeuHexa", "JeuGril"}) {
        SCOPED_TRACE(key);
        plat::BoxScript boxes;
        plat::DocumentRecorder docs;
        // Makes each open attempt fail, as if no application could show the document.
        docs.failOpening();
        auto w = open(key);
        // Taken before the command so the failure can be shown to be told by a box, not counted as
        // an unhandled error.
        const int errors = plat::unhandledCount();
        EXPECT_TRUE(w->chooseMenuItem(item("Afficher")));
        ASSERT_EQ(docs.opened().size(), 1u);
        const std::string path = docs.opened()[0];
        EXPECT_TRUE(path.starts_with(plat::resourcesFolder())) << path;
        // The grid game's figures open at once, beside the rules; the box follows the answer.
        EXPECT_EQ(App().hw1.isNil(), std::string(key) != "JeuGril");
        // No box yet: the failure is told from a posted event, so the menu command returns first
        // and the box only appears once events are processed.
        EXPECT_EQ(boxes.count(), 0u);
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, rulesNotOpened(path));
        // The box is expected as a plain message box, not as a dialog.
        EXPECT_FALSE(boxes.boxes()[0].dialog);
        EXPECT_EQ(plat::unhandledCount(), errors);
        EXPECT_TRUE(w->isOpen());
        // After the failure the window must still route commands: Valider reaches the current game
        // exactly once.
        auto g = standIn();
        EXPECT_TRUE(w->chooseMenuItem(item("JeuValider")));
        EXPECT_EQ(std::count(g->calls.begin(), g->calls.end(), "Valider"), 1);
        w->close();
    }
}

namespace {

// Stands in for the desktop's opener: searches until the test says it has found nothing, then
// fails. Nothing in it depends on time.
struct GatedOpener {
    // Holds the script and its flag file. Both go when the GatedOpener is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<plat::DocumentOpener> use;
    // Writes a shell script that polls every 0.02 s for the "found nothing" file and then exits
    // with status 3. The script is made executable and given to a DocumentOpener kept in use.
    GatedOpener() {
        QFile f(dir.filePath("opener"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\nwhile [ ! -e '" + dir.filePath("found nothing").toStdString() +
                 "' ]; do sleep 0.02; done\nexit 3\n").c_str());
        f.close();
        // Without the owner's execute bit the script could not be started as the opener.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        use = std::make_unique<plat::DocumentOpener>(dir.filePath("opener").toStdString());
    }
    // Creating the flag file ends the script's loop, so it exits with status 3, a failure the
    // window must tell.
    void foundNothing() {
        QFile f(dir.filePath("found nothing"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Waits up to 30 s for no opener to be running. It returns false if that time runs out.
    static bool answered() { return QTest::qWaitFor([] { return plat::openersRunning() == 0; }, 30000); }
};

}  // namespace

TEST_F(MenusTest, TheWindowGoesOnWhileTheOpenerSearchesAndALateFailureIsTold) {
    for (const char* key : {"JeuHexa", "JeuGril"}) {
        SCOPED_TRACE(key);
        plat::BoxScript boxes;
        GatedOpener opener;
        auto w = open(key);
        auto g = standIn();
        w->prepareMenus();
        // Goes through the Qt menubar actions, the path a player's click takes, rather than
        // chooseMenuItem.
        plattest::qtAction(*w, "Règles du Jeu", "Afficher")->trigger();
        EXPECT_EQ(App().hw1.isNil(), std::string(key) != "JeuGril");
        // Exactly one opener is still running, because the script blocks until the flag file
        // exists.
        EXPECT_EQ(plat::openersRunning(), 1);
        // A command chosen while the opener searches is carried out at once.
        plattest::qtAction(*w, "Jeu", "Valider")->trigger();
        EXPECT_EQ(std::count(g->calls.begin(), g->calls.end(), "Valider"), 1);
        QCoreApplication::processEvents();
        // Processing events alone must not end the opener. Only foundNothing lets it exit.
        EXPECT_EQ(plat::openersRunning(), 1) << "the opener ended before it was let";
        EXPECT_EQ(boxes.count(), 0u);

        opener.foundNothing();
        // After the script is let go, the box may take a while. The wait is bounded at 30 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count() > 0; }, 30000)) << "the failure was not told";
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.count(), 1u);
        // The expected path comes from the game table's help field for the key, not from the
        // recorder.
        EXPECT_EQ(boxes.boxes()[0].text, rulesNotOpened(plat::resourceFile(Jeux::game(key)->help)));
        EXPECT_TRUE(w->isOpen());
        w->close();
    }
}

// The first block closes only the game window, and the failure must still be told. The second
// block closes every window, and the failure must be dropped. Both blocks share one BoxScript, so
// its count accumulates.
TEST_F(MenusTest, AFailureAfterTheGameWindowClosedIsToldOverTheHomeWindowAndNotOnceTheProgramEnds) {
    plat::BoxScript boxes;
    {
        GatedOpener opener;
        auto w = open("JeuHexa");
        w->chooseMenuItem(item("Afficher"));
        w->chooseMenuItem(item("CloseGame"));  // brings the home window back
        ASSERT_TRUE(w->isClosed());
        // Taken after the window has closed, so a failure reaching the dead window as an error
        // would show here.
        const int errors = plat::unhandledCount();
        opener.foundNothing();
        ASSERT_TRUE(GatedOpener::answered());
        QCoreApplication::processEvents();
        // Exactly one box, even though the game window that chose Afficher is already closed.
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, rulesNotOpened(plat::resourceFile("AideHexas.rtf")));
        EXPECT_EQ(plat::unhandledCount(), errors);
    }
    {
        GatedOpener opener;
        auto w = open("JeuHexa");
        w->chooseMenuItem(item("Afficher"));
        closeEverything();  // the home window goes too: the program is ending
        const int errors = plat::unhandledCount();
        opener.foundNothing();
        ASSERT_TRUE(GatedOpener::answered());
        QCoreApplication::processEvents();
        // Still one: the box from the first block. With no window left, the second failure adds
        // none.
        EXPECT_EQ(boxes.count(), 1u);
        EXPECT_EQ(plat::unhandledCount(), errors);
    }
    // The home window built shared menus while these tests ran; clearing them keeps later tests
    // from inheriting them.
    shelltest::clearSharedMenus();
}

TEST_F(MenusTest, OpeningMaximisesToTheWorkingSizeWithoutAGame) {
    auto w = open("JeuMurS");
    EXPECT_EQ(w->width(), kWorkWidth);
    EXPECT_EQ(w->height(), kWorkHeight);
    EXPECT_TRUE(App().currentjeu.isNil());
    // An empty window shows the play area's green background.
    EXPECT_EQ(w->backgroundColor(), WorkWindow::PlayAreaGreen);
}

TEST_F(MenusTest, ValiderAndRecommencerActOnTheCurrentGameOnly) {
    auto w = open("JeuMurS");
    // With no current game, both commands still report that they were handled and call nothing.
    EXPECT_TRUE(w->chooseMenuItem(item("JeuValider")));  // no game: nothing
    EXPECT_TRUE(w->chooseMenuItem(item("JeuRecommencer")));
    auto g = standIn();
    // A visible, focused field must lose focus when Valider is chosen.
    w->EditF(1)->setVisible(true);
    w->EditF(1)->setFocus();
    w->chooseMenuItem(item("JeuValider"));
    EXPECT_FALSE(w->EditF(1)->hasFocus());
    w->chooseMenuItem(item("JeuRecommencer"));
    // Paint calls are dropped because repaints may arrive at any moment; only the order of
    // commands is compared.
    std::vector<std::string> seen;
    for (const auto& c : g->calls)
        if (c != "paint") seen.push_back(c);
    EXPECT_EQ(seen, (std::vector<std::string>{"Valider", "Reset"}));
}

TEST_F(MenusTest, NouveauReplacesTheCurrentGame) {
    plat::BoxScript boxes;
    auto w = open("JeuMurP");
    auto old = standIn();
    w->chooseMenuItem(item("JeuNouveau"));
    EXPECT_NE(App().currentjeu.get(), old.get());
    EXPECT_FALSE(App().currentjeu.isNil());
}

TEST_F(MenusTest, ClosingReleasesEverythingTheGameHeld) {
    // The home window is hidden first so that its return after the close can be seen. barCount is
    // taken before the four choice menus are added.
    auto home = MainWindow::MainWindow();
    home->hide();
    auto bar = MainMenu::MainMenu();
    const int64_t barCount = bar->count();
    // Four game-choice menus in front of "A propos", as the home window builds them.
    std::vector<plat::Ref<plat::MenuItem>> choice;
    // Inserted at positions 0 to 3, ahead of the items already in the bar.
    for (int i = 0; i < 4; ++i) {
        choice.push_back(Menus::fixedItem("Choice" + std::to_string(i), "Choix"));
        bar->insert(i, choice.back());
    }

    plat::DocumentRecorder docs;
    auto w = open("JeuGril");
    auto g = standIn();
    // Size and level menus are set so that the close must be shown to clear them.
    Menus::TailleMenu = plat::makeRef<plat::MenuItem>("Taille");
    Menus::NivMenu = plat::makeRef<plat::MenuItem>("Niveau");
    w->chooseMenuItem(item("Afficher"));
    auto figures = App().hw1;
    ASSERT_FALSE(figures.isNil());
    // Shown here so the close can be checked to hide it.
    w->PushButton1()->setVisible(true);

    const int errors = plat::unhandledCount();
    EXPECT_TRUE(w->chooseMenuItem(item("CloseGame")));
    EXPECT_EQ(plat::unhandledCount(), errors);
    EXPECT_TRUE(w->isClosed());
    EXPECT_FALSE(w->PushButton1()->visible());
    EXPECT_FALSE(w->PushButton2()->visible());
    EXPECT_FALSE(w->Timer1()->enabled());
    EXPECT_TRUE(App().currentjeu.isNil());
    EXPECT_EQ(g.use_count(), 1);
    EXPECT_TRUE(Menus::TailleMenu.isNil());
    EXPECT_TRUE(Menus::NivMenu.isNil());
    EXPECT_TRUE(figures->isClosed());
    EXPECT_TRUE(App().hw1.isNil());
    // Every choice menu added above must have been taken out of the bar.
    for (const auto& m : choice) EXPECT_EQ(m->parent(), nullptr);
    EXPECT_EQ(bar->item(bar->count() - 1)->name(), "AproposMenu");
    // The home window may rebuild its choice menus when it returns, but the bar may grow by no
    // more than the four that were removed.
    EXPECT_LE(bar->count(), barCount + 4);
    EXPECT_TRUE(home->visible());
    // The closed window stays in App().wnd together with the game key.
    EXPECT_EQ(App().wnd.get(), w.get());  // kept until the next game choice
    EXPECT_EQ(App().NomJeu, "JeuGril");
}

TEST_F(MenusTest, ClosingWithNothingToReleaseStillBringsTheHomeWindowBack) {
    auto w = open("JeuSmileys");
    const int errors = plat::unhandledCount();
    // Closing through the top widget takes the same sequence as the close box.
    w->topWidget()->close();  // the close box
    EXPECT_EQ(plat::unhandledCount(), errors);
    EXPECT_TRUE(w->isClosed());
    EXPECT_FALSE(w->Timer1()->enabled());
    auto home = MainWindow::MainWindow();
    EXPECT_TRUE(home->visible());
}

// Choosing Afficher twice opens two figures windows. Only the one hw1 points to at close is closed
// with the game.
TEST_F(MenusTest, SecondFiguresWindowIsClosedWithTheGameAndTheFirstStays) {
    plat::DocumentRecorder docs;
    auto w = open("JeuGril");
    w->chooseMenuItem(item("Afficher"));
    auto first = App().hw1;
    w->chooseMenuItem(item("Afficher"));
    auto second = App().hw1;
    // The second Afficher made a new figures window, not a reuse of the first.
    ASSERT_NE(first.get(), second.get());
    EXPECT_EQ(docs.opened().size(), 2u);
    EXPECT_EQ(openFigures().size(), 2u);
    w->close();
    EXPECT_FALSE(first->isClosed());
    EXPECT_TRUE(second->isClosed());
    EXPECT_TRUE(App().hw1.isNil());
}

TEST_F(MenusTest, ClosedSmileyWindowTicksNoMore) {
    auto w = open("JeuSmileys");
    auto g = standIn();
    w->close();
    App().currentjeu = g;  // even a game made current again is not reached
    // The bar is set and events processed, so any timer tick still pending would run now. Passer
    // must not be reached.
    w->ProgressBar1()->setValue(999);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->Timer1()->enabled());
    EXPECT_EQ(std::count(g->calls.begin(), g->calls.end(), "passer"), 0);
}

TEST_F(MenusTest, HomeWindowClosingTakesTheGameWindowWithItAndIsNotShownAgain) {
    // A home window that closes the game window from its own close event, so closing home closes
    // both.
    struct ClosingHome : MainWindow::MainWindow {
        void Event_Close() override {
            if (!App().wnd.isNil()) App().wnd->close();
        }
    };
    auto home = plat::Window::create<ClosingHome>();
    auto w = open("JeuMurS");
    standIn();
    home->close();
    EXPECT_TRUE(w->isClosed());
    EXPECT_TRUE(App().currentjeu.isNil());
    // Nothing is left: the home window is not brought back when it is the one closing.
    EXPECT_TRUE(plat::Window::openWindows().empty());
}

// The player's command goes through the Qt menubar and the event guard; the report names the
// function that failed, then its caller, in every build type.
TEST_F(MenusTest, AnErrorInAMenuCommandIsReportedFromTheFunctionThatFailed) {
    struct Case {
        const char* menu;
        const char* command;
        std::function<void()> arrange;
        const char* kind;
        std::string first, second;
    };
    const std::vector<Case> cases = {
        {"Jeu", "Valider", [] { App().currentjeu = plat::makeRef<menuerrors::NilInValider>(); },
         "NilObjectException", "menuerrors.NilInValider.Valider%()", "WorkWindow.WorkWindow._JeuValider_Action%()"},
        {"Règles du Jeu", "Afficher", [] { App().NomJeu = "JeuInconnu"; }, "Autre erreur",
         "WorkWindow.WorkWindow._Afficher_Action%()", "plat.Window.chooseMenuItem%(plat::Ref<plat::MenuItem> const&)"},
        // A size menu without its items: the closing sequence fails in a helper of internal
        // linkage, which the optimised build may name without its scope and signature.
        {"Jeu", "Fermer",
         [] {
             // A size menu holding a single item, the arrangement the closing sequence fails on.
             Menus::TailleMenu = plat::makeRef<plat::MenuItem>("Taille");
             Menus::TailleMenu->append(plat::makeRef<plat::MenuItem>("3x3"));
         },
         "NilObjectException", "destroy", "Menus.DestroyTaiItem%()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        plat::BoxScript boxes;
        auto w = open("JeuMurS");
        c.arrange();
        w->prepareMenus();
        QAction* action = plattest::qtAction(*w, c.menu, c.command);
        ASSERT_NE(action, nullptr);
        const int errors = plat::unhandledCount();
        action->trigger();
        // Each command yields exactly one unhandled error, and the box shows the full log.
        EXPECT_EQ(plat::unhandledCount(), errors + 1);
        ASSERT_EQ(boxes.count(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, App().Log);

        std::vector<std::string> lines;
        // Splits the log on '\n', keeping the piece after the last newline. "a\nb" gives
        // {"a","b"}, and a trailing newline gives an empty last element.
        for (size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
            to = App().Log.find('\n', from);
            lines.push_back(App().Log.substr(from, to - from));
        }
        // Lines up to index 7 and the last line are read, so at least nine are needed.
        ASSERT_GE(lines.size(), 9u) << App().Log;
        EXPECT_EQ(lines[2], c.kind);
        if (c.first.find('%') != std::string::npos) {
            EXPECT_EQ(lines[6], c.first) << App().Log;
        } else {
            const std::string name = lines[6].substr(0, lines[6].find('%'));
            EXPECT_TRUE(name == c.first || name.ends_with("." + c.first)) << App().Log;
        }
        EXPECT_EQ(lines[7], c.second) << App().Log;
        // The caller's name is second cut at '%', for example "Menus.DestroyTaiItem". It must end
        // the log after one space and be the recorded ErrorType.
        const std::string caller = c.second.substr(0, c.second.find('%'));
        EXPECT_EQ(lines.back(), " " + caller);
        EXPECT_EQ(App().ErrorType, caller);
        // Clears the arrangement before closing, so the close itself does not fail a second time.
        App().currentjeu = nullptr;
        Menus::TailleMenu = nullptr;
        w->close();
    }
    // "Fermer" made the home window, which built its game-choice menus.
    closeEverything();
    // The Fermer case brought the home window up. Its shared menus are cleared so later tests
    // start without them.
    shelltest::clearSharedMenus();
}

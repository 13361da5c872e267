// Shared set-up for games played in the real game window: a fresh application, a window, scripted boxes.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/menu_item.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/window.h"
#include "play/game_decl.h"
#include "play/jeu.h"
#include "play/jeux_state.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menubars.h"
#include "shell/menus.h"
#include "tests/shell/shell_fixture.h"

namespace gametest {

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        closeWindows();
        resetAppForTests();
        App().r = plat::makeRef<plat::Random>(1u);
        Jeux::finished = false;
        boxes = std::make_unique<plat::BoxScript>();
        Menus::CreateMainMenu();
    }
    void TearDown() override {
        closeWindows();
        boxes.reset();
        resetAppForTests();
    }

    // The player chooses the game in its home menu: a game window opens at the working size, with
    // the game's size and level menus, and without a game.
    void openWindow(const std::string& key, int64_t width, int64_t height) {
        App().wwidth = width;
        App().hheight = height;
        plat::Ref<plat::MenuItem> item = homeItem(key);
        ASSERT_FALSE(item.isNil()) << "no game-choice item for " << key;
        item->Event_Action();
        ASSERT_FALSE(App().wnd.isNil());
        ASSERT_TRUE(App().wnd->isOpen());
        // In front, as after the player's choice, so that the fields gain and lose the focus.
        QWidget* top = App().wnd->topWidget();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    }

    // Builds the game as the factory does: constructed with no current game, then made current.
    template <class G, class... Args>
    plat::Ref<G> start(Args&&... args) {
        App().currentjeu = nullptr;
        auto g = plat::makeRef<G>(std::forward<Args>(args)...);
        App().currentjeu = g;
        App().wnd->refresh();
        return g;
    }

    plat::Ref<plat::TextField> field(int64_t i) const { return App().wnd->EditF(i); }

    // The player types into field i, key by key, as on the keyboard.
    void type(int64_t i, const std::string& keys) {
        field(i)->setFocus();
        QTest::keyClicks(field(i)->widget(), QString::fromStdString(keys));
    }
    // The player erases the whole text of field i.
    void erase(int64_t i) {
        field(i)->setFocus();
        while (!field(i)->text().empty()) QTest::keyClick(field(i)->widget(), Qt::Key_Backspace);
    }
    // The player chooses a command of the game window's menubar ("JeuNouveau", "JeuValider", ...).
    void command(const std::string& itemName) {
        auto item = App().wnd->menuBar()->child(itemName);
        ASSERT_FALSE(item.isNil()) << itemName;
        App().wnd->chooseMenuItem(item);
    }

    // The texts of the boxes shown since the last call.
    std::vector<std::string> takeBoxes() {
        std::vector<std::string> out;
        for (size_t k = seen_; k < boxes->count(); ++k) out.push_back(boxes->boxes()[k].text);
        seen_ = boxes->count();
        return out;
    }

    // Which items of the size (or level) menu now in the game menubar carry the check mark.
    static std::vector<bool> marks(bool size) {
        std::vector<bool> out;
        const plat::Ref<plat::MenuItem>& menu = size ? Menus::TailleMenu : Menus::NivMenu;
        for (int64_t i = 0; !menu.isNil() && i < menu->count(); ++i) out.push_back(menu->item(i)->checked());
        return out;
    }

    std::unique_ptr<plat::BoxScript> boxes;

private:
    // The key's item in its home menu: the menu's items follow the games of that menu in the list.
    static plat::Ref<plat::MenuItem> homeItem(const std::string& key) {
        const Jeux::GameDecl* game = Jeux::game(key);
        if (!game) return nullptr;
        const plat::Array<plat::Ref<plat::MenuItem>>& items = game->menu == Jeux::HomeMenu::Logi    ? Menus::Logi
                                                              : game->menu == Jeux::HomeMenu::Arithm ? Menus::Arithm
                                                                                                     : Menus::Duo;
        int64_t position = 0;
        for (const Jeux::GameDecl* d : Jeux::games()) {
            if (d == game) return position <= items.ubound() ? items(position) : nullptr;
            position += d->menu == game->menu;
        }
        return nullptr;
    }

    // Closing the game window shows the home window again; both go, and the shared menubars
    // lose what the game choices added to them.
    static void closeWindows() {
        for (int pass = 0; pass < 2; ++pass) plat::Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shelltest::clearSharedMenus();
    }

    size_t seen_ = 0;
};

}  // namespace gametest

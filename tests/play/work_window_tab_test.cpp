// Tab and Shift+Tab in every game window: they go through the fields the player can type in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "play/game_decl.h"
#include "tests/games/game_window_fixture.h"

namespace {

using Jeux::GameDecl;
using Jeux::HomeMenu;

class TabTest : public gametest::GameWindowTest {
protected:
    // The player chooses the game in its home menu; the game window comes to the front.
    void choose(const GameDecl& d) {
        App().wwidth = 1000;
        App().hheight = 700;
        int64_t k = 0;
        for (const GameDecl* other : Jeux::games()) {
            if (other == &d) break;
            k += other->menu == d.menu;
        }
        auto& items = d.menu == HomeMenu::Logi ? Menus::Logi : d.menu == HomeMenu::Arithm ? Menus::Arithm : Menus::Duo;
        items(k)->Event_Action();
        ASSERT_FALSE(App().wnd.isNil());
        QWidget* top = App().wnd->topWidget();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    }

    // What holds the keyboard focus: the name of the control, else the kind of widget.
    static std::string focusName() {
        QWidget* now = QApplication::focusWidget();
        if (!now) return "nothing";
        auto& w = *App().wnd;
        for (int64_t i = 0; i <= 15; ++i)
            if (w.EditF(i)->widget() == now) return "EditF " + std::to_string(i);
        for (int64_t i = 0; i <= 2; ++i)
            if (w.RepBut(i)->widget() == now) return "RepBut " + std::to_string(i);
        if (w.PushButton1()->widget() == now) return "PushButton1";
        if (w.PushButton2()->widget() == now) return "PushButton2";
        if (w.ProgressBar1()->widget() == now) return "ProgressBar1";
        return now->metaObject()->className();
    }

    // The stops met pressing the key again and again from the window's surface, until one comes
    // round again; none when the key leaves the focus where it is.
    static std::vector<std::string> walk(Qt::Key key) {
        App().wnd->takeFocus();
        std::vector<std::string> stops;
        for (int n = 0; n < 40; ++n) {
            QWidget* at = QApplication::focusWidget();
            QTest::keyClick(at ? at : App().wnd->topWidget(), key);
            if (QApplication::focusWidget() == at) break;
            const std::string s = focusName();
            if (!stops.empty() && s == stops.front()) break;
            stops.push_back(s);
        }
        return stops;
    }

    static bool shown(const plat::Control& c) { return c.widget() && c.widget()->isVisible(); }

    // What Tab should reach: the answer buttons shown, then the fields shown that the player can
    // type in, in field order.
    static std::vector<std::string> reachable() {
        std::vector<std::string> out;
        auto& w = *App().wnd;
        for (int64_t i = 0; i <= 2; ++i)
            if (shown(*w.RepBut(i))) out.push_back("RepBut " + std::to_string(i));
        for (int64_t i = 0; i <= 15; ++i) {
            auto f = w.EditF(i);
            if (shown(*f) && f->enabled() && !f->readOnly()) out.push_back("EditF " + std::to_string(i));
        }
        return out;
    }

    static std::set<int64_t> readOnlyShown() {
        std::set<int64_t> out;
        for (int64_t i = 0; i <= 15; ++i)
            if (auto f = App().wnd->EditF(i); shown(*f) && f->readOnly()) out.insert(i);
        return out;
    }
};

}  // namespace

// Every game, every size, two puzzles each (the given bricks and values change with the puzzle):
// Tab goes through the fields the player can type in, in field order, and Shift+Tab back; fields
// showing given values and the turn bar are passed over, and a field given in one puzzle and
// blank in the next is reached again.
TEST_F(TabTest, TabGoesThroughTheFieldsThePlayerCanTypeIn) {
    for (const GameDecl* d : Jeux::games()) {
        SCOPED_TRACE(d->key);
        choose(*d);
        if (d->level.exists()) command("Niv0");
        const int64_t sizes = d->size.exists() ? static_cast<int64_t>(d->size.items.size()) : 1;
        std::set<int64_t> givenBefore;
        bool anyGiven = false, givenThenBlank = false;
        for (int64_t size = 0; size < sizes; ++size) {
            if (d->size.exists()) command("Tai" + std::to_string(size));
            for (int puzzle = 0; puzzle < 2; ++puzzle) {
                SCOPED_TRACE("size item " + std::to_string(size) + ", puzzle " + std::to_string(puzzle));
                command("JeuNouveau");
                const std::vector<std::string> stops = reachable();
                EXPECT_EQ(walk(Qt::Key_Tab), stops);
                EXPECT_EQ(walk(Qt::Key_Backtab), std::vector<std::string>(stops.rbegin(), stops.rend()));

                for (int64_t i : givenBefore)
                    givenThenBlank |= std::find(stops.begin(), stops.end(), "EditF " + std::to_string(i)) != stops.end();
                givenBefore = readOnlyShown();
                anyGiven |= !givenBefore.empty();
            }
        }
        if (anyGiven) {
            EXPECT_TRUE(givenThenBlank);
        }
    }
}

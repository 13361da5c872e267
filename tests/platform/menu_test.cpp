// Menubar models: tree edits, lookup at any depth, mirrors in every window, choosing and enabling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/guard.h"
#include "platform/menu_item.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/platform/qt_menu_bar.h"

using namespace plat;
using plattest::qtAction;

namespace {

// The name is what child() and bindMenuHandler look up, while the caption is the text the Qt
// menubar shows.
Ref<MenuItem> item(const std::string& name, const std::string& caption) {
    auto m = makeRef<MenuItem>(caption);
    m->setName(name);
    return m;
}

// menu "File" (open, recent > (one)), menu "Edit" (undo)
Ref<MenuItem> sampleBar() {
    // A root item with no caption stands for the menubar, and its children become the top menus.
    auto bar = makeRef<MenuItem>();
    auto file = item("File", "File");
    file->append(item("Open", "Open"));
    auto recent = item("Recent", "Recent");
    recent->append(item("One", "One"));
    file->append(recent);
    auto edit = item("Edit", "Edit");
    edit->append(item("Undo", "Undo"));
    bar->append(file);
    bar->append(edit);
    return bar;
}

// What a window's Qt menubar shows: "Menu[item,item]" per visible menu, hidden items left out.
std::string shown(const Window& w) {
    // This assumes each window's top widget is a QMainWindow. Every shown item is followed by a
    // comma and every menu ends with "]" even when empty, so File with Open and Recent reads
    // "File[Open,Recent,]".
    auto* mw = static_cast<QMainWindow*>(w.topWidget());
    std::string out;
    for (QAction* top : mw->menuBar()->actions()) {
        if (!top->isVisible()) continue;
        out += top->text().toStdString() + "[";
        for (QAction* a : top->menu()->actions())
            if (a->isVisible()) out += a->text().toStdString() + (a->isChecked() ? "*" : "") + ",";
        out += "]";
    }
    return out;
}

struct BarWindow : Window {
    // Passing one bar to several windows makes them share a single model, which the mirror test
    // relies on.
    explicit BarWindow(Ref<MenuItem> b) : bar(std::move(b)) {}
    Ref<MenuItem> bar;
    std::vector<std::string> log;
    void Layout() override { setMenuBar(bar); }
    void AddMenuHandlers() override {
        // Only "Open" is bound here, so Undo and the others have no handler unless a test binds
        // one.
        bindMenuHandler("Open", [this] { log.push_back("Open handler"); return true; });
    }
    // The log records each call so tests can count how many times enabling ran.
    void Event_EnableMenuItems() override { log.push_back("EnableMenuItems"); }
};

class MenuWindows : public ::testing::Test {
protected:
    void TearDown() override {
        // Closed windows are only deleted once their DeferredDelete events are delivered, so these
        // events are flushed before the next test starts.
        Window::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST(MenuModel, FindsByNameAtAnyDepthAndEditsInPlace) {
    auto bar = sampleBar();
    // child() searches every depth, and the parent is the nearest menu (Recent), not the bar.
    ASSERT_TRUE(bar->child("One"));
    EXPECT_EQ(bar->child("One")->parent(), bar->child("Recent").get());
    EXPECT_FALSE(bar->child("Nothing"));

    auto size = item("Size", "Taille");
    // Inserting at index 0 shifts File to index 1, and removing it detaches the item so that its
    // parent becomes null.
    bar->insert(0, size);
    EXPECT_EQ(bar->item(0), size);
    EXPECT_EQ(bar->item(1)->name(), "File");
    bar->remove(0);
    EXPECT_EQ(bar->count(), 2);
    EXPECT_EQ(size->parent(), nullptr);

    // close() takes Recent and everything under it out of File, so One is no longer found and File
    // keeps one item.
    bar->child("Recent")->close();
    EXPECT_FALSE(bar->child("One"));
    EXPECT_EQ(bar->child("File")->count(), 1);

    // item() and remove() accept 0 to count-1, while insert() accepts 0 to count. With two items,
    // insert(2) would append but insert(3) throws.
    EXPECT_THROW(bar->item(2), OutOfBoundsException);
    EXPECT_THROW(bar->insert(3, item("x", "x")), OutOfBoundsException);
    EXPECT_THROW(bar->remove(-1), OutOfBoundsException);
}

TEST(MenuModel, MovingAnItemTakesItOutOfItsFormerMenu) {
    auto bar = sampleBar();
    auto undo = bar->child("Undo");
    // Appending an item that already has a parent moves it: Edit ends up empty and Undo lands at
    // index 2, after Open and Recent.
    bar->child("File")->append(undo);
    EXPECT_EQ(bar->child("Edit")->count(), 0);
    EXPECT_EQ(bar->child("File")->item(2), undo);
    // Appending an ancestor under its own descendant is refused.
    EXPECT_THROW(undo->append(bar), RuntimeException);  // no cycles
}

TEST_F(MenuWindows, EveryWindowSharingAMenubarShowsEachChange) {
    auto bar = sampleBar();
    auto a = Window::create<BarWindow>(bar);
    auto b = Window::create<BarWindow>(bar);
    EXPECT_EQ(shown(*a), "File[Open,Recent,]Edit[Undo,]");
    EXPECT_EQ(shown(*b), shown(*a));

    auto level = item("Niv", "Niveau");
    level->append(item("Niv0", "Facile"));
    bar->insert(0, level);
    bar->child("Niv0")->setChecked(true);
    bar->child("Undo")->setVisible(false);
    bar->child("Open")->setCaption("Ouvrir & co");
    // The ampersand is doubled in the Qt text so it shows literally instead of marking a shortcut.
    // The checked item gets "*", and the hidden Undo leaves Edit empty.
    EXPECT_EQ(shown(*a), "Niveau[Facile*,]File[Ouvrir && co,Recent,]Edit[]");
    EXPECT_EQ(shown(*b), shown(*a));

    bar->remove(0);
    EXPECT_EQ(shown(*b), "File[Ouvrir && co,Recent,]Edit[]");
    a->close();
    // Changes made after a closes still reach b.
    bar->child("Undo")->setVisible(true);  // the closed window no longer listens
    EXPECT_EQ(shown(*b), "File[Ouvrir && co,Recent,]Edit[Undo,]");
}

TEST_F(MenuWindows, ChoosingRunsTheItemsOwnActionElseTheWindowHandler) {
    struct Own : MenuItem {
        int ran = 0;
        bool handled = true;
        bool Event_Action() override { ++ran; return handled; }
    };
    auto bar = sampleBar();
    auto own = makeRef<Own>();
    own->setName("Open");
    own->setCaption("Own");
    bar->child("File")->append(own);
    auto w = Window::create<BarWindow>(bar);

    // Own's Event_Action runs first, and returning true stops the window's handler bound to the
    // same name "Open". Returning false lets that handler run.
    qtAction(*w, "File", "Own")->trigger();
    EXPECT_EQ(own->ran, 1);
    EXPECT_TRUE(w->log.empty());
    own->handled = false;
    qtAction(*w, "File", "Own")->trigger();
    EXPECT_EQ(w->log, (std::vector<std::string>{"Open handler"}));
    // When no action or handler takes the item, chooseMenuItem reports false.
    EXPECT_FALSE(w->chooseMenuItem(bar->child("Undo")));  // nothing bound: not handled
}

TEST_F(MenuWindows, ErrorInAMenuCommandIsReportedAndTheProgramGoesOn) {
    BoxScript boxes;
    auto bar = sampleBar();
    auto w = Window::create<BarWindow>(bar);
    // The handler's exception is counted as unhandled once, and the window stays open.
    w->bindMenuHandler("Undo", []() -> bool { throw IllegalCastException("bad"); });
    int before = unhandledCount();
    qtAction(*w, "Edit", "Undo")->trigger();
    EXPECT_EQ(unhandledCount(), before + 1);
    EXPECT_TRUE(w->isOpen());
    qtAction(*w, "File", "Open")->trigger();  // the next command works
    EXPECT_EQ(w->log.back(), "Open handler");
}

TEST_F(MenuWindows, AutomaticEnablingFollowsTheHandlersOfTheWindowThenItsEvent) {
    struct SelfEnabling : MenuItem {
        void Event_EnableMenu() override { setEnabled(true); }
    };
    auto bar = sampleBar();
    // Automatic items are enabled only when the window has a handler bound to their name, so Open
    // is enabled and Undo is not. One keeps its manual state, Self enables itself, and the
    // window's event runs once.
    bar->child("Open")->setAutoEnable(true);
    bar->child("Undo")->setAutoEnable(true);
    bar->child("One")->setEnabled(false);  // not automatic: left as it is
    auto self = makeRef<SelfEnabling>();
    self->setName("Self");
    self->setEnabled(false);
    bar->child("Edit")->append(self);
    auto w = Window::create<BarWindow>(bar);
    w->prepareMenus();
    EXPECT_TRUE(bar->child("Open")->enabled());
    EXPECT_FALSE(bar->child("Undo")->enabled());
    EXPECT_FALSE(bar->child("One")->enabled());
    EXPECT_TRUE(self->enabled());
    EXPECT_EQ(w->log, (std::vector<std::string>{"EnableMenuItems"}));
    // The Qt action mirrors the model's enabled state.
    EXPECT_FALSE(qtAction(*w, "Edit", "Undo")->isEnabled());

    // The menu opening runs the same preparation.
    w->log.clear();
    auto* mw = static_cast<QMainWindow*>(w->topWidget());
    // Emitting aboutToShow on the first top menu stands in for a menu opening.
    emit mw->menuBar()->actions()[0]->menu()->aboutToShow();
    EXPECT_EQ(w->log, (std::vector<std::string>{"EnableMenuItems"}));
}

TEST_F(MenuWindows, ACommandMayCloseItsWindowAndRebuildTheMenubarItCameFrom) {
    auto bar = sampleBar();
    auto w = Window::create<BarWindow>(bar);
    auto other = Window::create<BarWindow>(bar);
    // While its own action is still running, the handler closes its window and replaces File with
    // an empty "Fichier" menu.
    w->bindMenuHandler("Undo", [&] {
        w->close();
        bar->remove(0);
        bar->insert(0, item("File", "Fichier"));
        return true;
    });
    qtAction(*w, "Edit", "Undo")->trigger();
    // Deferred deletes are delivered only after the trigger has returned, so the closed window is
    // destroyed outside the action.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->isClosed());
    EXPECT_EQ(shown(*other), "Fichier[]Edit[Undo,]");
}

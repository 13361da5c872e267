// The random player's events: presses, drags and releases, typing, buttons, timer ticks, menu commands.
#include "soak_player.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <sstream>

#include "platform/guard.h"
#include "platform/menu_item.h"
#include "platform/screens.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "shell/menubars.h"

namespace soak {

namespace {

// Depth-first search through menus and their submenus. It returns the first item whose caption
// matches, or nil.
plat::Ref<plat::MenuItem> itemWithCaption(const plat::Ref<plat::MenuItem>& menu, const std::string& caption) {
    for (int64_t i = 0; i < menu->count(); ++i) {
        plat::Ref<plat::MenuItem> it = menu->item(i);
        if (it->caption() == caption) return it;
        if (auto found = itemWithCaption(it, caption); !found.isNil()) return found;
    }
    return nullptr;
}

// Whether the player can reach the item: it and every menu above it shown and enabled.
bool reachable(const plat::MenuItem& item) {
    // Walks up from the item. The loop stops at the topmost entry with no parent, which is itself
    // never checked.
    for (const plat::MenuItem* m = &item; m && m->parent(); m = m->parent())
        if (!m->visible() || !m->enabled()) return false;
    return true;
}

// A null widget counts as not shown.
bool shown(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Moves carry no button of their own while presses and releases name the left button. held gives
// the buttons down during the event. The global position comes from the target's own mapping.
void send(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &ev);
}

// Typed key by key; a character with no key of its own (an accent) comes as its text alone.
void typeText(QWidget* w, const std::string& text) {
    // A key may close or delete the widget, for example Return validating a game. The QPointer
    // then turns null and typing stops.
    QPointer<QWidget> alive = w;
    for (QChar ch : QString::fromStdString(text)) {
        if (!alive) return;
        // ASCII goes through QTest::keyClick, which turns the character into its key. Anything
        // else is sent as Key_unknown carrying the text.
        if (ch.unicode() < 128) {
            QTest::keyClick(w, static_cast<char>(ch.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        if (!alive) return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// What players type: numbers of every shape, separators, letters, blanks, numbers far too long.
const char* const kTokens[] = {
    "0", "1", "7", "9", "10", "12", "42", "99", "100", "360", "1000", "-", "-1", "-12", ".", "1.5", "0.25",
    ",", "3,5", "/", "1/2", "22/7", "a", "x", "abc", "é", " ", "  ", "1 2", " 5", "-0", "+3", "1e3", "07",
    "99999999999999999999999999", "9223372036854775807", "-9223372036854775808", "9223372036854775808",
    "123456789012345678901234567890123456789", "--5", "..", "5-", "1/0", "0/0",
};

}  // namespace

// A fake 1440x900 screen lives as long as the player. Leftover windows are closed and their
// deferred deletions flushed before a fresh application opens. The app's r is seeded with the same
// seed, so one seed replays one run. The current unhandled count is stored, so only errors raised
// from here on count.
SoakPlayer::SoakPlayer(const SoakGame& game, uint64_t seed)
    : screens_(std::make_unique<plat::FakeScreens>(std::vector<plat::Screen>{{0, 0, 1440, 900}})),
      game_(game), seed_(seed), rng_(seed) {
    plat::Window::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetAppForTests();
    App().Event_Open();
    App().r->Seed(seed);
    errorsAtStart_ = plat::unhandledCount();
}

// Undoes the set-up in the same order, so the next player starts with no windows and a fresh
// application.
SoakPlayer::~SoakPlayer() {
    plat::Window::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetAppForTests();
}

// Counts the event and tallies it under its first word, so "press 10,20" counts as "press". It
// keeps the last 40 descriptions, each numbered by event.
void SoakPlayer::note(const std::string& what) {
    ++sent_;
    ++kinds_[what.substr(0, what.find(' '))];
// g++ 12 at -O2 reports a false overlap in the inlined string copy of "#" + text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    recent_.push_back("#" + std::to_string(sent_) + " " + what);
#pragma GCC diagnostic pop
    if (recent_.size() > 40) recent_.pop_front();
}

// Modulo of the generator gives a value in [0, n). Any n of 1 or less gives 0, so no division by
// zero.
int64_t SoakPlayer::below(int64_t n) { return n <= 1 ? 0 : static_cast<int64_t>(rng_() % static_cast<uint64_t>(n)); }
bool SoakPlayer::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
std::string SoakPlayer::token() { return kTokens[below(std::size(kTokens))]; }

// Runs pending events and deferred deletions first. A new puzzle is then counted whenever
// currentjeu sits at an address other than the last one seen. The address is only compared, never
// used.
void SoakPlayer::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const void* now = App().currentjeu.isNil() ? nullptr : App().currentjeu.get();
    if (now && now != lastGame_) ++puzzles_;
    lastGame_ = now;
}

// Returns true once a failure is recorded, or when the unhandled count grew or Log holds text. The
// failure text gives game, seed, the variable to replay it, the event number, the recent events
// and the report. Later calls return at once through failed().
bool SoakPlayer::checkReports() {
    if (failed()) return true;
    if (plat::unhandledCount() == errorsAtStart_ && App().Log.empty()) return false;
    std::ostringstream out;
    out << "game " << game_.key << ", seed " << seed_ << " (replay: LUDORIX_SOAK_SEED=" << seed_
        << "), error report after event " << sent_ << "\n--- last events:\n";
    for (const auto& e : recent_) out << e << "\n";
    out << "--- report:\n" << App().Log;
    failure_ = out.str();
    return true;
}

// The home window's game-choice item, as the player chooses it.
void SoakPlayer::openGame() {
    // The home window is fetched under guard. The game's item is then searched by caption through
    // the whole home menubar.
    plat::Ref<class MainWindow::MainWindow> home;
    plat::guard([&] { home = MainWindow::MainWindow(); });
    plat::Ref<plat::MenuItem> item = itemWithCaption(MainMenu::MainMenu(), game_.caption);
    if (home.isNil() || item.isNil()) {
        failure_ = "no game-choice item \"" + game_.caption + "\" in the home window";
        return;
    }
    note("choose game \"" + game_.caption + "\"");
    plat::guard([&] { home->chooseMenuItem(item); });
    // The game window is whatever App().wnd holds after the choice.
    wnd_ = App().wnd;
    settle();
}

void SoakPlayer::closeGame() {
    // choose() acts only on a reachable item. wnd_ is cleared anyway, so the next step opens the
    // game again.
    choose("CloseGame");
    wnd_ = nullptr;
}

// A command of the game window's menubar, found by name, chosen when the player can reach it.
void SoakPlayer::choose(const std::string& itemName) {
    // prepareMenus runs first, so enabled states match the current game before reachability is
    // judged.
    if (wnd_.isNil() || !wnd_->isOpen()) return;
    plat::guard([&] { wnd_->prepareMenus(); });
    plat::Ref<plat::MenuItem> item = WorkBar::WorkBar()->child(itemName);
    if (item.isNil() || !reachable(*item)) return;
    note("menu " + itemName + " \"" + item->caption() + "\"");
    plat::guard([&] { wnd_->chooseMenuItem(item); });
}

// Builds the item name from prefix and index: ("Tai", 1) chooses "Tai1", the second size item.
void SoakPlayer::chooseOption(const char* prefix, int64_t index) { choose(prefix + std::to_string(index)); }

// rounds covers every size and level pair, with level = round % levels and size = round / levels.
// With 3 sizes and 2 levels there are 6 rounds, and round 3 chooses Niv1 and Tai1. Events are
// split by until = events * (round + 1) / rounds. With 100 events, round 0 runs to 16 and round 5
// to 100.
void SoakPlayer::play(int64_t events) {
    openGame();
    const int64_t sizes = std::max<int64_t>(game_.sizes, 1), levels = std::max<int64_t>(game_.levels, 1);
    const int64_t rounds = sizes * levels;
    for (int64_t round = 0; round < rounds && !checkReports(); ++round) {
        if (wnd_.isNil() || !wnd_->isOpen()) openGame();
        if (game_.levels > 0) chooseOption("Niv", round % levels);
        if (game_.sizes > 0) chooseOption("Tai", round / levels);
        // A level item alone may leave the board as it is until "Nouveau".
        if (game_.sizes == 0) choose("JeuNouveau");
        settle();
        const int64_t until = events * (round + 1) / rounds;
        while (sent_ < until && !checkReports()) {
            if (wnd_.isNil() || !wnd_->isOpen()) openGame();
            if (failed()) return;
            randomEvent();
            settle();
        }
    }
    // The game is closed only when no report came. The last settle and check catch errors raised
    // by the closing itself.
    if (!checkReports()) closeGame();
    settle();
    checkReports();
}

// Out of 1000, the roll gives 330 mouse gestures, 320 typings, 110 button clicks, 40 timer ticks,
// 190 menu commands, 6 resizes and 4 closings.
void SoakPlayer::randomEvent() {
    const int64_t roll = below(1000);
    if (roll < 330) return mouseGesture();
    if (roll < 650) return typeIntoField();
    if (roll < 760) return clickButton();
    if (roll < 800) {
        // A tick is fired only on a timer that exists and is enabled.
        if (auto t = wnd_->Timer1(); !t.isNil() && t->enabled()) {
            note("timer tick");
            t->fire();
        }
        return;
    }
    if (roll < 990) return menuCommand();
    if (roll < 996) return resizeWindow();
    closeGame();  // then the next event opens the game again
}

// A press, a few drags and a release, at points in the window or beyond it; a press on a field
// or a button goes to it, and the rest of the gesture follows the press.
void SoakPlayer::mouseGesture() {
    // The surface may be missing, and then the gesture is skipped.
    QWidget* surface = wnd_->surface();
    if (!surface) return;
    // Both sizes are at least 1, so the points below stay in a range that is never empty.
    const int64_t w = std::max(surface->width(), 1), h = std::max(surface->height(), 1);
    auto point = [&] {
        // Nine points in ten fall inside. The rest span 200 px past every edge: below(w + 400) -
        // 200 gives -200 up to w + 199.
        if (chance(0.9)) return QPoint(static_cast<int>(below(w)), static_cast<int>(below(h)));
        return QPoint(static_cast<int>(below(w + 400) - 200), static_cast<int>(below(h + 400) - 200));
    };
    QPoint p = point();
    QWidget* child = surface->childAt(p);
    // The target is fixed at the press. The QPointer lets later steps stop if a handler deletes
    // it.
    QPointer<QWidget> target = shown(child) ? child : surface;
    // Points are kept in surface coordinates and mapped into the target when it is a child.
    auto local = [&](QPoint s) { return target == surface ? s : target->mapFrom(surface, s); };
    note("press " + std::to_string(p.x()) + "," + std::to_string(p.y()));
    send(target, QEvent::MouseButtonPress, local(p), Qt::LeftButton);
    // Half of the gestures have no drag, the rest 0 to 11 moves.
    const int64_t drags = chance(0.5) ? 0 : below(12);
    for (int64_t i = 0; i < drags && target; ++i) {
        // Seven moves in ten step at most 40 px each way from the last point, the rest jump to a
        // new point.
        p = chance(0.7) ? p + QPoint(static_cast<int>(below(81) - 40), static_cast<int>(below(81) - 40)) : point();
        note("drag " + std::to_string(p.x()) + "," + std::to_string(p.y()));
        send(target, QEvent::MouseMove, local(p), Qt::LeftButton);
    }
    // Three releases in ten land at a fresh point away from the last drag.
    if (chance(0.3)) p = point();
    // Drag handling may have deleted the target, and then no release is sent.
    if (!target) return;
    note("release " + std::to_string(p.x()) + "," + std::to_string(p.y()));
    send(target, QEvent::MouseButtonRelease, local(p), Qt::NoButton);
}

// Keys and texts into one of the visible fields, as typed; sometimes the mouse enters it first.
void SoakPlayer::typeIntoField() {
    std::vector<plat::Ref<plat::TextField>> fields;
    // Candidates are the shown fields EditF(0) to EditF(15).
    for (int64_t i = 0; i <= 15; ++i)
        if (auto f = wnd_->EditF(i); !f.isNil() && shown(f->widget())) fields.push_back(f);
    // With no field to type into, the event becomes a mouse gesture.
    if (fields.empty()) return mouseGesture();
    plat::Ref<plat::TextField> f = fields[below(static_cast<int64_t>(fields.size()))];
    QPointer<QWidget> widget = f->widget();
    const std::string which = "EditF(" + std::to_string(f->index()) + ")";
    if (chance(0.2)) {
        note("mouse enters " + which);
        // The enter event is placed 2 px inside the field's corner.
        QEnterEvent ev(QPointF(2, 2), QPointF(2, 2), QPointF(widget->mapToGlobal(QPoint(2, 2))));
        QApplication::sendEvent(widget, &ev);
    }
    if (widget && chance(0.3)) {
        note("select all in " + which);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    }
    // One to three pieces. Each is a token seven times in ten, else one editing or navigation key.
    const int64_t pieces = 1 + below(3);
    for (int64_t i = 0; i < pieces && widget; ++i) {
        const int64_t kind = below(10);
        if (kind < 7) {
            std::string t = token();
            note("type \"" + t + "\" into " + which);
            typeText(widget, t);
        } else {
            static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab,
                                           Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Escape, Qt::Key_Enter};
            Qt::Key k = keys[below(std::size(keys))];
            note("key " + std::to_string(static_cast<int>(k)) + " into " + which);
            QTest::keyClick(widget, k);
        }
    }
}

void SoakPlayer::clickButton() {
    std::vector<plat::Ref<plat::PushButton>> buttons;
    // Candidates are the shown answer buttons RepBut(0) to RepBut(2), plus PushButton1 and
    // PushButton2.
    for (int64_t i = 0; i <= 2; ++i)
        if (auto b = wnd_->RepBut(i); !b.isNil() && shown(b->widget())) buttons.push_back(b);
    for (auto b : {wnd_->PushButton1(), wnd_->PushButton2()})
        if (!b.isNil() && shown(b->widget())) buttons.push_back(b);
    // With no button shown, the event becomes a menu command.
    if (buttons.empty()) return menuCommand();
    plat::Ref<plat::PushButton> b = buttons[below(static_cast<int64_t>(buttons.size()))];
// g++ 12 at -O2 reports a false overlap in the inlined string copy of "(" + text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    note("click " + b->name() + (b->index() >= 0 ? "(" + std::to_string(b->index()) + ")" : "") + " \"" +
         b->caption() + "\"");
#pragma GCC diagnostic pop
    // QTest clicks at the widget's centre when no position is given.
    QTest::mouseClick(b->widget(), Qt::LeftButton);
}

void SoakPlayer::menuCommand() {
    // Out of 100: 25 Nouveau, 30 Valider, 15 Recommencer, 8 Afficher and 11 a size item. The rest
    // go to a level item, else Nouveau. A game with no size menu sends those 11 to the level
    // branch too.
    const int64_t roll = below(100);
    if (roll < 25) return choose("JeuNouveau");
    if (roll < 55) return choose("JeuValider");
    if (roll < 70) return choose("JeuRecommencer");
    if (roll < 78) return choose("Afficher");
    if (roll < 89 && game_.sizes > 0) return chooseOption("Tai", below(game_.sizes));
    if (game_.levels > 0) return chooseOption("Niv", below(game_.levels));
    choose("JeuNouveau");
}

void SoakPlayer::resizeWindow() {
    // Width ranges from 64 to 1563 and height from 64 to 1063.
    const int64_t w = 64 + below(1500), h = 64 + below(1000);
    note("resize to " + std::to_string(w) + " x " + std::to_string(h));
    // Resizing runs game layout code, so it goes through guard like the player's other actions.
    plat::guard([&] {
        wnd_->setWidth(w);
        wnd_->setHeight(h);
    });
}

}  // namespace soak

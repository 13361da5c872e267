// The game window's building: design values of the window and its 23 controls, event bindings, accessors.
#include "play/work_window.h"

#include "play/game_decl.h"
#include "shell/app.h"
#include "shell/menubars.h"

namespace WorkWindow {

namespace {

// Binds a handler of the window to a control event without keeping the window alive.
template <class W, class C, class R, class... Args>
auto bound(W* w, R (W::*handler)(C&, Args...)) {
    // The closure holds only a weak pointer, so a control that fires after its window is gone
    // finds lock() empty instead of calling into a destroyed window.
    std::weak_ptr<plat::Window> weak = w->weak_from_this();
    return [weak, handler](C& c, Args... args) -> R {
        auto self = std::static_pointer_cast<W>(weak.lock());
        // With the window gone the handler is skipped and R() is returned: nothing for the void
        // handlers, false for EditF_KeyDown.
        if (!self) return R();
        return ((*self).*handler)(c, args...);
    };
}

// The design values that differ from one text field to another; every field shares left 37 and
// width 80, set in makeField.
struct FieldDesign {
    int64_t top, height;
    enum Anchor { TopRight, LeftBottom, None } anchor;
    bool borderAndBold;
    plat::TextAlign align;
};

using plat::TextAlign;
// Indexed by field index 0 to 15. Fields 0 to 6 are anchored TopRight, 7 to 14 LeftBottom, and 15
// to none without border or bold; only 14 and 15 are left-aligned.
constexpr FieldDesign kFields[16] = {
    {20, 22, FieldDesign::TopRight, true, TextAlign::Center},
    {54, 22, FieldDesign::TopRight, true, TextAlign::Center},
    {88, 22, FieldDesign::TopRight, true, TextAlign::Center},
    {122, 22, FieldDesign::TopRight, true, TextAlign::Center},
    {156, 22, FieldDesign::TopRight, true, TextAlign::Center},
    {190, 22, FieldDesign::TopRight, true, TextAlign::Center},
    {224, 22, FieldDesign::TopRight, true, TextAlign::Center},
    {258, 22, FieldDesign::LeftBottom, true, TextAlign::Center},
    {281, 21, FieldDesign::LeftBottom, true, TextAlign::Center},
    {314, 22, FieldDesign::LeftBottom, true, TextAlign::Center},
    {348, 22, FieldDesign::LeftBottom, true, TextAlign::Center},
    {380, 22, FieldDesign::LeftBottom, true, TextAlign::Center},
    {411, 22, FieldDesign::LeftBottom, true, TextAlign::Center},
    {444, 22, FieldDesign::LeftBottom, true, TextAlign::Center},
    {488, 22, FieldDesign::LeftBottom, true, TextAlign::Left},
    {635, 22, FieldDesign::None, false, TextAlign::Left},
};

void place(plat::Control& c, int64_t left, int64_t top, int64_t width, int64_t height) {
    c.setLeft(left);
    c.setTop(top);
    c.setWidth(width);
    c.setHeight(height);
}

}  // namespace

// Fixed design of the game window; the working size is fitted here once, before any control
// exists.
void WorkWindow::Layout() {
    setMenuBar(WorkBar::WorkBar());
    setTitle("");
    setKind(plat::WindowKind::Document);
    setResizable(true);
    setMinimizeBox(true);
    setMaximizeBox(true);
    setWidth(865);
    setHeight(783);
    setMinimumSize(604, 387);
    setMaximumSize(32000, 32000);
    setBackgroundColor(0x00D100);
    setHasBackgroundColor(true);
    // The first game window, with its menubar, boxes and size limits set, tells what the screen
    // leaves for the play area: its own frame depends on them.
    if (App().workingSizeToFit()) {
        // The frame's thickness is passed as two sums, horizontal and vertical: margins of 8, 8,
        // 30 and 8 give 16 and 38 for the working size to leave out.
        const plat::Margins around = decoration();
        App().fitWorkingSize(around.left + around.right, around.top + around.bottom);
    }
}

// Controls are added in a fixed order: the three answer buttons, fields 0 to 14, the progress bar,
// the timer, field 15, then the two push buttons.
void WorkWindow::CreateControls() {
    // Before any field can report the player's coming.
    const Jeux::GameDecl* d = Jeux::game(App().NomJeu);
    // A key with no declaration gets an empty invitation, which comeToField never matches, so no
    // field is emptied for it.
    invitation_ = d ? d->fieldInvitation : std::string();
    for (int64_t i = 0; i <= 2; ++i) {
        auto b = plat::makeRef<plat::PushButton>();
        b->setIndex(i);
        addControl(b, "RepBut", i);
        // The three answer buttons sit in one row 32 apart: left 228, 260 and 292, each 20 by 20
        // at top 357.
        place(*b, 228 + 32 * i, 357, 20, 20);
        b->setCaption("");
        b->setFontName("System");
        b->setTextSize(0);
        b->setBold(false);
        b->setEnabled(true);
        // Built hidden; Jeu::cacherboutons hides indices 0 to 2 again.
        b->setVisible(false);
        b->setTabStop(true);
        b->setAnchors(false, false, false, false);
        // The button's index reaches the game as ExecuterActionBut(i) through RepBut_Action.
        b->onAction = bound(this, &WorkWindow::RepBut_Action);
    }
    auto makeField = [this](int64_t i) {
        const FieldDesign& d = kFields[i];
        auto f = plat::makeRef<plat::TextField>();
        f->setIndex(i);
        addControl(f, "EditF", i);
        place(*f, 37, d.top, 80, d.height);
        f->setBackgroundColor(0xFFFFFF);
        f->setTextColor(0x000000);
        f->setFontName("System");
        // Only fields 0 to 3, the decoding letters A to D, get text size 20 here; EditF_Open sets
        // 30 on each field when it opens.
        f->setTextSize(i <= 3 ? 20 : 0);
        f->setItalic(false);
        f->setBold(d.borderAndBold);
        f->setHasBorder(d.borderAndBold);
        f->setAlignment(d.align);
        // Field 0 is the only transparent field.
        f->setTransparent(i == 0);
        f->setEnabled(true);
        f->setReadOnly(false);
        f->setText("");
        // Only fields 0 to 4 and 8 are visible once built.
        f->setVisible(i <= 4 || i == 8);
        // Every field is reached with Tab: the lattice's answer and the first letter of a decoding
        // puzzle sit in fields 0 and 8, which a pupil without a mouse could not reach otherwise.
        f->setTabStop(true);
        switch (d.anchor) {
            case FieldDesign::TopRight: f->setAnchors(false, true, true, false); break;
            case FieldDesign::LeftBottom: f->setAnchors(true, false, false, true); break;
            case FieldDesign::None: f->setAnchors(false, false, false, false); break;
        }
        f->onKeyDown = bound(this, &WorkWindow::EditF_KeyDown);
        f->onTextChange = bound(this, &WorkWindow::EditF_TextChange);
        f->onMouseEnter = bound(this, &WorkWindow::EditF_MouseEnter);
        f->onFocusIn = bound(this, &WorkWindow::EditF_FocusIn);
        f->onFocusOut = bound(this, &WorkWindow::EditF_FocusOut);
        // The open event gives a plain control; the cast holds because this closure is attached
        // only to a text field.
        f->onOpen = [open = bound(this, &WorkWindow::EditF_Open)](plat::Control& c) {
            open(static_cast<plat::TextField&>(c));
        };
    };
    // Fields 0 to 14 are made here; field 15 follows the timer so that the building order is kept.
    for (int64_t i = 0; i <= 14; ++i) makeField(i);

    auto bar = plat::makeRef<plat::ProgressBar>();
    addControl(bar, "ProgressBar1");
    // Built hidden at its design place; ProgressBar1_Open places and shows it only for a game with
    // a turn clock.
    place(*bar, 7, 879, 1000, 46);
    bar->setMaximum(100);
    bar->setValue(0);
    bar->setEnabled(true);
    bar->setVisible(false);
    bar->setAnchors(false, false, false, false);
    bar->onOpen = [open = bound(this, &WorkWindow::ProgressBar1_Open)](plat::Control& c) {
        open(static_cast<plat::ProgressBar&>(c));
    };

    auto timer = plat::makeRef<plat::Timer>();
    addControl(timer, "Timer1");
    // One tick a second for every game; ProgressBar1_Open shortens it to 60 ms for a turn-clock
    // game.
    timer->setPeriod(1000);
    timer->setEnabled(true);
    timer->onAction = bound(this, &WorkWindow::Timer1_Action);

    makeField(15);

    using Handler = void (WorkWindow::*)(plat::PushButton&);
    // Shared by the two push buttons: both start hidden and off the Tab order, their open handlers
    // show them and their close handlers hide them.
    auto makeButton = [this](const char* name, int64_t left, int64_t top, int64_t width, int64_t height,
                             const char* caption, Handler action, Handler open, Handler close) {
        auto b = plat::makeRef<plat::PushButton>();
        addControl(b, name);
        place(*b, left, top, width, height);
        b->setCaption(caption);
        b->setFontName("System");
        b->setTextSize(10);
        b->setBold(false);
        b->setEnabled(true);
        b->setVisible(false);
        b->setTabStop(false);
        b->setAnchors(true, true, false, false);
        b->onAction = bound(this, action);
        b->onOpen = [h = bound(this, open)](plat::Control& c) { h(static_cast<plat::PushButton&>(c)); };
        b->onClose = [h = bound(this, close)](plat::Control& c) { h(static_cast<plat::PushButton&>(c)); };
    };
    makeButton("PushButton1", 194, 0, 100, 26, "Noeuds", &WorkWindow::PushButton1_Action,
               &WorkWindow::PushButton1_Open, &WorkWindow::PushButton1_Close);
    makeButton("PushButton2", 210, 38, 80, 20, "Recolorier", &WorkWindow::PushButton2_Action,
               &WorkWindow::PushButton2_Open, &WorkWindow::PushButton2_Close);
}

// Each accessor looks its control up by the name given to addControl, with the index for the
// arrays.
plat::Ref<plat::PushButton> WorkWindow::RepBut(int64_t i) const { return control<plat::PushButton>("RepBut", i); }
plat::Ref<plat::TextField> WorkWindow::EditF(int64_t i) const { return control<plat::TextField>("EditF", i); }
plat::Ref<plat::ProgressBar> WorkWindow::ProgressBar1() const { return control<plat::ProgressBar>("ProgressBar1"); }
plat::Ref<plat::Timer> WorkWindow::Timer1() const { return control<plat::Timer>("Timer1"); }
plat::Ref<plat::PushButton> WorkWindow::PushButton1() const { return control<plat::PushButton>("PushButton1"); }
plat::Ref<plat::PushButton> WorkWindow::PushButton2() const { return control<plat::PushButton>("PushButton2"); }

}  // namespace WorkWindow

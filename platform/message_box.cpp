// Modal boxes over QMessageBox; scripted in tests, never waiting on a person without a display.
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "platform/screens.h"

namespace plat {

namespace {
std::vector<BoxScript*>& scripts() {
    // Allocated once and never freed, so the vector outlives the BoxScripts destroyed during
    // static destruction.
    static auto* s = new std::vector<BoxScript*>;
    return *s;
}
// Without a display nobody could answer: take the default at once.
bool headless() { return QGuiApplication::platformName() == "offscreen"; }
QString q(const std::string& s) { return QString::fromStdString(s); }

// What the window manager draws around the program's windows, as it framed one already shown.
QMargins framesSoFar() {
    // Takes the margins of the first visible top-level window already framed; with none framed
    // yet, empty margins place the box by its bare geometry.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && !w->windowHandle()->frameMargins().isNull())
            return w->windowHandle()->frameMargins();
    return QMargins();
}

// A box that stands on the screen in use (boxPlace).
class Box : public QMessageBox {
public:
    Box(Icon icon, const QString& title, const QString& text) : QMessageBox(icon, title, text) {
        // Before showing, so the box opens on the screen in use when one is found.
        if (QScreen* s = qtScreen(screenInUse())) setScreen(s);
    }

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        // Shows that come from the window system are left where they are; only the program's own
        // show is placed.
        if (e->spontaneous()) return;
        const QMargins m = framesSoFar();
        // geometry() excludes the frame, so the frame is added before placing. Example: margins 1,
        // 30, 1, 1 and geometry (100, 100, 400, 150) give outer (99, 70, 402, 181); if boxPlace
        // returns left 50, top 20, move gets (51, 50).
        const QRect outer = geometry().marginsAdded(m);
        const Area to = boxPlace(Area{outer.x(), outer.y(), outer.width(), outer.height()});
        if (to.left != outer.x() || to.top != outer.y())
            move(static_cast<int>(to.left) + m.left(), static_cast<int>(to.top) + m.top());
    }
};
}  // namespace

Area boxPlace(Area outer) {
    const int64_t i = screenInUse();
    // A negative or out-of-range index means no screen is in use: the system's place stands.
    if (i < 0 || i >= screenCount()) return outer;
    const Area free = screen(i).available;
    const bool whole = outer.left >= free.left && outer.top >= free.top &&
                       outer.left + outer.width <= free.left + free.width &&
                       outer.top + outer.height <= free.top + free.height;
    if (whole) return outer;
    // Centred on the free area; the max keeps the corner on it when the box is larger. Example:
    // free (0, 0, 800, 600) and outer 1000×300 give left max(0, -100) = 0, top 150.
    outer.left = std::max(free.left, free.left + (free.width - outer.width) / 2);
    outer.top = std::max(free.top, free.top + (free.height - outer.height) / 2);
    return outer;
}

// Scripts form a stack: boxes always use scripts().back(), the newest.
BoxScript::BoxScript() { scripts().push_back(this); }

BoxScript::~BoxScript() { std::erase(scripts(), this); }

std::string BoxScript::take(BoxRecord r) {
    r.screen = screenInUse();
    if (r.dialog) {
        // Dialog answers are taken in order; once they run out, buttons.front(), the action
        // caption, is pressed. Message boxes consume no answer.
        r.pressed = next_ < answers_.size() ? answers_[next_++] : r.buttons.front();
    } else {
        r.pressed = "OK";
    }
    boxes_.push_back(r);
    return r.pressed;
}

void MsgBox(const std::string& text) {
    // A script takes precedence over headless mode, so tests see every box even without a display.
    if (!scripts().empty()) {
        BoxRecord r;
        r.text = text;
        r.buttons = {"OK"};
        scripts().back()->take(r);
        return;
    }
    if (headless()) {
        // Headless, the text goes to stderr and the call returns at once.
        std::fprintf(stderr, "[message box] %s\n", text.c_str());
        return;
    }
    Box box(QMessageBox::NoIcon, QString(), q(text));
    box.addButton("OK", QMessageBox::AcceptRole);
    box.exec();
}

DialogButton MessageDialog::ShowModal() const {
    if (!scripts().empty()) {
        BoxRecord r;
        r.dialog = true;
        r.text = Message;
        r.explanation = Explanation;
        r.title = Title;
        r.caution = CautionIcon;
        r.buttons.push_back(ActionCaption);
        if (AlternateVisible) r.buttons.push_back(AlternateCaption);
        if (CancelVisible) r.buttons.push_back(CancelCaption);
        std::string p = scripts().back()->take(r);
        // The action caption is tested first, so it wins if another visible button shares it;
        // alternate and cancel match only when shown, and any other answer, such as Closed, yields
        // None.
        if (p == ActionCaption) return DialogButton::Action;
        if (AlternateVisible && p == AlternateCaption) return DialogButton::Alternate;
        if (CancelVisible && p == CancelCaption) return DialogButton::Cancel;
        return DialogButton::None;
    }
    if (headless()) {
        std::fprintf(stderr, "[message dialog] %s\n", Message.c_str());
        // Headless, the dialog counts as having pressed its default button.
        return DialogButton::Action;
    }
    Box box(CautionIcon ? QMessageBox::Warning : QMessageBox::NoIcon, q(Title), q(Message));
    box.setInformativeText(q(Explanation));
    QPushButton* action = box.addButton(q(ActionCaption), QMessageBox::AcceptRole);
    QPushButton* alternate = AlternateVisible ? box.addButton(q(AlternateCaption), QMessageBox::ActionRole) : nullptr;
    QPushButton* cancel = CancelVisible ? box.addButton(q(CancelCaption), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(action);
    box.exec();
    // clickedButton is null when the box closed without a button, which returns None.
    auto* pressed = box.clickedButton();
    if (pressed && pressed == action) return DialogButton::Action;
    if (pressed && pressed == alternate) return DialogButton::Alternate;
    if (pressed && pressed == cancel) return DialogButton::Cancel;
    return DialogButton::None;
}

}  // namespace plat

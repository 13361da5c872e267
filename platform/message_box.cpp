// Modal boxes over QMessageBox; scripted in tests, never waiting on a person without a display.
#include "platform/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace plat {

namespace {
std::vector<BoxScript*>& scripts() {
    static auto* s = new std::vector<BoxScript*>;
    return *s;
}
// Without a display nobody could answer: take the default at once.
bool headless() { return QGuiApplication::platformName() == "offscreen"; }
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

BoxScript::BoxScript() { scripts().push_back(this); }

BoxScript::~BoxScript() { std::erase(scripts(), this); }

std::string BoxScript::take(BoxRecord r) {
    if (r.dialog) {
        r.pressed = next_ < answers_.size() ? answers_[next_++] : r.buttons.front();
    } else {
        r.pressed = "OK";
    }
    boxes_.push_back(r);
    return r.pressed;
}

void MsgBox(const std::string& text) {
    if (!scripts().empty()) {
        BoxRecord r;
        r.text = text;
        r.buttons = {"OK"};
        scripts().back()->take(r);
        return;
    }
    if (headless()) {
        std::fprintf(stderr, "[message box] %s\n", text.c_str());
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), q(text));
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
        if (p == ActionCaption) return DialogButton::Action;
        if (AlternateVisible && p == AlternateCaption) return DialogButton::Alternate;
        if (CancelVisible && p == CancelCaption) return DialogButton::Cancel;
        return DialogButton::None;
    }
    if (headless()) {
        std::fprintf(stderr, "[message dialog] %s\n", Message.c_str());
        return DialogButton::Action;
    }
    QMessageBox box(CautionIcon ? QMessageBox::Warning : QMessageBox::NoIcon, q(Title), q(Message));
    box.setInformativeText(q(Explanation));
    QPushButton* action = box.addButton(q(ActionCaption), QMessageBox::AcceptRole);
    QPushButton* alternate = AlternateVisible ? box.addButton(q(AlternateCaption), QMessageBox::ActionRole) : nullptr;
    QPushButton* cancel = CancelVisible ? box.addButton(q(CancelCaption), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(action);
    box.exec();
    auto* pressed = box.clickedButton();
    if (pressed && pressed == action) return DialogButton::Action;
    if (pressed && pressed == alternate) return DialogButton::Alternate;
    if (pressed && pressed == cancel) return DialogButton::Cancel;
    return DialogButton::None;
}

}  // namespace plat

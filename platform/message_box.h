// Modal boxes: the message box and the message dialog, and a script that answers them in tests.
#pragma once
#include <string>
#include <vector>

#include "platform/screens.h"

namespace plat {

// One text (possibly of several lines) and an "OK" button; returns when it is closed.
void MsgBox(const std::string& text);

enum class DialogButton { Action, Alternate, Cancel, None };

class MessageDialog {
public:
    std::string Message, Explanation, Title;
    bool CautionIcon = false;
    std::string ActionCaption = "OK";  // the default button
    bool AlternateVisible = false;
    std::string AlternateCaption;
    bool CancelVisible = false;
    std::string CancelCaption = "Annuler";
    // The button pressed; None when the box was closed otherwise.
    DialogButton ShowModal() const;
};

// Where a box whose frame is `outer` goes: where the system put it when it lies whole on the free
// area of the screen in use, else in the middle of that area (its top left corner on it when the
// box is larger). Before a screen is chosen, the system's place stands.
Area boxPlace(Area outer);

// What a scripted box saw.
struct BoxRecord {
    bool dialog = false;  // a message dialog (else a message box)
    std::string text, explanation, title;
    std::vector<std::string> buttons;  // captions, the default first
    bool caution = false;
    std::string pressed;  // caption of the answer, empty when closed without a button
    int64_t screen = -1;  // the screen in use when it was shown (-1: none chosen yet)
};

// While one exists, no box opens: each is recorded and answered from the script. A message
// dialog takes the next scripted caption (a caption it does not show, such as Closed, closes it
// without a button); with the script used up it gets its default button. Message boxes only
// have "OK" and take nothing from the script. The newest script in scope is the one used.
class BoxScript {
public:
    static inline const std::string Closed = "\x1b";
    BoxScript();
    ~BoxScript();
    BoxScript(const BoxScript&) = delete;
    BoxScript& operator=(const BoxScript&) = delete;

    void answer(const std::string& caption) { answers_.push_back(caption); }
    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    size_t count() const { return boxes_.size(); }
    // Called by the boxes.
    std::string take(BoxRecord r);

private:
    std::vector<std::string> answers_;
    size_t next_ = 0;
    std::vector<BoxRecord> boxes_;
};

}  // namespace plat

// Controls on a window: push button, text field, progress bar, timer, canvas, and what they share.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics.h"
#include "platform/ref.h"

class QWidget;

namespace plat {

class Window;
struct ControlHandle;

// Every control keeps its values itself and shows them on its widget while the window is open,
// so a control of a closed window can still be read and written.
class Control : public std::enable_shared_from_this<Control> {
public:
    Control();
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    // An array element's index; -1 for a single control.
    int64_t index() const { return index_; }
    void setIndex(int64_t i) { index_ = i; }
    Window* window() const { return window_; }

    int64_t left() const { return left_; }
    void setLeft(int64_t v);
    int64_t top() const { return top_; }
    void setTop(int64_t v);
    int64_t width() const { return width_; }
    void setWidth(int64_t v);
    int64_t height() const { return height_; }
    void setHeight(int64_t v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    void setFocus();
    bool hasFocus() const;
    // Whether the control's window is the active one.
    bool active() const;
    void refresh();
    // Edges whose distance the control keeps when the window changes size (left and top by default).
    void setAnchors(bool left, bool top, bool right, bool bottom);
    void setTabStop(bool on);
    bool tabStop() const { return tabStop_; }

    std::function<void(Control&)> onOpen;
    std::function<void(Control&)> onClose;

    // The Qt widget while the window is open, else null (tests drive it with QTest).
    QWidget* widget() const;

    // Called by the window.
    void attach(Window* w, QWidget* parent, const std::string& name, int64_t index);
    void detach();
    void windowResized(int64_t dw, int64_t dh);

protected:
    // Makes the Qt widget (null for a control without one) and shows every value on it.
    virtual QWidget* makeWidget(QWidget* parent) = 0;
    virtual void showValues() {}
    void showGeometry();
    // Whether Tab stops on the control now; a control that is no tab stop still takes a click.
    virtual bool takesTab() const { return tabStop_; }
    void showFocusPolicy();

    std::unique_ptr<ControlHandle> h_;

private:
    std::string name_;
    int64_t index_ = -1;
    Window* window_ = nullptr;
    int64_t left_ = 0, top_ = 0, width_ = 80, height_ = 22;
    bool visible_ = true, enabled_ = true, tabStop_ = true;
    bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
};

enum class TextAlign { Default, Left, Center, Right };

// Font values shared by buttons and fields; "System" or "" is the platform's default font.
struct FontValues {
    std::string family = "System";
    double size = 0;  // 0: the font's default size
    bool bold = false, italic = false;
};

// A control that shows a text in a font of its own: push buttons and text fields.
class TextControl : public Control {
public:
    const std::string& fontName() const { return font_.family; }
    void setFontName(const std::string& f) { font_.family = f; showValues(); }
    double textSize() const { return font_.size; }
    void setTextSize(double s) { font_.size = s; showValues(); }
    bool bold() const { return font_.bold; }
    void setBold(bool b) { font_.bold = b; showValues(); }
    bool italic() const { return font_.italic; }
    void setItalic(bool i) { font_.italic = i; showValues(); }

protected:
    FontValues font_;
};

class PushButton : public TextControl {
public:
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    // What a click does (ignored while disabled); errors go to the error report.
    void push();

    std::function<void(PushButton&)> onAction;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void showValues() override;

private:
    std::string caption_;
};

class TextField : public TextControl {
public:
    const std::string& text() const { return text_; }
    // The program's own write: raises no text-change.
    void setText(const std::string& t);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign a);
    uint32_t textColor() const { return textColor_; }
    void setTextColor(uint32_t rgb);
    uint32_t backgroundColor() const { return backColor_; }
    void setBackgroundColor(uint32_t rgb);
    bool hasBorder() const { return border_; }
    void setHasBorder(bool b);
    // Kept as set; the field still draws its background colour (see showValues).
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);
    // The largest whole text size, at most `largest`, at which the field shows all of `text` in
    // its font and width, none scrolled out (1 at the least; `largest` while it has no widget).
    double textSizeShowingWhole(const std::string& text, double largest) const;

    // Seen before the key reaches the text (text() is still the text from before the key);
    // key is the typed character ("\r" for Return, "\t" for Tab). True keeps the key out.
    std::function<bool(TextField&, const std::string& key)> onKeyDown;
    // After each change that the player makes; never after setText.
    std::function<void(TextField&)> onTextChange;
    // The pointer came onto the field: not the enter that Qt sends again when a box or a menu
    // closes over a resting pointer, nor the field appearing under it.
    std::function<void(TextField&)> onMouseEnter;
    // The player brought the keyboard focus to the field: a click, or a Tab or Shift+Tab pressed
    // (not the program's setFocus, not getting it back when its window comes to the front or a box
    // or menu closes, not Qt moving it on from a control being hidden or disabled).
    std::function<void(TextField&)> onFocusIn;
    // The field lost the keyboard focus within its window (not when another window comes to the
    // front, a menu opens or the menubar takes the keyboard; when the focus goes on from the
    // menubar to anywhere but back to the field, the field is left then).
    std::function<void(TextField&)> onFocusOut;

    // Called by the Qt side.
    bool keyDown(const std::string& key);
    void playerEdited(const std::string& t);
    void mouseEntered();
    void focusTaken();
    void focusLost();

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void showValues() override;
    // Tab goes only through the fields the player can type in.
    bool takesTab() const override { return tabStop() && !readOnly_; }

private:
    std::string text_;
    bool readOnly_ = false, border_ = true, transparent_ = false;
    TextAlign align_ = TextAlign::Default;
    uint32_t textColor_ = 0x000000, backColor_ = 0xFFFFFF;
};

class ProgressBar : public Control {
public:
    int64_t maximum() const { return maximum_; }
    void setMaximum(int64_t m);
    int64_t value() const { return value_; }
    void setValue(int64_t v);
    // Drawn with the colours of an active window even while its window is not in front.
    bool keepsActiveLook() const { return keepActiveLook_; }
    void setKeepsActiveLook(bool on);

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void showValues() override;
    // It only shows: Tab has nothing to do there.
    bool takesTab() const override { return false; }

private:
    int64_t maximum_ = 100, value_ = 0;
    bool keepActiveLook_ = false;
};

// A repeating timer, running from its creation while enabled; no widget.
class Timer : public Control {
public:
    Timer();
    int64_t period() const { return period_; }
    void setPeriod(int64_t ms);
    void setEnabled(bool e) override;
    // One tick, as if the period had elapsed (errors go to the error report).
    void fire();
    std::function<void(Timer&)> onAction;

protected:
    QWidget* makeWidget(QWidget* parent) override;
    void showValues() override;

private:
    int64_t period_ = 1000;
};

class Canvas : public Control {
public:
    std::function<void(Canvas&, Graphics&)> onPaint;
    // Called by the Qt side.
    void paintOn(Graphics& g);

protected:
    QWidget* makeWidget(QWidget* parent) override;
};

}  // namespace plat

// The Qt widgets behind windows and controls; each hands its events to the system through the guard.
#pragma once
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "platform/control.h"
#include "platform/window.h"

namespace plat {

struct ControlHandle {
    QPointer<QWidget> w;
    QPointer<QTimer> timer;
    QObject context;  // connections made with it end with the control
};

// The drawing area of a window, below its menubar; the controls lie on it.
class Surface : public QWidget {
public:
    Surface(Window* owner, QWidget* parent);
    Window* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class WindowWidget : public QMainWindow {
public:
    explicit WindowWidget(Window* owner);
    Window* owner = nullptr;
    Surface* surface = nullptr;

    // While Qt itself moves the focus on from a widget that is being hidden or disabled: it gives
    // the next field the Tab reason, though no Tab was pressed.
    bool movingFocusOn() const { return movingFocusOn_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    // Watches the native window for its first exposure, when the frame is known.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool movingFocusOn_ = false;
};

class FieldWidget : public QLineEdit {
public:
    FieldWidget(TextField* owner, QWidget* parent);
    TextField* owner = nullptr;
    // Whether the text in that font would be drawn whole, with nothing scrolled out.
    bool showsWhole(const QFont& font, const QString& text) const;

protected:
    bool event(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Watches the menubar that took the focus from this field.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void left();
    // Where the pointer rests over the field, as far as the field knows; none once it has left.
    // Qt sends an enter again when a box or menu closes over a resting pointer, or when the field
    // appears under it: an enter at that same place is no arrival of the pointer.
    std::optional<QPoint> pointerOver_;
    void notePointerIfOver();
};

class CanvasWidget : public QWidget {
public:
    CanvasWidget(Canvas* owner, QWidget* parent);
    Canvas* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
};

// Runs fn now, or after the current event when a paint is in progress: a modal report must not
// open inside a paint.
void guardPaint(const std::function<void()>& fn) noexcept;

}  // namespace plat

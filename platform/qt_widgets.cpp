// The Qt side of windows, fields and canvases: every event enters the system through the guard.
#include "platform/qt_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "platform/guard.h"
#include "platform/painter_graphics.h"

namespace plat {

void guardPaint(const std::function<void()>& fn) noexcept {
    std::exception_ptr failed;
    try {
        fn();
    } catch (...) {
        failed = std::current_exception();
    }
    if (!failed) return;
    QTimer::singleShot(0, qApp, [failed] { guard([&] { std::rethrow_exception(failed); }); });
}

Surface::Surface(Window* o, QWidget* parent) : QWidget(parent), owner(o) {
    setFocusPolicy(Qt::NoFocus);
    // The paint fills the whole surface itself: no clearing by Qt before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!owner) return;
    p.fillRect(rect(), owner->hasBackgroundColor() ? QColor::fromRgb(owner->backgroundColor())
                                                   : palette().color(QPalette::Window));
    if (!owner->backdrop().isNull()) p.drawImage(QPointF(0, 0), owner->backdrop().image());
    PainterGraphics g(p, width(), height());
    Window* w = owner;
    guardPaint([&] { w->paintSurface(g); });
}

void Surface::mousePressEvent(QMouseEvent* e) {
    if (!owner) return;
    Window* w = owner;
    auto pos = e->position().toPoint();
    guard([&] { w->mouseDownAt(pos.x(), pos.y()); });
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
    if (!owner) return;
    Window* w = owner;
    auto pos = e->position().toPoint();
    guard([&] { w->mouseDragAt(pos.x(), pos.y()); });
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
    if (!owner) return;
    Window* w = owner;
    auto pos = e->position().toPoint();
    guard([&] { w->mouseUpAt(pos.x(), pos.y()); });
}

void Surface::resizeEvent(QResizeEvent*) {
    if (!owner) return;
    Window* w = owner;
    int64_t nw = width(), nh = height();
    guard([&] { w->surfaceResized(nw, nh); });
}

WindowWidget::WindowWidget(Window* o) : owner(o) {
    surface = new Surface(o, this);
    setCentralWidget(surface);
    menuBar()->hide();
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    e->accept();
    if (!owner) return;
    Ref<Window> w = owner->shared_from_this();
    guard([&] { w->closeRequested(); });
}

bool WindowWidget::focusNextPrevChild(bool next) {
    // A Tab or Shift+Tab moves on from a widget that still holds the focus; Qt moves on from one
    // that can hold it no longer.
    const QWidget* from = QApplication::focusWidget();
    const bool byQt = from && (!from->isVisible() || !from->isEnabled());
    const bool outer = movingFocusOn_;
    movingFocusOn_ = outer || byQt;
    const bool moved = QMainWindow::focusNextPrevChild(next);
    movingFocusOn_ = outer;
    return moved;
}

void WindowWidget::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !owner) return;
    auto* sc = static_cast<QWindowStateChangeEvent*>(e);
    if (!(sc->oldState() & Qt::WindowMaximized) && (windowState() & Qt::WindowMaximized)) {
        Window* w = owner;
        guard([&] { w->wasMaximized(); });
    }
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Expose && owner && watched == windowHandle() && windowHandle()->isExposed()) {
        Window* w = owner;
        guard([&] { w->exposed(); });
    }
    return QMainWindow::eventFilter(watched, e);
}

FieldWidget::FieldWidget(TextField* o, QWidget* parent) : QLineEdit(parent), owner(o) {
    // Moves over the field keep its idea of where the pointer rests up to date.
    setMouseTracking(true);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!owner) return;
        TextField* f = owner;
        std::string s = t.toStdString();
        guard([&] { f->playerEdited(s); });
    });
}

bool FieldWidget::showsWhole(const QFont& font, const QString& text) const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this) - textMargins();
    // The line edit's own rule for a text that needs no scrolling: 2 pixels kept on each side, and
    // beside the text a pixel and room for the glyphs that overhang their advance.
    const QFontMetrics fm(font);
    const int overLeft = std::max(0, -fm.minLeftBearing());
    const int overRight = std::max(0, -fm.minRightBearing());
    const int used = qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 + overLeft + overRight;
    return overLeft + used <= r.width() - 2 * 2;
}

namespace {
std::string keyText(const QKeyEvent* k) {
    switch (k->key()) {
        case Qt::Key_Return: return "\r";
        case Qt::Key_Enter: return std::string(1, '\x03');
        case Qt::Key_Tab: return "\t";
        case Qt::Key_Backtab: return "\t";
        case Qt::Key_Backspace: return "\b";
        case Qt::Key_Delete: return std::string(1, '\x7f');
        case Qt::Key_Escape: return std::string(1, '\x1b');
        case Qt::Key_Left: return std::string(1, '\x1c');
        case Qt::Key_Right: return std::string(1, '\x1d');
        case Qt::Key_Up: return std::string(1, '\x1e');
        case Qt::Key_Down: return std::string(1, '\x1f');
        default: return k->text().toStdString();
    }
}
}  // namespace

bool FieldWidget::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::Move || e->type() == QEvent::Resize)
        notePointerIfOver();
    // Here rather than in keyPressEvent: Tab must be seen too before it moves the focus.
    if (e->type() == QEvent::KeyPress && owner) {
        auto* k = static_cast<QKeyEvent*>(e);
        std::string key = keyText(k);
        bool modifierOnly = key.empty() && k->text().isEmpty() &&
                            (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control ||
                             k->key() == Qt::Key_Alt || k->key() == Qt::Key_Meta);
        if (!modifierOnly) {
            TextField* f = owner;
            QPointer<FieldWidget> self(this);
            bool swallow = guardBool([&] { return f->keyDown(key); }, false);
            if (!self) return true;
            if (swallow) return true;
        }
    }
    return QLineEdit::event(e);
}

void FieldWidget::enterEvent(QEnterEvent* e) {
    QLineEdit::enterEvent(e);
    const QPoint at = e->globalPosition().toPoint();
    const bool arrived = pointerOver_ != at;
    pointerOver_ = at;
    if (!arrived || !owner) return;
    TextField* f = owner;
    guard([&] { f->mouseEntered(); });
}

void FieldWidget::leaveEvent(QEvent* e) {
    QLineEdit::leaveEvent(e);
    // A box or a menu opening over the field takes the pointer away without moving it.
    pointerOver_.reset();
    notePointerIfOver();
}

void FieldWidget::mouseMoveEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) pointerOver_ = e->globalPosition().toPoint();
    QLineEdit::mouseMoveEvent(e);
}

void FieldWidget::notePointerIfOver() {
    const QPoint at = QCursor::pos();
    if (isVisible() && rect().contains(mapFromGlobal(at))) pointerOver_ = at;
    else pointerOver_.reset();
}

void FieldWidget::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Only the player takes the focus: a click, a Tab or Shift+Tab pressed. The program's own
    // setFocus, getting it back when the window comes to the front or a box or menu closes, and Qt
    // moving it on from a widget being hidden or disabled are no taking of the focus.
    if (!owner) return;
    switch (e->reason()) {
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            break;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
            if (auto* w = dynamic_cast<const WindowWidget*>(window()); w && w->movingFocusOn()) return;
            break;
        default:
            return;
    }
    TextField* f = owner;
    guard([&] { f->focusTaken(); });
}

void FieldWidget::mousePressEvent(QMouseEvent* e) {
    // A click into a field of a window in the background gives the focus only once the window has
    // come to the front, as getting it back: the click is what takes it.
    if (owner && !hasFocus()) {
        QPointer<FieldWidget> self(this);
        TextField* f = owner;
        guard([&] { f->focusTaken(); });
        if (!self) return;
    }
    QLineEdit::mousePressEvent(e);
}

void FieldWidget::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!owner) return;
    switch (e->reason()) {
        // Switching to another window or opening a menu leaves the field where it was.
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            return;
        // So does reaching the menubar from the keyboard (Alt): the field is left only if the
        // focus goes on from the menubar to somewhere else than back to it.
        case Qt::MenuBarFocusReason:
            if (QWidget* bar = QApplication::focusWidget(); bar && bar != this) bar->installEventFilter(this);
            return;
        default:
            left();
    }
}

bool FieldWidget::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
            watched->removeEventFilter(this);
            // Qt names the new focus before it tells the old one.
            if (QApplication::focusWidget() != this) left();
        }
    }
    return QLineEdit::eventFilter(watched, e);
}

void FieldWidget::left() {
    if (!owner) return;
    TextField* f = owner;
    guard([&] { f->focusLost(); });
}

CanvasWidget::CanvasWidget(Canvas* o, QWidget* parent) : QWidget(parent), owner(o) {
    setFocusPolicy(Qt::NoFocus);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!owner) return;
    PainterGraphics g(p, width(), height());
    Canvas* c = owner;
    guardPaint([&] { c->paintOn(g); });
}

}  // namespace plat

// What every control shares: name and index, place and size, visibility, focus, anchors.
#include "platform/control.h"

#include <QWidget>
#include <algorithm>

#include "platform/qt_widgets.h"

namespace plat {

namespace {
// Keeps stored geometry, which may be any 64-bit value, inside the int range that Qt takes.
int clampInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1000000, 1000000)); }
}  // namespace

// The handle exists from construction, so members may use h_ without a null test; only h_->w
// varies.
Control::Control() : h_(std::make_unique<ControlHandle>()) {}

Control::~Control() {
    if (h_->timer) delete h_->timer.data();
}

QWidget* Control::widget() const { return h_->w.data(); }

// Name, index and window are stored before the widget is made; makeWidget may return null, and the
// values are shown only after it, so a new widget starts with everything set while the window was
// closed.
void Control::attach(Window* w, QWidget* parent, const std::string& name, int64_t index) {
    window_ = w;
    name_ = name;
    index_ = index;
    h_->w = makeWidget(parent);
    showGeometry();
    if (h_->w) {
        // An opaque control repaints alone: a bar that advances or a button that is pressed does
        // not make the window below it paint again (a game's paint may show a notice only once).
        if (!dynamic_cast<CanvasWidget*>(h_->w.data())) h_->w->setAutoFillBackground(true);
        h_->w->setVisible(visible_);
        h_->w->setEnabled(enabled_);
    }
    showFocusPolicy();
    showValues();
}

void Control::detach() {
    // The widgets' back-pointers to this control are cleared and the timer is stopped and
    // disconnected before the handle forgets the widget.
    if (auto* f = dynamic_cast<FieldWidget*>(h_->w.data())) f->owner = nullptr;
    if (auto* c = dynamic_cast<CanvasWidget*>(h_->w.data())) c->owner = nullptr;
    if (h_->timer) {
        h_->timer->stop();
        h_->timer->disconnect();
    }
    h_->w = nullptr;
}

// A negative width or height is shown as 0; the stored value stays negative.
void Control::showGeometry() {
    if (h_->w) h_->w->setGeometry(clampInt(left_), clampInt(top_), clampInt(std::max<int64_t>(width_, 0)),
                                  clampInt(std::max<int64_t>(height_, 0)));
}

// Each setter stores first, so with no widget the value waits for the next attach.
void Control::setLeft(int64_t v) { left_ = v; showGeometry(); }
void Control::setTop(int64_t v) { top_ = v; showGeometry(); }
void Control::setWidth(int64_t v) { width_ = v; showGeometry(); }
void Control::setHeight(int64_t v) { height_ = v; showGeometry(); }

void Control::setVisible(bool v) {
    visible_ = v;
    if (h_->w) h_->w->setVisible(v);
}

void Control::setEnabled(bool e) {
    enabled_ = e;
    if (h_->w) h_->w->setEnabled(e);
}

void Control::setFocus() {
    if (h_->w) h_->w->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const { return h_->w && h_->w->hasFocus(); }

bool Control::active() const { return h_->w && h_->w->isActiveWindow(); }

void Control::refresh() {
    // Repaints at once, and only a widget that is shown.
    if (h_->w && h_->w->isVisible()) h_->w->repaint();
}

void Control::setAnchors(bool left, bool top, bool right, bool bottom) {
    lockLeft_ = left;
    lockTop_ = top;
    lockRight_ = right;
    lockBottom_ = bottom;
}

void Control::setTabStop(bool on) {
    tabStop_ = on;
    showFocusPolicy();
}

void Control::showFocusPolicy() {
    // A tab stop takes the focus by Tab and click; any other control only by click.
    if (h_->w) h_->w->setFocusPolicy(takesTab() ? Qt::StrongFocus : Qt::ClickFocus);
}

// An edge anchored on the right moves the control by dw unless the left is anchored too, then it
// stretches: growing the window by 40 gives left + 40 or width + 40.
void Control::windowResized(int64_t dw, int64_t dh) {
    if (lockRight_) {
        if (lockLeft_) width_ += dw;
        else left_ += dw;
    }
    if (lockBottom_) {
        if (lockTop_) height_ += dh;
        else top_ += dh;
    }
    showGeometry();
}

}  // namespace plat

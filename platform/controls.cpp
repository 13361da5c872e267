// Push button, text field, progress bar, timer and canvas over their Qt widgets.
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "platform/control.h"
#include "platform/guard.h"
#include "platform/qt_widgets.h"

namespace plat {

namespace {
QFont fontOf(const FontValues& v) {
    QFont f = QApplication::font();
    if (!v.family.empty() && v.family != "System") f.setFamily(QString::fromStdString(v.family));
    // Sizes are pixels, like every other length the games give.
    if (v.size > 0) f.setPixelSize(std::max(1, static_cast<int>(v.size + 0.5)));
    f.setBold(v.bold);
    f.setItalic(v.italic);
    return f;
}
// Only the low 24 bits are kept, so a high byte in the value never reaches the colour and the
// result is always opaque.
QColor colorOf(uint32_t rgb) { return QColor::fromRgb(rgb & 0xFFFFFF); }
}  // namespace

// ---- push button

QWidget* PushButton::makeWidget(QWidget* parent) {
    auto* b = new QPushButton(parent);
    // Keeps the button from becoming a dialog's default button when it takes focus, so Return does
    // not press it.
    b->setAutoDefault(false);
    // The connection is tied to h_->context, so it ends when that object is destroyed, even though
    // the lambda captures this.
    QObject::connect(b, &QPushButton::clicked, &h_->context, [this] { push(); });
    return b;
}

void PushButton::showValues() {
    auto* b = static_cast<QPushButton*>(widget());
    if (!b) return;
    // QPushButton reads a single & as a mnemonic marker, so each one is doubled to show a literal
    // ampersand.
    b->setText(QString::fromStdString(caption_).replace("&", "&&"));
    b->setFont(fontOf(font_));
}

void PushButton::setCaption(const std::string& c) { caption_ = c; showValues(); }

void PushButton::push() {
    // A disabled button or one without a handler ignores the click. keep holds the control alive
    // while the handler runs, even if the handler drops the last other reference, and guard turns
    // any exception into a report.
    if (!enabled() || !onAction) return;
    auto keep = shared_from_this();
    guard([&] { onAction(*this); });
}

// ---- text field

QWidget* TextField::makeWidget(QWidget* parent) { return new FieldWidget(this, parent); }

void TextField::showValues() {
    auto* f = static_cast<QLineEdit*>(widget());
    if (!f) return;
    // Writes only when the text differs, because QLineEdit::setText moves the cursor to the end
    // and clears the undo history.
    if (f->text().toStdString() != text_) f->setText(QString::fromStdString(text_));
    f->setReadOnly(readOnly_);
    // QLineEdit repaints on these setters even when nothing changes, and games write their fields
    // from their paint: unchanged values must not start another paint of the window.
    if (f->hasFrame() != border_) f->setFrame(border_);
    Qt::Alignment a = align_ == TextAlign::Center ? Qt::AlignHCenter
                    : align_ == TextAlign::Right  ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    // The stored alignment always includes AlignVCenter, so the comparison uses the same combined
    // value that is set.
    if (f->alignment() != (a | Qt::AlignVCenter)) f->setAlignment(a | Qt::AlignVCenter);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Text, colorOf(textColor_));
    // A see-through answer field among white ones reads as disabled or missing, and games that
    // use such a field give it a background colour, so the colour is always drawn.
    pal.setColor(QPalette::Base, colorOf(backColor_));
    f->setPalette(pal);
    f->setFont(fontOf(font_));
}

void TextField::setText(const std::string& t) { text_ = t; showValues(); }

// Tries whole sizes from floor(largest) downward and stops at the first that FieldWidget says
// shows the text whole. For 14.7, it tries 14, then 13, and so on. If nothing down to 2 fits, the
// loop ends at 1. With no widget, largest comes back unchanged.
double TextField::textSizeShowingWhole(const std::string& text, double largest) const {
    auto* f = static_cast<FieldWidget*>(widget());
    if (!f) return largest;
    const QString t = QString::fromStdString(text);
    FontValues v = font_;
    for (v.size = std::floor(largest); v.size > 1; --v.size)
        if (f->showsWhole(fontOf(v), t)) break;
    return std::max(v.size, 1.0);
}
void TextField::setReadOnly(bool r) {
    readOnly_ = r;
    showValues();
    showFocusPolicy();
}
void TextField::setAlignment(TextAlign a) { align_ = a; showValues(); }
void TextField::setTextColor(uint32_t rgb) { textColor_ = rgb & 0xFFFFFF; showValues(); }
void TextField::setBackgroundColor(uint32_t rgb) { backColor_ = rgb & 0xFFFFFF; showValues(); }
void TextField::setHasBorder(bool b) { border_ = b; showValues(); }
void TextField::setTransparent(bool t) { transparent_ = t; showValues(); }

bool TextField::keyDown(const std::string& key) {
    if (!onKeyDown) return false;
    auto keep = shared_from_this();
    return onKeyDown(*this, key);
}

// text_ is updated even without a handler, so it always follows what the player typed. showValues
// is not called because the widget already shows the text.
void TextField::playerEdited(const std::string& t) {
    text_ = t;
    if (!onTextChange) return;
    auto keep = shared_from_this();
    onTextChange(*this);
}

void TextField::mouseEntered() {
    if (!onMouseEnter) return;
    auto keep = shared_from_this();
    onMouseEnter(*this);
}

void TextField::focusTaken() {
    if (!onFocusIn) return;
    auto keep = shared_from_this();
    onFocusIn(*this);
}

void TextField::focusLost() {
    if (!onFocusOut) return;
    auto keep = shared_from_this();
    onFocusOut(*this);
}

// ---- progress bar

QWidget* ProgressBar::makeWidget(QWidget* parent) {
    auto* p = new QProgressBar(parent);
    p->setTextVisible(false);
    p->setMinimum(0);
    return p;
}

void ProgressBar::showValues() {
    auto* p = static_cast<QProgressBar*>(widget());
    if (!p) return;
    // Qt keeps ints and ignores values outside the range; the bar shows the clamped value.
    int mx = static_cast<int>(std::clamp<int64_t>(maximum_, 0, INT32_MAX));
    p->setMaximum(mx);
    p->setValue(static_cast<int>(std::clamp<int64_t>(value_, 0, mx)));
    // The widget property records the look last applied, so the palette is rebuilt only when the
    // flag changes. An unset property reads as false, so the first refresh with the flag off keeps
    // the default palette.
    if (keepActiveLook_ == p->property("keepsActiveLook").toBool()) return;
    p->setProperty("keepsActiveLook", keepActiveLook_);
    if (!keepActiveLook_) {
        p->setPalette(QPalette());
        return;
    }
    QPalette pal = p->palette();
    // Copies every Active colour into the Inactive group, so the bar looks the same when its
    // window is in the background.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        pal.setColor(QPalette::Inactive, r, pal.color(QPalette::Active, r));
    }
    p->setPalette(pal);
}

void ProgressBar::setMaximum(int64_t m) { maximum_ = m; showValues(); }
void ProgressBar::setValue(int64_t v) { value_ = v; showValues(); }
void ProgressBar::setKeepsActiveLook(bool on) { keepActiveLook_ = on; showValues(); }

// ---- timer

Timer::Timer() { setVisible(false); }

QWidget* Timer::makeWidget(QWidget* parent) {
    // The QTimer is parented to the given widget and is deleted with it. A null return means the
    // timer has no widget of its own.
    h_->timer = new QTimer(parent);
    QObject::connect(h_->timer, &QTimer::timeout, &h_->context, [this] { fire(); });
    return nullptr;
}

void Timer::showValues() {
    if (!h_->timer) return;
    // Periods below 1 ms become 1, so 0 or a negative period gives a 1 ms interval.
    h_->timer->setInterval(static_cast<int>(std::clamp<int64_t>(period_, 1, INT32_MAX)));
    // Starts only an idle timer, because start() on an active timer restarts its countdown.
    if (enabled() && !h_->timer->isActive()) h_->timer->start();
    if (!enabled()) h_->timer->stop();
}

void Timer::setPeriod(int64_t ms) { period_ = ms; showValues(); }

void Timer::setEnabled(bool e) {
    // The base flag is set first, so showValues reads the new enabled() value.
    Control::setEnabled(e);
    showValues();
}

void Timer::fire() {
    if (!onAction) return;
    auto keep = shared_from_this();
    guard([&] { onAction(*this); });
}

// ---- canvas

QWidget* Canvas::makeWidget(QWidget* parent) { return new CanvasWidget(this, parent); }

void Canvas::paintOn(Graphics& g) {
    if (!onPaint) return;
    auto keep = shared_from_this();
    onPaint(*this, g);
}

}  // namespace plat

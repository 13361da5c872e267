// Windows over QMainWindow: building and opening, look and place, repaint, focus and closing.
#include "platform/window.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/control.h"
#include "platform/guard.h"
#include "platform/menu_item.h"
#include "platform/menu_mirror.h"
#include "platform/qt_widgets.h"
#include "platform/screens.h"
#include "platform/window_frame.h"

namespace plat {

namespace {
// Never destroyed: windows still open at exit must not be torn down after Qt is gone.
std::vector<Ref<Window>>& registry() {
    static auto* open = new std::vector<Ref<Window>>;
    return *open;
}
int clampInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1000000, 1000000)); }
}  // namespace

Window::Window() = default;

Window::~Window() {
    mirror_.reset();
    for (auto& c : controls_) c->detach();
    if (w_) {
        w_->owner = nullptr;
        w_->surface->owner = nullptr;
        w_->deleteLater();
    }
}

void Window::build() {
    w_ = new WindowWidget(this);
    // Made on the screen in use, so that the framework and the window manager put it there.
    if (QScreen* s = qtScreen(screenInUse())) w_->setScreen(s);
    Layout();
    CreateControls();
    AddMenuHandlers();
    registry().push_back(shared_from_this());
    opened_ = true;
    for (size_t i = 0; i < controls_.size(); ++i) {
        Ref<Control> c = controls_[i];
        if (c->onOpen) c->onOpen(*c);
    }
    Event_Open();
    if (visibleAtCreation_ && !closed_) show();
}

std::string Window::title() const { return w_ ? w_->windowTitle().toStdString() : std::string(); }
void Window::setTitle(const std::string& t) {
    if (w_) w_->setWindowTitle(QString::fromStdString(t));
}

namespace {
// Frames exist only where a window manager draws them; elsewhere a window is placed at once.
bool framedLater() { return QGuiApplication::platformName() == "xcb"; }

QMargins frameOf(const QWidget& w) {
    const QWindow* h = w.windowHandle();
    return h ? h->frameMargins() : QMargins();
}

// The free area of the screen the window is meant for (screenFor), never that of a neighbour that
// one border pixel touches. Nothing without a screen.
std::optional<QRect> freeAreaFor(const QRect& outer) {
    const int64_t i = screenFor(Area{outer.x(), outer.y(), outer.width(), outer.height()});
    if (i < 0) return std::nullopt;
    const Area a = screen(i).available;
    return QRect(clampInt(a.left), clampInt(a.top), clampInt(a.width), clampInt(a.height));
}

// Slides the frame into the free area; one larger than it keeps its top left corner there.
QRect inside(QRect frame, const QRect& free) {
    auto fit = [](int at, int size, int lo, int room) { return size >= room ? lo : std::clamp(at, lo, lo + room - size); };
    frame.moveTo(fit(frame.x(), frame.width(), free.x(), free.width()),
                 fit(frame.y(), frame.height(), free.y(), free.height()));
    return frame;
}
}  // namespace

Margins Window::frame() const {
    if (!w_) return {};
    const QMargins m = frameOf(*w_);
    return Margins{m.left(), m.top(), m.right(), m.bottom()};
}

int64_t Window::left() const {
    if (!w_) return 0;
    if (placePending_ && wantLeft_) return *wantLeft_;
    return w_->geometry().x() - frame().left;
}
int64_t Window::top() const {
    if (!w_) return 0;
    if (placePending_ && wantTop_) return *wantTop_;
    return w_->geometry().y() - frame().top;
}
void Window::setLeft(int64_t x) {
    wantLeft_ = x;
    askPlace();
}
void Window::setTop(int64_t y) {
    wantTop_ = y;
    askPlace();
}

// Where frames come later, the place is taken once the window manager has framed the window.
bool Window::canPlaceNow() const { return exposedOnce_ || !framedLater(); }

void Window::askPlace() {
    placePending_ = true;
    if (w_ && w_->isVisible() && canPlaceNow()) takePlace();
}

// Before the window is first shown: on the screen asked, at the height where the system puts a
// new window (its middle), so that the window manager frames it on that screen.
void Window::placeBeforeShown() {
    const QRect client = w_->geometry();
    const int x = wantLeft_ ? clampInt(*wantLeft_) : client.x();
    int y = wantTop_ ? clampInt(*wantTop_) : client.y();
    if (!wantTop_)
        if (const auto free = freeAreaFor(QRect(QPoint(x, y), client.size())))
            y = free->y() + std::max(0, (free->height() - client.height()) / 2);
    w_->setGeometry(QRect(QPoint(x, y), client.size()));
}

void Window::takePlace() {
    placePending_ = false;
    moveFrame(wantLeft_, wantTop_);
}

void Window::keepOnFreeArea() { moveFrame(std::nullopt, std::nullopt); }

// The frame's left and top edges where asked (else where they are), slid into the free area.
void Window::moveFrame(std::optional<int64_t> left, std::optional<int64_t> top) {
    // A maximised window is laid on the free area by the window manager; moving it would undo that.
    if (!w_ || (w_->windowState() & Qt::WindowMaximized)) return;
    const QMargins m = frameOf(*w_);
    const QRect client = w_->geometry();
    QRect outer = client.marginsAdded(m);
    if (left) outer.moveLeft(clampInt(*left));
    if (top) outer.moveTop(clampInt(*top));
    if (const auto free = freeAreaFor(outer)) outer = inside(outer, *free);
    const QPoint to = outer.topLeft() + QPoint(m.left(), m.top());
    if (to != client.topLeft()) w_->setGeometry(QRect(to, client.size()));
}

void Window::exposed() {
    const bool first = !exposedOnce_;
    exposedOnce_ = true;
    if (placePending_) takePlace();
    if (!first) return;
    // The window manager may change the frame once more just after mapping the window (a window
    // shown maximised and then brought to its own size gets its borders back): look again.
    std::weak_ptr<Window> weak = weak_from_this();
    for (int ms : {250, 750})
        QTimer::singleShot(ms, w_, [weak] {
            if (std::shared_ptr<Window> w = weak.lock()) guard([&] { w->keepOnFreeArea(); });
        });
}

int64_t Window::menuBarHeight() const {
    if (!w_ || !mirror_) return 0;
    QMenuBar* mb = w_->menuBar();
    return mb->isNativeMenuBar() ? 0 : mb->sizeHint().height();
}

Margins Window::decoration() const {
    Margins m;
    if (w_ && w_->isVisible() && exposedOnce_) {
        m = frame();
    } else if (const auto estimate = w_ ? estimatedFrame(*w_) : std::nullopt) {
        m = *estimate;
    } else {
        for (const auto& w : registry()) {
            if (!w->w_ || !w->w_->isVisible() || w->kind_ != WindowKind::Document) continue;
            const Margins f = w->frame();
            if (f.left || f.top || f.right || f.bottom) {
                m = f;
                break;
            }
        }
    }
    m.top += menuBarHeight();
    return m;
}

int64_t Window::width() const { return w_ ? w_->width() : 0; }
int64_t Window::height() const { return w_ ? w_->height() - menuBarHeight() : 0; }
void Window::setWidth(int64_t w) {
    if (w_) w_->resize(clampInt(w), w_->height());
}
void Window::setHeight(int64_t h) {
    if (w_) w_->resize(w_->width(), clampInt(h + menuBarHeight()));
}
void Window::setMinimumSize(int64_t w, int64_t h) {
    if (w_) w_->setMinimumSize(clampInt(w), clampInt(h + menuBarHeight()));
}
void Window::setMaximumSize(int64_t w, int64_t h) {
    if (w_) w_->setMaximumSize(std::min(clampInt(w), QWIDGETSIZE_MAX), std::min(clampInt(h), QWIDGETSIZE_MAX));
}
void Window::setResizable(bool r) {
    resizable_ = r;
    if (!w_) return;
    if (r) {
        w_->setMinimumSize(0, 0);
        w_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        w_->setFixedSize(w_->size());
    }
    applyFlags();
}
void Window::setKind(WindowKind k) {
    kind_ = k;
    applyFlags();
}
void Window::setMinimizeBox(bool on) {
    minimizeBox_ = on;
    applyFlags();
}
void Window::setMaximizeBox(bool on) {
    maximizeBox_ = on;
    applyFlags();
}

void Window::applyFlags() {
    if (!w_) return;
    Qt::WindowFlags f = kind_ == WindowKind::Floating ? Qt::Tool : Qt::Window;
    f |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (minimizeBox_ && kind_ == WindowKind::Document) f |= Qt::WindowMinimizeButtonHint;
    if (maximizeBox_ && resizable_ && kind_ == WindowKind::Document) f |= Qt::WindowMaximizeButtonHint;
    bool wasVisible = w_->isVisible();
    w_->setWindowFlags(f);
    if (wasVisible) w_->show();
}

void Window::setBackgroundColor(uint32_t rgb) {
    backColor_ = rgb & 0xFFFFFF;
    if (w_) w_->surface->update();
}
void Window::setHasBackgroundColor(bool on) {
    hasBackColor_ = on;
    if (w_) w_->surface->update();
}
void Window::setBackdrop(const Picture& p) {
    backdrop_ = p;
    if (w_) w_->surface->update();
}

void Window::setMenuBar(const Ref<MenuItem>& bar) {
    mirror_.reset();
    menuBar_ = bar;
    if (!w_) return;
    if (bar) {
        w_->menuBar()->setNativeMenuBar(false);
        w_->menuBar()->show();
        mirror_ = std::make_unique<MenuBarMirror>(this, w_->menuBar(), bar);
    } else {
        w_->menuBar()->clear();
        w_->menuBar()->hide();
    }
}

void Window::show() {
    if (!w_) return;
    if (placePending_ && !exposedOnce_ && !w_->isVisible()) placeBeforeShown();
    w_->show();
    if (QGuiApplication::platformName() != "offscreen") w_->raise();
    if (QWindow* h = w_->windowHandle()) h->installEventFilter(w_);
    if (placePending_ && canPlaceNow()) takePlace();
}
void Window::hide() {
    if (w_) w_->hide();
}
bool Window::visible() const { return w_ && w_->isVisible(); }

void Window::maximize() {
    if (w_) w_->setWindowState(w_->windowState() | Qt::WindowMaximized);
}
bool Window::isMaximized() const { return w_ && w_->isMaximized(); }

void Window::takeFocus() {
    if (!w_) return;
    // Parked on the surface rather than cleared: a window with no focus widget hands the focus to
    // its first field when it comes back to the front (when a box closes, say).
    w_->surface->setFocus(Qt::OtherFocusReason);
    w_->activateWindow();
}

bool Window::isActive() const { return w_ && w_->isActiveWindow(); }

void Window::refresh() {
    if (!w_ || painting_ || !w_->isVisible()) return;
    w_->surface->repaint();
}

void Window::close() {
    if (closed_ || !w_) return;
    closed_ = true;
    Ref<Window> keep = shared_from_this();  // the registry may hold the last reference
    struct Teardown {
        Window* self;
        ~Teardown() {
            for (auto& c : self->controls_) c->detach();
            self->mirror_.reset();
            WindowWidget* w = self->w_;
            self->w_ = nullptr;
            w->owner = nullptr;
            w->surface->owner = nullptr;
            w->hide();
            w->deleteLater();
            auto& reg = registry();
            reg.erase(std::remove(reg.begin(), reg.end(), self->shared_from_this()), reg.end());
        }
    } teardown{this};
    Event_Close();
    for (size_t i = 0; i < controls_.size(); ++i) {
        Ref<Control> c = controls_[i];
        if (c->onClose) c->onClose(*c);
    }
}

void Window::addControl(const Ref<Control>& c, const std::string& name, int64_t index) {
    if (!c) throwNilObject();
    if (!w_) return;
    if (anchorW_ < 0) {
        anchorW_ = width();
        anchorH_ = height();
    }
    c->attach(this, w_->surface, name, index);
    controls_.push_back(c);
}

Ref<Control> Window::findControl(const std::string& name, int64_t index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

void Window::bindMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::hasMenuHandler(const std::string& itemName) const {
    return menuHandlers_.count(itemName) > 0;
}

bool Window::chooseMenuItem(const Ref<MenuItem>& item) {
    Ref<Window> keep = shared_from_this();
    if (item->Event_Action()) return true;
    auto it = menuHandlers_.find(item->name());
    if (it == menuHandlers_.end()) return false;
    auto handler = it->second;  // the handler may rebind while it runs
    return handler();
}

namespace {
void enableAuto(const Window& w, const Ref<MenuItem>& m) {
    for (int64_t i = 0; i < m->count(); ++i) {
        Ref<MenuItem> it = m->item(i);
        if (it->autoEnable()) it->setEnabled(it->count() > 0 || w.hasMenuHandler(it->name()));
        enableAuto(w, it);
    }
}
void raiseEnableMenu(const Ref<MenuItem>& m) {
    for (int64_t i = 0; i < m->count(); ++i) {
        Ref<MenuItem> it = m->item(i);
        it->Event_EnableMenu();
        raiseEnableMenu(it);
    }
}
}  // namespace

void Window::prepareMenus() {
    if (!menuBar_) return;
    Ref<Window> keep = shared_from_this();
    Ref<MenuItem> bar = menuBar_;
    enableAuto(*this, bar);
    raiseEnableMenu(bar);
    Event_EnableMenuItems();
}

std::vector<Ref<Window>> Window::openWindows() { return registry(); }

void Window::closeAll() {
    auto all = registry();
    for (auto& w : all) guard([&] { w->close(); });
}

QWidget* Window::topWidget() const { return w_; }
QWidget* Window::surface() const { return w_ ? w_->surface : nullptr; }

void Window::paintSurface(Graphics& g) {
    painting_ = true;
    struct Done { bool& f; ~Done() { f = false; } } done{painting_};
    Event_Paint(g);
}

bool Window::mouseDownAt(int64_t x, int64_t y) {
    tracking_ = false;
    tracking_ = Event_MouseDown(x, y);
    return tracking_;
}

void Window::mouseDragAt(int64_t x, int64_t y) {
    if (tracking_) Event_MouseDrag(x, y);
}

void Window::mouseUpAt(int64_t x, int64_t y) {
    if (!tracking_) return;
    tracking_ = false;
    Event_MouseUp(x, y);
}

void Window::surfaceResized(int64_t w, int64_t h) {
    if (anchorW_ >= 0 && (w != anchorW_ || h != anchorH_)) {
        int64_t dw = w - anchorW_, dh = h - anchorH_;
        anchorW_ = w;
        anchorH_ = h;
        for (auto& c : controls_) c->windowResized(dw, dh);
    }
    if (opened_ && !closed_) Event_Resized();
}

void Window::wasMaximized() {
    if (opened_ && !closed_) Event_Maximize();
}

void Window::closeRequested() { close(); }

}  // namespace plat

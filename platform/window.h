// Windows: building, opening and closing, look, menubar, focus, repaint and the window events.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/ref.h"

class QWidget;

namespace plat {

class Control;
class MenuItem;
class WindowWidget;
class MenuBarMirror;

enum class WindowKind { Document, Floating };

// What a window adds on each side of its drawing area.
struct Margins {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
};

// Subclass it, override the events, and make one with Window::create<T>(): the building steps
// run (Layout, CreateControls, AddMenuHandlers), then each control's open event in creation
// order, then Event_Open, and the window is shown. An open window keeps itself alive until it
// closes; after closing, every operation on it is harmless and does nothing.
class Window : public std::enable_shared_from_this<Window> {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    template <class T, class... Args>
    static Ref<T> create(Args&&... args) {
        Ref<T> w = makeRef<T>(std::forward<Args>(args)...);
        w->build();
        return w;
    }

    // Building steps.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}

    // Events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Paint(Graphics& g) {}
    // True asks for the drag and release events of this press.
    virtual bool Event_MouseDown(int64_t x, int64_t y) { return false; }
    virtual void Event_MouseDrag(int64_t x, int64_t y) {}
    virtual void Event_MouseUp(int64_t x, int64_t y) {}
    virtual void Event_Resized() {}
    virtual void Event_Maximize() {}
    // Just before a menu of this window opens, after the automatic enabling and the items' own events.
    virtual void Event_EnableMenuItems() {}

    // Look and place. The left and top are those of the whole window, frame and title bar
    // included; sizes are those of the drawing area below the menubar. A place asked before the
    // window manager has framed the window is taken once it has, and the frame is kept within
    // the free area of its screen; the edge not asked stays where the system put it.
    std::string title() const;
    void setTitle(const std::string& t);
    int64_t left() const;
    void setLeft(int64_t x);
    int64_t top() const;
    void setTop(int64_t y);
    int64_t width() const;
    void setWidth(int64_t w);
    int64_t height() const;
    void setHeight(int64_t h);
    // What this window adds around its drawing area: its menubar, and the frame that the window
    // manager draws around this very window (asked of it before the window is shown; failing
    // that, as measured on a document window on screen; none on a platform without frames).
    Margins decoration() const;
    void setMinimumSize(int64_t w, int64_t h);
    void setMaximumSize(int64_t w, int64_t h);
    void setResizable(bool r);
    WindowKind kind() const { return kind_; }
    void setKind(WindowKind k);
    // Title-bar boxes (the close box is always there).
    void setMinimizeBox(bool on);
    void setMaximizeBox(bool on);
    uint32_t backgroundColor() const { return backColor_; }
    void setBackgroundColor(uint32_t rgb);
    bool hasBackgroundColor() const { return hasBackColor_; }
    void setHasBackgroundColor(bool on);
    // Drawn at the top left at its own size, under the paint event; a null picture draws nothing.
    const Picture& backdrop() const { return backdrop_; }
    void setBackdrop(const Picture& p);
    Ref<MenuItem> menuBar() const { return menuBar_; }
    void setMenuBar(const Ref<MenuItem>& bar);
    // Whether create() shows the window once it has opened (true unless set otherwise in Layout).
    void setVisibleAtCreation(bool v) { visibleAtCreation_ = v; }

    void show();
    void hide();
    bool visible() const;
    bool isOpen() const { return opened_ && !closed_; }
    bool isClosed() const { return closed_; }
    void maximize();
    bool isMaximized() const;
    // The window keeps the keyboard focus itself: no control of it keeps it.
    void takeFocus();
    bool isActive() const;
    // Paints the whole window before it returns; asked while this window paints, does nothing.
    void refresh();
    bool isPainting() const { return painting_; }
    // Closes the window: Event_Close, the controls' close events, then it goes.
    void close();

    // Controls: added under a name (array elements with their index, single controls with -1).
    void addControl(const Ref<Control>& c, const std::string& name, int64_t index = -1);
    Ref<Control> findControl(const std::string& name, int64_t index = -1) const;
    // The control of that name and index and class; nil when there is none.
    template <class T>
    Ref<T> control(const std::string& name, int64_t index = -1) const {
        return as<T>(findControl(name, index));
    }
    const std::vector<Ref<Control>>& controls() const { return controls_; }

    // Window-level menu handlers, bound by item name; the result is the handled flag.
    void bindMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool hasMenuHandler(const std::string& itemName) const;
    // The player chose the item in this window: its own action first, else this window's handler.
    // Returns the handled flag; errors are left to the caller.
    bool chooseMenuItem(const Ref<MenuItem>& item);
    // What runs before a menu of this window opens (automatic enabling, items' events, Event_EnableMenuItems).
    void prepareMenus();

    // Every window that is open, oldest first.
    static std::vector<Ref<Window>> openWindows();
    // Tests: close every open window.
    static void closeAll();

    // The layer and tests: the Qt top-level widget and the drawing surface (null once closed).
    QWidget* topWidget() const;
    QWidget* surface() const;

    // Called by the Qt side; not for the system's code.
    void paintSurface(Graphics& g);
    bool mouseDownAt(int64_t x, int64_t y);
    void mouseDragAt(int64_t x, int64_t y);
    void mouseUpAt(int64_t x, int64_t y);
    void surfaceResized(int64_t w, int64_t h);
    void wasMaximized();
    void closeRequested();
    // The window manager has framed the shown window and it is on screen.
    void exposed();

private:
    void build();
    int64_t menuBarHeight() const;
    void applyFlags();
    Margins frame() const;
    bool canPlaceNow() const;
    void askPlace();
    void placeBeforeShown();
    void takePlace();
    void keepOnFreeArea();
    void moveFrame(std::optional<int64_t> left, std::optional<int64_t> top);

    WindowWidget* w_ = nullptr;  // owned; null once closed
    std::unique_ptr<MenuBarMirror> mirror_;
    std::vector<Ref<Control>> controls_;
    std::map<std::string, std::function<bool()>> menuHandlers_;
    Ref<MenuItem> menuBar_;
    Picture backdrop_;
    WindowKind kind_ = WindowKind::Document;
    uint32_t backColor_ = 0xFFFFFF;
    bool hasBackColor_ = false;
    bool minimizeBox_ = true, maximizeBox_ = true, resizable_ = true;
    bool visibleAtCreation_ = true;
    bool opened_ = false, closed_ = false, painting_ = false, tracking_ = false;
    int64_t anchorW_ = -1, anchorH_ = -1;
    // The frame's place asked by the system; taken once the window is framed.
    std::optional<int64_t> wantLeft_, wantTop_;
    bool placePending_ = false, exposedOnce_ = false;
};

}  // namespace plat

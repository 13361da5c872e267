// The frame estimate over X11: the window manager's answer to a frame-extents request.
#include "platform/window_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace plat {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(r);
    return a;
}

// The 32-bit values of a property, at most max of them.
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type, uint32_t max) {
    std::vector<uint32_t> out;
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, max), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    return out;
}

bool supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t what) {
    const std::vector<uint32_t> all = cardinals(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    for (uint32_t a : all)
        if (a == what) return true;
    return false;
}

}  // namespace

std::optional<Margins> estimatedFrame(QWidget& top) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const auto w = static_cast<xcb_window_t>(top.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !supported(c, root, request)) return std::nullopt;

    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    // A window manager answers at once; one that never does costs a short wait, once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    // Polls the property every 5 ms, about 100 reads at most, rather than waiting for a property
    // event; the loop reads at least once even if the deadline has passed.
    do {
        const std::vector<uint32_t> v = cardinals(c, w, extents, XCB_ATOM_CARDINAL, 4);
        // The property gives left, right, top, bottom while Margins takes left, top, right,
        // bottom: extents {2, 2, 24, 2} become left 2, top 24, right 2, bottom 2.
        if (v.size() == 4) return Margins{v[0], v[2], v[1], v[3]};  // left, right, top, bottom
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
}

}  // namespace plat

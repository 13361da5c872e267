// The frame that the window manager draws around a top-level window, known before it is shown.
#pragma once
#include <optional>

#include "platform/window.h"

class QWidget;

namespace plat {

// Asks the window manager what frame it will give this window (its kind, boxes and size limits
// as set so far) without showing it. Nothing when the platform has no window manager that
// answers such a request; the window gets its native handle either way.
std::optional<Margins> estimatedFrame(QWidget& top);

}  // namespace plat

// The one door through which every event enters the system from Qt: no exception ever leaves it.
#pragma once
#include <functional>

#include "platform/exceptions.h"

namespace plat {

// Runs fn; an escaping error goes to the application's unhandled-error handler and the program
// goes on. std::bad_alloc counts as OutOfMemoryException, any other exception as an unlisted kind.
void guard(const std::function<void()>& fn) noexcept;
// The same for handlers with an answer; fallback is answered when fn fails.
bool guardBool(const std::function<bool()>& fn, bool fallback) noexcept;

// Hands one error to the application's handler (used by guard; never throws).
void reportUnhandled(const RuntimeException& error) noexcept;

// Tests: count of errors reported since start.
int unhandledCount();

}  // namespace plat

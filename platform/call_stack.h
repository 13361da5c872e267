// The call stack of an error: the call sites taken where it is made, named when it is reported.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The call sites of the active calls, innermost first. Cheap: nothing is named yet.
std::vector<uintptr_t> captureStackAddresses();

// One entry per function of the system, innermost first: "Module.Class.function%(signature)".
// Functions inlined by the compiler count as the functions they are; the platform's raisers and
// checked accessors, lambdas and the standard library's plumbing are left out; the list stops at
// the event guard (beyond it lie the framework's frames) or after main.
std::vector<std::string> stackEntries(const std::vector<uintptr_t>& addresses);

// Turns one demangled C++ name into the "Dotted.name%(signature)" form.
std::string stackEntryFromDemangled(const std::string& demangled);

}  // namespace plat

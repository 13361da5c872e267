// Naming a call stack. GCC's libbacktrace reads the program's debug information, which names the
// functions that the optimiser inlined, and its full symbol table, which names functions that have
// no dynamic symbol and the cold parts that the optimiser splits off a function.
#include "platform/call_stack.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <unwind.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace plat {

namespace {

std::string demangle(const char* sym) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(sym, nullptr, nullptr, &status),
                                               std::free);
    return (status == 0 && out) ? std::string(out.get()) : std::string(sym);
}

void ignoreError(void*, const char*, int) {}

// Made for the first error that is named and kept: libbacktrace holds on to what it has read.
backtrace_state* symbols() {
    static backtrace_state* state = backtrace_create_state(nullptr, 1, ignoreError, nullptr);
    return state;
}

// The capture machinery and the platform's own checked accessors: the failing function is their caller.
bool isCaptureFrame(const std::string& entry) {
    for (const char* p : {"plat.Array", "plat.Ref<", "plat.cast<", "plat.WeakRef<"})
        if (entry.starts_with(p)) return true;
    // The same accessors made for a type of internal linkage, inlined: debug information names
    // them without their scope.
    if (entry == "operator->" || entry == "operator*") return true;
    if (entry.starts_with("cast<") && entry.find('%') == std::string::npos) return true;
    return entry.starts_with("plat.captureStack") || entry.starts_with("plat.throw") ||
           entry.starts_with("plat.RuntimeException.") ||
           (entry.starts_with("plat.") && entry.find("Exception.") != std::string::npos &&
            entry.find("Exception%") != std::string::npos);
}

// No function of the system: a lambda's body (the function that runs it is listed) or the
// standard library's machinery between two functions of the system.
bool isPlumbing(const std::string& name) {
    if (name == "operator()" || name.ends_with("}.operator()")) return true;
    if (name.starts_with("std.") || name.starts_with("__gnu_cxx.")) return true;
    // Debug information names the library's helpers made for a lambda without their scope:
    // their reserved names (leading "__", or "_" and a capital) tell them.
    const bool scoped = name.substr(0, name.find('<')).find('.') != std::string::npos;
    const bool reserved = name.size() > 1 && name[0] == '_' &&
                          (name[1] == '_' || std::isupper(static_cast<unsigned char>(name[1])));
    return reserved && !scoped;
}

// Where the parameter list begins (the last bracket at the top level) and where the name begins
// (after a template function's return type).
struct NameShape {
    size_t params = std::string::npos;
    size_t nameStart = 0;
};

NameShape shapeOf(const std::string& s) {
    NameShape out;
    int depth = 0;
    bool afterOperator = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (depth == 0 && s.compare(i, 8, "operator") == 0 &&
            (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
            // An operator's own brackets are part of its name; a conversion operator's blank
            // ("operator bool") is no return type's.
            size_t j = i + 8;
            if (s.compare(j, 2, "()") == 0) j += 2;
            else
                while (j < s.size() && std::strchr("<>=!+-*/%^&|~[],", s[j])) ++j;
            afterOperator = true;
            i = j - 1;
            continue;
        }
        switch (s[i]) {
            case '<': case '{': ++depth; break;
            case '>': case '}': --depth; break;
            case '(':
                if (depth == 0) out.params = i;
                ++depth;
                break;
            case ')': --depth; break;
            case ' ':
                if (depth == 0 && !afterOperator && out.params == std::string::npos) out.nameStart = i + 1;
                break;
            default: break;
        }
    }
    return out;
}

// The functions active at one call site, innermost first: those inlined there, then the one
// whose code holds it.
std::vector<std::string> functionsAt(uintptr_t pc) {
    std::vector<std::string> names;
    if (backtrace_state* st = symbols()) {
        backtrace_pcinfo(
            st, pc,
            [](void* data, uintptr_t, const char*, int, const char* fn) {
                if (fn) static_cast<std::vector<std::string>*>(data)->push_back(demangle(fn));
                return 0;
            },
            ignoreError, &names);
        // Debug information names a function of internal linkage without its scope or signature;
        // the symbol table has both for the function whose code this is.
        std::string sym;
        backtrace_syminfo(
            st, pc,
            [](void* data, uintptr_t, const char* s, uintptr_t, uintptr_t) {
                if (s) *static_cast<std::string*>(data) = demangle(s);
            },
            ignoreError, &sym);
        if (!sym.empty()) {
            if (names.empty()) names.push_back(sym);
            else if (shapeOf(names.back()).params == std::string::npos) names.back() = sym;
        }
    }
    if (names.empty()) {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(pc), &info) && info.dli_sname) names.push_back(demangle(info.dli_sname));
    }
    return names;
}

}  // namespace

std::string stackEntryFromDemangled(const std::string& demangled) {
    std::string s = demangled;
    const std::string anon = "(anonymous namespace)";
    for (size_t p; (p = s.find(anon)) != std::string::npos;) s.replace(p, anon.size(), "anonymous");
    // A part that the optimiser split off or specialised is the function it comes from.
    for (size_t p; (p = s.find(" [clone ")) != std::string::npos;) {
        size_t e = s.find(']', p);
        s.erase(p, e == std::string::npos ? std::string::npos : e - p + 1);
    }
    const NameShape shape = shapeOf(s);
    const size_t end = shape.params == std::string::npos ? s.size() : shape.params;
    const size_t start = shape.nameStart < end ? shape.nameStart : 0;
    const std::string name = s.substr(start, end - start);
    const std::string sig = s.substr(end);
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return sig.empty() ? dotted : dotted + "%" + sig;
}

__attribute__((noinline)) std::vector<uintptr_t> captureStackAddresses() {
    std::vector<uintptr_t> out;
    out.reserve(64);
    // The unwinder starts at this function (glibc's backtrace would start inside a sanitizer's
    // wrapper of it).
    _Unwind_Backtrace(
        [](_Unwind_Context* context, void* data) {
            auto& calls = *static_cast<std::vector<uintptr_t>*>(data);
            int exact = 0;
            const uintptr_t ip = _Unwind_GetIPInfo(context, &exact);
            if (ip == 0) return _URC_END_OF_STACK;
            // A return address lies after its call, even past the caller's end when the callee
            // never returns: the call is the byte before it.
            calls.push_back(exact ? ip : ip - 1);
            return calls.size() < 128 ? _URC_NO_REASON : _URC_END_OF_STACK;
        },
        &out);
    return out;
}

std::vector<std::string> stackEntries(const std::vector<uintptr_t>& addresses) {
    std::vector<std::string> out;
    for (uintptr_t call : addresses) {
        for (const std::string& fn : functionsAt(call)) {
            std::string entry = stackEntryFromDemangled(fn);
            const std::string name = entry.substr(0, entry.find('%'));
            if (out.empty() && isCaptureFrame(entry)) continue;
            if (isPlumbing(name)) continue;
            // Frames above the event guard are the framework's, not the system's.
            if (name.starts_with("plat.guard")) return out;
            if (!out.empty() && out.back() == entry) continue;
            out.push_back(std::move(entry));
            if (name == "main") return out;
        }
    }
    return out;
}

}  // namespace plat

// Call-stack capture for the system's exceptions.
#include "platform/exceptions.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace plat {

namespace {

std::string demangle(const char* sym) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(sym, nullptr, nullptr, &status),
                                               std::free);
    return (status == 0 && out) ? std::string(out.get()) : std::string(sym);
}

// Capture machinery and the platform's own checked accessors: the failing function is their caller.
bool isCaptureFrame(const std::string& entry) {
    for (const char* p : {"plat.Array", "plat.Ref<", "plat.cast<", "plat.WeakRef<"})
        if (entry.rfind(p, 0) == 0) return true;
    return entry.rfind("plat.captureStack", 0) == 0 || entry.rfind("plat.throw", 0) == 0 ||
           entry.rfind("plat.RuntimeException.", 0) == 0 ||
           (entry.rfind("plat.", 0) == 0 && entry.find("Exception.") != std::string::npos &&
            entry.find("Exception%") != std::string::npos);
}

}  // namespace

std::string stackEntryFromDemangled(const std::string& demangled) {
    std::string s = demangled;
    const std::string anon = "(anonymous namespace)";
    for (size_t p; (p = s.find(anon)) != std::string::npos;) s.replace(p, anon.size(), "anonymous");
    // The parameter list is the first '(' outside template brackets.
    int depth = 0;
    size_t open = std::string::npos;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') ++depth;
        else if (s[i] == '>') --depth;
        else if (s[i] == '(' && depth <= 0) { open = i; break; }
    }
    std::string name = open == std::string::npos ? s : s.substr(0, open);
    std::string sig = open == std::string::npos ? std::string() : s.substr(open);
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') { dotted += '.'; ++i; }
        else dotted += name[i];
    }
    return sig.empty() ? dotted : dotted + "%" + sig;
}

__attribute__((noinline)) std::vector<std::string> captureStack() {
    void* frames[128];
    int n = backtrace(frames, 128);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info) || !info.dli_sname) continue;
        std::string entry = stackEntryFromDemangled(demangle(info.dli_sname));
        if (out.empty() && isCaptureFrame(entry)) continue;
        if (!out.empty() && out.back() == entry) continue;
        // Frames above the event guard are the framework's, not the system's.
        if (entry.rfind("plat.guard", 0) == 0) break;
        bool isMain = entry.rfind("main%", 0) == 0;
        out.push_back(std::move(entry));
        if (isMain) break;
    }
    return out;
}

namespace {
std::atomic<int64_t> gMade{0};
}  // namespace

int64_t RuntimeException::made() { return gMade.load(); }

RuntimeException::RuntimeException() : stack_(captureStack()) { ++gMade; }

RuntimeException::RuntimeException(std::string message, int64_t errorNumber)
    : message_(std::move(message)), errorNumber_(errorNumber), stack_(captureStack()) {
    ++gMade;
}

}  // namespace plat

// The unhandled-error report: kind, error number and call stack, shown in a message box.

#include "platform/message_box.h"
#include "platform/text.h"
#include "shell/app.h"

namespace {

std::string kindLine(const plat::RuntimeException& e) {
    // In this order: the first kind the error is, or derives from, names it.
    if (dynamic_cast<const plat::OutOfMemoryException*>(&e)) return "OutOfMemoryException";
    if (dynamic_cast<const plat::FunctionNotFoundException*>(&e)) return "FunctionNotFoundException";
    if (dynamic_cast<const plat::IllegalCastException*>(&e)) return "IllegalCastException";
    if (dynamic_cast<const plat::NilObjectException*>(&e)) return "NilObjectException";
    if (dynamic_cast<const plat::OutOfBoundsException*>(&e)) return "OutOfBoundsException";
    if (dynamic_cast<const plat::StackOverflowException*>(&e)) return "StackOverflowException";
    return "Autre erreur";
}

std::string beforePercent(const std::string& entry) {
    size_t p = entry.find('%');
    return p == std::string::npos ? entry : entry.substr(0, p);
}

}  // namespace

bool app::Event_UnhandledException(const plat::RuntimeException& error) {
    Log = "**** Debug message ****\n\n";
    Log += kindLine(error) + "\n";
    Log += "**** Error Stack ****\n\n";
    Log += plat::toText(error.errorNumber()) + "\n";
    const auto& stack = error.stack();
    for (const auto& entry : stack) Log += entry + "\n";
    // The second entry names the function that failed (the first is where the error was made);
    // a shorter stack falls back to what it has.
    if (stack.size() >= 2) ErrorType = beforePercent(stack[1]);
    else if (stack.size() == 1) ErrorType = beforePercent(stack[0]);
    else ErrorType.clear();
    Log += " " + ErrorType;
    plat::MsgBox(Log);
    return true;
}

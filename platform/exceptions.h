// The error kinds the system raises; each carries the call stack captured where it was thrown.
#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/call_stack.h"

namespace plat {

class RuntimeException : public std::exception {
public:
    RuntimeException();
    explicit RuntimeException(std::string message, int64_t errorNumber = 0);
    const char* what() const noexcept override { return message_.c_str(); }
    // Innermost first, one entry per function (see stackEntries). Named when first asked for:
    // naming reads the program's symbols, which an error that is caught never needs.
    const std::vector<std::string>& stack() const;
    void setStack(std::vector<std::string> s) { stack_ = std::move(s); }
    int64_t errorNumber() const { return errorNumber_; }
    // How many have been made since the start: a handler that works by raising one shows here.
    static int64_t made();

private:
    std::string message_;
    int64_t errorNumber_ = 0;
    std::vector<uintptr_t> addresses_;
    mutable std::optional<std::vector<std::string>> stack_;
};

#define LUDORIX_EXCEPTION(Name)                                                  \
    class Name : public RuntimeException {                                       \
    public:                                                                      \
        Name() : RuntimeException(#Name) {}                                      \
        explicit Name(std::string m, int64_t n = 0) : RuntimeException(std::move(m), n) {} \
    };

LUDORIX_EXCEPTION(OutOfMemoryException)
LUDORIX_EXCEPTION(FunctionNotFoundException)
LUDORIX_EXCEPTION(IllegalCastException)
LUDORIX_EXCEPTION(NilObjectException)
LUDORIX_EXCEPTION(OutOfBoundsException)
LUDORIX_EXCEPTION(StackOverflowException)
#undef LUDORIX_EXCEPTION

}  // namespace plat

// The system's errors: each keeps the call stack of the place where it was made.
#include "platform/exceptions.h"

#include <atomic>

namespace plat {

namespace {
std::atomic<int64_t> gMade{0};
}  // namespace

int64_t RuntimeException::made() { return gMade.load(); }

RuntimeException::RuntimeException() : addresses_(captureStackAddresses()) { ++gMade; }

RuntimeException::RuntimeException(std::string message, int64_t errorNumber)
    : message_(std::move(message)), errorNumber_(errorNumber), addresses_(captureStackAddresses()) {
    ++gMade;
}

const std::vector<std::string>& RuntimeException::stack() const {
    if (!stack_) stack_ = stackEntries(addresses_);
    return *stack_;
}

}  // namespace plat

// The system's errors: each keeps the call stack of the place where it was made.
#include "platform/exceptions.h"

namespace plat {

namespace {
int64_t gMade = 0;  // one thread: errors are made on the user-interface thread only
}  // namespace

int64_t RuntimeException::made() { return gMade; }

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

// The system's errors: each keeps the call stack of the place where it was made.
#include "platform/exceptions.h"

namespace plat {

RuntimeException::RuntimeException() : addresses_(captureStackAddresses()) {}

RuntimeException::RuntimeException(std::string message, int64_t errorNumber)
    : message_(std::move(message)), errorNumber_(errorNumber), addresses_(captureStackAddresses()) {}

const std::vector<std::string>& RuntimeException::stack() const {
    if (!stack_) stack_ = stackEntries(addresses_);
    return *stack_;
}

}  // namespace plat

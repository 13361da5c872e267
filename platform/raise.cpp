// Out-of-line raisers, so that each error's stack starts at the function that failed.
#include <string>

#include "platform/array.h"
#include "platform/ref.h"

namespace plat {

__attribute__((noinline)) void throwNilObject() { throw NilObjectException("nil object"); }

__attribute__((noinline)) void throwIllegalCast() { throw IllegalCastException("illegal cast"); }

__attribute__((noinline)) void throwOutOfBounds(int64_t index, int64_t ubound) {
    throw OutOfBoundsException("index " + std::to_string(index) + " outside 0.." +
                               std::to_string(ubound));
}

}  // namespace plat

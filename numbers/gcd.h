// The greatest common divisor that the numbers code uses, on 64-bit and 128-bit magnitudes.
#pragma once
#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Arith {

namespace detail {
inline int trailingZeros(uint64_t v) { return std::countr_zero(v); }
inline int trailingZeros(unsigned __int128 v) {
    const auto low = static_cast<uint64_t>(v);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<uint64_t>(v >> 64));
}
}  // namespace detail

// Binary gcd: shifts and subtractions instead of divisions, which would dominate the factor
// search otherwise. gcd(a, 0) = a, gcd(0, 0) = 0. A 128-bit pair that fits 64 bits is worked
// out in 64 bits.
template <class U>
U gcd(U a, U b) {
    static_assert(std::is_same_v<U, uint64_t> || std::is_same_v<U, unsigned __int128>);
    if constexpr (!std::is_same_v<U, uint64_t>) {
        if ((a >> 64) == 0 && (b >> 64) == 0) return gcd(static_cast<uint64_t>(a), static_cast<uint64_t>(b));
    }
    if (a == 0) return b;
    if (b == 0) return a;
    const int shift = detail::trailingZeros(a | b);
    a >>= detail::trailingZeros(a);
    do {
        b >>= detail::trailingZeros(b);
        if (a > b) std::swap(a, b);
        b -= a;
    } while (b != 0);
    return a << shift;
}

}  // namespace Arith

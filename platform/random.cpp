// The application's random generator.
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace plat {

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

uint64_t Random::below(uint64_t n) {
    // Rejection keeps the draw uniform and the same on every library version.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t x;
    do x = engine_(); while (x >= limit);
    return x % n;
}

int64_t Random::InRange(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    // Scripted values are used first, clamped as a double and then truncated toward zero; with
    // range 1..5, a scripted 7.9 gives 5 and 2.7 gives 2.
    if (!script_.empty()) {
        double d = script_.front();
        script_.pop_front();
        int64_t v = static_cast<int64_t>(std::clamp(d, static_cast<double>(a), static_cast<double>(b)));
        return std::clamp(v, a, b);
    }
    // Unsigned arithmetic keeps b - a from overflowing; for a = INT64_MIN and b = INT64_MAX the
    // span is UINT64_MAX, whose count would wrap to 0, so the raw engine output is used.
    const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    const uint64_t off = span == UINT64_MAX ? engine_() : below(span + 1);
    return static_cast<int64_t>(static_cast<uint64_t>(a) + off);
}

double Random::Number() {
    if (!script_.empty()) {
        double d = script_.front();
        script_.pop_front();
        // nextafter(1.0, 0.0) is the largest double below 1, so a scripted 1 or more still stays
        // in [0, 1).
        return std::clamp(d, 0.0, std::nextafter(1.0, 0.0));
    }
    // The top 53 bits scaled by 2^-53 give evenly spaced multiples of 2^-53 from 0 up to just
    // below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace plat

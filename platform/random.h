// The application's one pseudo-random generator: fixed engine, our own bounded draw, scriptable.
#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace plat {

class Random {
public:
    Random() = default;
    explicit Random(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed);
    // A whole number from a to b, both included (a > b draws from b..a).
    int64_t InRange(int64_t a, int64_t b);
    // A fraction in [0, 1).
    double Number();

    // Tests: the next draws come from this list (InRange clamps a scripted value into its range,
    // Number into [0, 1)). Once it is used up, the engine takes over again.
    void Script(std::initializer_list<double> draws) { script_.assign(draws); }
    void Script(const std::deque<double>& draws) { script_ = draws; }
    size_t scriptLeft() const { return script_.size(); }

private:
    uint64_t below(uint64_t n);  // uniform in [0, n), n > 0
    std::mt19937_64 engine_{5489u};
    std::deque<double> script_;
};

}  // namespace plat

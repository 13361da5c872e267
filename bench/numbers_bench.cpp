// Speed of factorisation over the whole 64-bit range, and of fraction arithmetic and texts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/guarded.h"
#include "numbers/fraction.h"
#include "numbers/naturel.h"
#include "numbers/prime64.h"

namespace {

// Walks down from top and tests each value with isPrime64 until count primes are found, so for
// INT64_MAX it returns the 64 largest primes that fit in int64_t.
std::vector<int64_t> primesNear(uint64_t top, int count) {
    std::vector<int64_t> out;
    for (uint64_t v = top; static_cast<int>(out.size()) < count; --v)
        if (Arith::isPrime64(v)) out.push_back(static_cast<int64_t>(v));
    return out;
}

// Products of two primes just above 2^31: the hardest case for the factor search.
std::vector<int64_t> balancedSemiprimes(int count) {
    // A fixed seed, so every run factors the same values.
    std::mt19937_64 g(3);
    std::vector<int64_t> out;
    while (static_cast<int>(out.size()) < count) {
        // p and q lie in [2^31, 2^31 + 2^30). Their product stays below 2.25 × 2^62, so it does
        // not overflow uint64_t. It can still pass INT64_MAX, and the test below drops those
        // pairs.
        uint64_t p = (g() % (uint64_t{1} << 30)) + (uint64_t{1} << 31);
        uint64_t q = (g() % (uint64_t{1} << 30)) + (uint64_t{1} << 31);
        if (Arith::isPrime64(p) && Arith::isPrime64(q) && p * q <= uint64_t{INT64_MAX})
            out.push_back(static_cast<int64_t>(p * q));
    }
    return out;
}

std::vector<int64_t> random63(int count) {
    std::mt19937_64 g(5);
    std::vector<int64_t> out;
    // Shifting right by one leaves values in [0, 2^63), so the cast never gives a negative number.
    for (int i = 0; i < count; ++i) out.push_back(static_cast<int64_t>(g() >> 1));
    return out;
}

std::vector<int64_t> small(int count) {
    std::vector<int64_t> out;
    // The multiplication comes before the remainder, so values stay in 2..10000. For example, i =
    // 2 gives 15838 % 9999 + 2 = 5841.
    for (int i = 0; i < count; ++i) out.push_back(2 + i * 7919 % 9999);
    return out;
}

void factorise(benchmark::State& state, const std::vector<int64_t>& values) {
    Arith::Naturel warm(10007LL * 10009LL);  // the prime cache is filled once, as in the program
    warm.Decomposer();
    // The slowest single value, besides the mean that the framework reports.
    double slowest = 0;
    // One untimed pass times each value on its own clock, apart from the framework's loop, to find
    // the slowest.
    for (int64_t v : values) {
        auto t0 = std::chrono::steady_clock::now();
        Arith::Naturel n(v);
        n.Decomposer();
        benchmark::DoNotOptimize(n.nfact);
        slowest = std::max(slowest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    size_t i = 0;
    // Cycles through the values by index modulo their count, so long runs repeat the same list.
    for (auto _ : state) {
        Arith::Naturel n(values[i++ % values.size()]);
        n.Decomposer();
        benchmark::DoNotOptimize(n.nfact);
    }
    state.counters["slowest_us"] = slowest;
}

void BM_FactoriseSmall(benchmark::State& s) { factorise(s, small(1000)); }
void BM_FactorisePrimeNear2to63(benchmark::State& s) { factorise(s, primesNear(INT64_MAX, 64)); }
void BM_FactoriseTwoPrimesNear2to31(benchmark::State& s) { factorise(s, balancedSemiprimes(256)); }
void BM_FactoriseRandom63Bit(benchmark::State& s) { factorise(s, random63(256)); }
GUARDED_BENCHMARK(BM_FactoriseSmall);
GUARDED_BENCHMARK(BM_FactorisePrimeNear2to63);
GUARDED_BENCHMARK(BM_FactoriseTwoPrimesNear2to31);
GUARDED_BENCHMARK(BM_FactoriseRandom63Bit);

void BM_FractionSum(benchmark::State& state) {
    auto a = plat::makeRef<Arith::Fraction>(123456789, 987654321);
    auto b = plat::makeRef<Arith::Fraction>(-55555, 77777777);
    for (auto _ : state) benchmark::DoNotOptimize(a->Operator_Add(b)->Num);
}
GUARDED_BENCHMARK(BM_FractionSum);

void BM_DecimalText(benchmark::State& state) {
    std::vector<plat::Ref<Arith::Fraction>> fs;
    // Denominators run from 1 to 256 and numerators are d·37 mod 101. For example, d = 3 gives
    // 10/3, and d = 101 gives 0/101.
    for (int d = 1; d <= 256; ++d) fs.push_back(plat::makeRef<Arith::Fraction>(d * 37 % 101, d));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(fs[i++ % fs.size()]->ToStringDeci());
}
GUARDED_BENCHMARK(BM_DecimalText);

}  // namespace

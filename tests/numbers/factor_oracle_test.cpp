// Factorisation checked against GNU factor, over every small value and a sample of large ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "numbers/naturel.h"
#include "numbers/prime64.h"
#include "shell/app.h"

namespace {

// Runs the shell command and reads its "n: p p p" lines into n -> primes with repetition.
std::map<uint64_t, std::vector<int64_t>> runFactor(const std::string& command) {
    std::map<uint64_t, std::vector<int64_t>> out;
    FILE* f = popen(command.c_str(), "r");
    if (!f) return out;
    std::string text;
    char buf[4096];
    while (size_t k = fread(buf, 1, sizeof buf, f)) text.append(buf, k);
    pclose(f);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream rest(line.substr(colon + 1));
        std::vector<int64_t> primes;
        for (int64_t p; rest >> p;) primes.push_back(p);
        out[std::stoull(line.substr(0, colon))] = primes;
    }
    return out;
}

// The factorisation as GNU factor writes it: each prime repeated by its exponent.
std::vector<int64_t> expanded(int64_t v) {
    Arith::Naturel n(v);
    n.Decomposer();
    std::vector<int64_t> primes;
    EXPECT_EQ(n.nfact, n.fact.count());
    for (int64_t i = 0; i < n.nfact; ++i)
        for (int64_t k = 0; k < n.expo(i); ++k) primes.push_back(n.fact(i));
    return primes;
}

bool haveFactor() { return std::system("factor 6 >/dev/null 2>&1") == 0; }

}  // namespace

TEST(FactorOracle, EverySmallValue) {
    if (!haveFactor()) GTEST_SKIP() << "GNU factor is not installed";
    resetAppForTests();
    auto want = runFactor("seq 2 100000 | factor");
    ASSERT_EQ(want.size(), 99999u);
    int failures = 0;
    for (const auto& [v, primes] : want) {
        if (expanded(static_cast<int64_t>(v)) != primes && ++failures < 10) ADD_FAILURE() << v;
    }
    EXPECT_EQ(failures, 0);
    // Values past the cache walk's bound never put primes far past it into the cache.
    EXPECT_LE(App().premiers(App().premiers.ubound()), 10007);
}

TEST(FactorOracle, LargeValues) {
    if (!haveFactor()) GTEST_SKIP() << "GNU factor is not installed";
    std::vector<int64_t> values = {
        9223372036854775807LL,                    // 2^63 - 1 = 7^2 73 127 337 92737 649657
        9223372036854775783LL,                    // the largest prime below 2^63
        9223372036854775643LL, 9223372036854775549LL,
        3037000493LL * 3037000453LL,              // two primes near the square root
        3037000493LL * 3037000493LL,              // a prime square near 2^63
        4294967291LL * 2147483647LL,              // primes below 2^32 and 2^31
        1000003LL * 1000003LL * 1000003LL,        // cube of a prime past the walk's bound
        10007LL * 10007LL * 10007LL * 10007LL,    // fourth power of the first prime past it
        10007LL * 10009LL, 9973LL * 10007LL, 2LL * 9999991LL * 99999989LL,
        int64_t{1} << 62, 4611686018427387847LL * 2,
    };
    std::mt19937_64 gen(20240611);
    for (int i = 0; i < 300; ++i) values.push_back(static_cast<int64_t>(gen() >> 1) | 2);
    for (int i = 0; i < 100; ++i) values.push_back(static_cast<int64_t>(gen() >> 33) + 2);
    // Products of two primes near 2^31: the hardest to split.
    auto primeNear2to31 = [&] {
        for (;;) {
            uint64_t v = (gen() >> 34) | (uint64_t{1} << 30) | 1;
            if (Arith::isPrime64(v)) return v;
        }
    };
    for (int i = 0; i < 30; ++i) values.push_back(static_cast<int64_t>(primeNear2to31() * primeNear2to31()));

    std::string command = "factor";
// g++ 12 at -O2 reports a false overlap in the inlined string copy of " " + text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    for (int64_t v : values) command += " " + std::to_string(v);
#pragma GCC diagnostic pop
    auto want = runFactor(command);
    std::map<int64_t, int> distinct;
    for (auto v : values) distinct[v];
    ASSERT_EQ(want.size(), distinct.size());
    for (int64_t v : values) EXPECT_EQ(expanded(v), want[static_cast<uint64_t>(v)]) << v;
}

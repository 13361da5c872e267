// Primality and factor search for any 64-bit value, without the application's prime cache.
#pragma once
#include <cstdint>
#include <vector>

namespace Arith {

// For n below 2^63 (every value a signed 64-bit number holds); deterministic there
// (Miller-Rabin on the first twelve primes as bases).
bool isPrime64(uint64_t n);

// Appends the prime factors of n (2 <= n < 2^63), with multiplicity, in increasing order.
void primeFactors64(uint64_t n, std::vector<uint64_t>& out);

}  // namespace Arith

// Primality and factor search for any 64-bit value, without the application's prime cache.
#pragma once
#include <cstdint>
#include <vector>

namespace Arith {

// Deterministic for every 64-bit value (Miller-Rabin on the first twelve primes as bases).
bool isPrime64(uint64_t n);

// Appends the prime factors of n (n >= 2), with multiplicity, in increasing order.
void primeFactors64(uint64_t n, std::vector<uint64_t>& out);

}  // namespace Arith

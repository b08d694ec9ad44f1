#pragma once

#include "Numerics/PrimeFactor.h"

#include <cstdint>
#include <vector>

namespace Numerics {

// A list of primes, computed once by trial division when made.
class Primes {
public:
    // The first `count` primes: 2, 3, 5, 7, ...
    explicit Primes(std::int64_t count);
    // Every prime p with a <= p <= b, ascending; fatal when b < a.
    Primes(std::int64_t a, std::int64_t b);

    const std::vector<std::int64_t>& primes() const { return primes_; }

    // 1 (and anything below) is not prime; 2 and 3 are.
    static bool isPrime(std::int64_t n);
    // Ascending by prime; empty for 1.
    static std::vector<PrimeFactor> primeFactors(std::int64_t n);

private:
    std::vector<std::int64_t> primes_;
};

} // namespace Numerics

/*
 * Finds primes and prime factorisations by trial division. Both constructors test consecutive
 * candidates with passesTrialDivision and collect the primes in ascending order. isPrime uses the
 * same test, and primeFactors divides out each factor in turn.
 */
#include "Numerics/Primes.h"

#include "foundation/Fatal.h"

#include <limits>
#include <string>

namespace Numerics {

namespace {

// Trial division from 2 while j * j <= candidate (written j <= candidate / j, which cannot
// overflow).
bool passesTrialDivision(std::int64_t candidate) {
    if (candidate < 2)
        return false;
    if (candidate < 4)
        return true;
    // For 25 the loop tries j = 2, 3, 4 and 5, since 5 <= 25 / 5, and finds the divisor 5.
    for (std::int64_t j = 2; j <= candidate / j; ++j) {
        if (candidate % j == 0)
            return false;
    }
    return true;
}

} // namespace

Primes::Primes(std::int64_t count) {
    // Stops once count primes are collected; a count of 0 or less leaves the list empty.
    for (std::int64_t candidate = 2; static_cast<std::int64_t>(primes_.size()) < count;
         ++candidate) {
        if (passesTrialDivision(candidate))
            primes_.push_back(candidate);
    }
}

Primes::Primes(std::int64_t a, std::int64_t b) {
    if (b < a) {
        Common::fatal("Primes between " + std::to_string(a) + " and " + std::to_string(b) +
                      ": the upper bound is below the lower");
    }
    for (std::int64_t candidate = a;; ++candidate) {
        if (passesTrialDivision(candidate))
            primes_.push_back(candidate);
        // Testing for equality after the check, instead of candidate <= b in the loop condition,
        // keeps ++candidate from running past the largest value.
        if (candidate == b)
            break; // b may be the largest 64-bit value
    }
}

bool Primes::isPrime(std::int64_t n) {
    return passesTrialDivision(n);
}

std::vector<PrimeFactor> Primes::primeFactors(std::int64_t n) {
    std::vector<PrimeFactor> factors;
    // Each i is divided out completely, so a composite i can never divide the remaining n. For 12:
    // i = 2 gives count 2 and leaves n = 3, and the loop ends because 3 > 3 / 3.
    for (std::int64_t i = 2; i <= n / i; ++i) {
        std::int64_t count = 0;
        while (n % i == 0) {
            n /= i;
            ++count;
        }
        if (count > 0)
            factors.push_back({i, count});
    }
    // What remains above 1 is a single prime larger than every i tried. An n of 1 or less gives an
    // empty list.
    if (n > 1)
        factors.push_back({n, 1});
    return factors;
}

} // namespace Numerics

/*
 * Checks Primes: the first n primes, the primes in a closed range, a primality test, and
 * factorisation into ascending (prime, exponent) pairs with their LaTeX.
 */
#include "Numerics/Primes.h"

#include <gtest/gtest.h>

using Numerics::PrimeFactor;
using Numerics::Primes;

namespace {

using List = std::vector<std::int64_t>;

TEST(Primes, FirstCount) {
    EXPECT_EQ(Primes(5).primes(), (List{2, 3, 5, 7, 11}));
    EXPECT_EQ(Primes(0).primes(), List{});
    // The 1000th prime is 7919.
    EXPECT_EQ(Primes(1000).primes().back(), 7919);
}

TEST(Primes, BetweenBounds) {
    EXPECT_EQ(Primes(10, 30).primes(), (List{11, 13, 17, 19, 23, 29}));
    // Both bounds are included, and 1 is not prime.
    EXPECT_EQ(Primes(1, 3).primes(), (List{2, 3}));
    EXPECT_EQ(Primes(1, 1).primes(), List{});
    EXPECT_EQ(Primes(13, 13).primes(), List{13});
    EXPECT_EQ(Primes(24, 28).primes(), List{});
    EXPECT_DEATH(Primes(5, 4), "upper bound is below");
}

TEST(Primes, IsPrime) {
    // 0, negatives and 1 are not prime. 561 is a Carmichael number, composite even though it fools
    // the Fermat test.
    const std::pair<std::int64_t, bool> cases[] = {
        {1, false},         {2, true},
        {3, true},          {4, false},
        {9, false},         {25, false},
        {49, false},        {97, true},
        {2147483647, true}, {1'000'000'007, true},
        {0, false},         {-7, false},
        {561, false},       {1'000'000'007LL * 3, false},
    };
    for (auto [n, prime] : cases)
        EXPECT_EQ(Primes::isPrime(n), prime) << n;
}

TEST(Primes, Factors) {
    using F = std::vector<PrimeFactor>;
    // 360 = 2^3 * 3^2 * 5, and 1 has no factors.
    EXPECT_EQ(Primes::primeFactors(360), (F{{2, 3}, {3, 2}, {5, 1}}));
    EXPECT_EQ(Primes::primeFactors(13), (F{{13, 1}}));
    EXPECT_EQ(Primes::primeFactors(1), F{});
    EXPECT_EQ(Primes::primeFactors(1024), (F{{2, 10}}));
    EXPECT_EQ(Primes::primeFactors(2 * 2147483647LL), (F{{2, 1}, {2147483647, 1}}));
    EXPECT_EQ(Primes::primeFactors(49), (F{{7, 2}}));
}

TEST(Primes, FactorLatex) {
    // An exponent of 1 is left out; any other exponent is written with braces.
    EXPECT_EQ((PrimeFactor{2, 1}).latex(), "2");
    EXPECT_EQ((PrimeFactor{2, 3}).latex(), "{2}^{3}");
    EXPECT_EQ((PrimeFactor{13, 12}).latex(), "{13}^{12}");
}

} // namespace

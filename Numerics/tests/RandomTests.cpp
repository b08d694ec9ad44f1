/*
 * Checks Random on top of a word source. ScriptedWordSource supplies chosen 64-bit words, so each
 * mapping from words to results can be traced by hand. SeededWordSource gives repeatable streams
 * for the counting tests. bounded(n) multiplies a word by n as a 128-bit product and returns the
 * high 64 bits. It draws again only when the low 64 bits fall below (2^64 - n) mod n, and uniform,
 * below and element are traced through it.
 */
#include "Numerics/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <thread>

using Numerics::ClosedRange;
using Numerics::FractionType;
using Numerics::Random;
using Numerics::ScriptedWordSource;
using Numerics::SeededWordSource;

namespace {

constexpr std::uint64_t maxWord = std::numeric_limits<std::uint64_t>::max();
constexpr std::int64_t largestInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t smallestInt = std::numeric_limits<std::int64_t>::min();

// A Random whose words are given, and a check that every word was used.
struct Scripted {
    // Holds the source as well, so a test can check that remaining() is 0, meaning every scripted
    // word was drawn.
    std::shared_ptr<ScriptedWordSource> source;
    Random random;
    explicit Scripted(std::initializer_list<std::uint64_t> words)
        : source(std::make_shared<ScriptedWordSource>(words)), random(source) {}
};

// The same seed gives the same words, so each counting test sees the same stream on every run.
Random seeded(std::uint64_t seed) {
    return Random(std::make_shared<SeededWordSource>(seed));
}

TEST(RandomBounded, TakesTheHighWordAndRejectsOnlyBelowTheThreshold) {
    // For n = 6 the threshold (2^64 - 6) mod 6 is 4.
    struct Case {
        std::initializer_list<std::uint64_t> words;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {{maxWord}, 5},                 // high word of (2^64 - 1) * 6
        {{1}, 0},                       // low word 6: not below n, accepted
        {{0, 1}, 0},                    // low word 0 < 4: rejected, next word used
        {{0x5555555555555556ULL}, 2},   // low word 4: below n but not below the threshold
        {{0, 0, 0, 1ULL << 63 | 1}, 3}, // rejected as often as needed
    };
    for (const auto& c : cases) {
        Scripted s(c.words);
        // In the last case (2^63 + 1) * 6 is 3 * 2^64 + 6: high word 3, low word 6, accepted after
        // three rejected zeros.
        EXPECT_EQ(s.random.bounded(6), c.expected);
        EXPECT_EQ(s.source->remaining(), 0u);
    }
}

TEST(RandomBounded, UniformAndBelowBuildOnIt) {
    Scripted s{maxWord, maxWord, 0x8000000000000000ULL, 12345, maxWord};
    // uniform(-3, 3) covers seven values; bounded(7) on the largest word gives 6, and -3 + 6 = 3.
    // below(10) likewise gives 9.
    EXPECT_EQ(s.random.uniform(-3, 3), 3);
    EXPECT_EQ(s.random.below(10), 9);
    // The whole 64-bit range is one raw word.
    EXPECT_EQ(s.random.uniform(smallestInt, largestInt), smallestInt);
    EXPECT_EQ(s.random.uniform(7, 7), 7); // a word is still drawn
    EXPECT_EQ(s.random.element(std::vector<std::string>{"a", "b", "c"}), "c");
    EXPECT_EQ(s.source->remaining(), 0u);
}

TEST(RandomBounded, ElementWorksOnListsAndRanges) {
    Random random = seeded(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.element({1, 2, 3}));
    // Both ends of a list and of a ClosedRange must be reachable; 200 draws from three values are
    // expected to hit all of them.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    for (int i = 0; i < 200; ++i) {
        std::int64_t v = random.element(ClosedRange{-2, 2});
        ASSERT_TRUE(v >= -2 && v <= 2);
    }
}

TEST(RandomBounded, ProgrammingErrorsStop) {
    Random random = seeded(1);
    EXPECT_DEATH(random.below(0), "positive bound");
    EXPECT_DEATH(random.below(-5), "positive bound");
    EXPECT_DEATH(random.uniform(5, 4), "empty range");
    EXPECT_DEATH(random.element(std::vector<int>{}), "empty collection");
    EXPECT_DEATH(random.bounded(0), "positive bound");
}

TEST(RandomUnitDouble, CoversBothEnds) {
    Scripted s{maxWord, 1ULL << 63, 1, maxWord};
    // A word maps to u from 0 to 2^53, and the result is u / 2^53 times the upper end. Word 2^63
    // gives u = 2^52, so 0.5, and word 1 gives u = 0.
    EXPECT_EQ(s.random.unitDouble(), 1.0); // u = 2^53
    EXPECT_EQ(s.random.unitDouble(), 0.5);
    EXPECT_EQ(s.random.unitDouble(), 0.0);
    EXPECT_EQ(s.random.unitDouble(0.3), 0.3); // exactly s at the top
}

TEST(RandomWeightedIndex, WalksTheRunningTotal) {
    const std::vector<double> weights{1, 0, 3};
    struct Case {
        std::uint64_t word;
        std::int64_t expected;
    };
    // x = 4 * unit: 0 -> 0, 2 -> 2; x = 4 (the top) matches no total and gives the last index.
    const Case cases[] = {{1, 0}, {1ULL << 63, 2}, {maxWord, 2}};
    for (const auto& c : cases) {
        Scripted s{c.word};
        EXPECT_EQ(s.random.weightedIndex(weights), c.expected) << c.word;
    }
    // With weights {0, 1} and x = 0, the first running total, 0, is not above x, so a zero weight
    // at the front is never chosen.
    Scripted zeroFirst{1};
    EXPECT_EQ(zeroFirst.random.weightedIndex(std::vector<double>{0, 1}), 1);
}

TEST(RandomWeightedIndex, EmptyAndBadSums) {
    Random random = seeded(1);
    // An empty list gives -1, while a negative, infinite or NaN weight stops.
    EXPECT_EQ(random.weightedIndex({}), -1);
    EXPECT_DEATH(random.weightedIndex(std::vector<double>{1, -2}), "finite, non-negative");
    EXPECT_DEATH(random.weightedIndex(std::vector<double>{1, INFINITY}), "finite, non-negative");
    EXPECT_DEATH(random.weightedIndex(std::vector<double>{NAN}), "finite, non-negative");
}

TEST(RandomDecadeBuckets, OnePerOrderOfMagnitude) {
    using B = std::vector<ClosedRange>;
    struct Case {
        std::int64_t lo, hi;
        B expected;
    };
    // Buckets split the range by digit count: non-negative ones first in rising order, then
    // negative ones by rising magnitude. A short top piece is folded into the decade below it, as
    // [10, 15] into [0, 15] for -5...15. [1000, 5000] and [10000, 20000] stay apart.
    const Case cases[] = {
        {0, 99, {{0, 9}, {10, 99}}},
        {5, 5, {{5, 5}}},
        {0, 1000, {{0, 9}, {10, 99}, {100, 1000}}}, // [1000, 1000] merged
        {0, 10, {{0, 10}}},                         // [10, 10] merged
        {0, 9, {{0, 9}}},
        {10, 99, {{10, 99}}},
        {0, 5000, {{0, 9}, {10, 99}, {100, 999}, {1000, 5000}}},
        {50, 20000, {{50, 99}, {100, 999}, {1000, 9999}, {10000, 20000}}},
        {-20, -1, {{-9, -1}, {-20, -10}}},
        {-5, 15, {{0, 15}, {-5, -1}}},
        {-100, 100, {{0, 9}, {10, 100}, {-9, -1}, {-100, -10}}},
        {largestInt - 1, largestInt, {{largestInt - 1, largestInt}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + "..." + std::to_string(c.hi));
        EXPECT_EQ(Random::decadeBuckets(c.lo, c.hi), c.expected);
    }
    auto all = Random::decadeBuckets(0, largestInt);
    // Nineteen buckets, one for each digit count from 1 to 19, the last starting at 10^18.
    ASSERT_EQ(all.size(), 19u);
    EXPECT_EQ(all.back(), (ClosedRange{1'000'000'000'000'000'000, largestInt}));
}

TEST(RandomDecadeBuckets, ProgrammingErrorsStop) {
    EXPECT_DEATH(Random::decadeBuckets(3, 2), "empty range");
    EXPECT_DEATH(Random::decadeBuckets(smallestInt, 0), "overflow");
}

// Each spread uses two words: the first chooses among the three buckets of 0...1000, the second
// the value inside it.
TEST(RandomSpread, ChoosesABucketThenAValueInIt) {
    Scripted top{maxWord, 1}; // last bucket [100, 1000], then its first value
    EXPECT_EQ(top.random.spread(0, 1000), 100);
    Scripted bottom{1, maxWord}; // first bucket [0, 9], then its last value
    EXPECT_EQ(bottom.random.spread(0, 1000), 9);
    Random random = seeded(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(random.spread(7, 7), 7);
}

TEST(RandomSpread, MakesEachOrderOfMagnitudeAboutEquallyLikely) {
    Random random = seeded(2024);
    const int draws = 60000;
    int counts[3] = {};
    for (int i = 0; i < draws; ++i) {
        std::int64_t v = random.spread(0, 1000);
        ASSERT_TRUE(v >= 0 && v <= 1000);
        // Each draw is counted by its number of digits: one, two or three.
        ++counts[v < 10 ? 0 : v < 100 ? 1 : 2];
    }
    // log10 10 : log10 90 : log10 901, about 0.17 : 0.33 : 0.50.
    EXPECT_NEAR(counts[0] / double(draws), 0.17, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.33, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.50, 0.02);

    std::set<std::int64_t> negatives;
    for (int i = 0; i < 2000; ++i) {
        std::int64_t v = random.spread(-20, 5);
        ASSERT_TRUE(v >= -20 && v <= 5);
        negatives.insert(v);
    }
    // Every value from -20 to 5, 26 in all, must turn up, negatives included.
    EXPECT_EQ(negatives.size(), 26u);
}

TEST(RandomDecimal, LastDigitIsNeverZeroAndOneIsTwiceAsLikely) {
    Random random = seeded(77);
    std::map<int, int> hundredths;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        // With two decimal places after 3, the value lies strictly between 3 and 4 and its last
        // digit is never 0.
        double v = random.decimal(3, ClosedRange{2, 2});
        ASSERT_GT(v, 3.0);
        ASSERT_LT(v, 4.0);
        int h = static_cast<int>(std::lround((v - 3) * 100));
        ASSERT_NE(h % 10, 0) << v;
        ++hundredths[h];
    }
    EXPECT_EQ(hundredths.size(), 90u); // .01 to .99 without .10, .20, ..., .90
    // A draw that would end in 0 moves up by one, so .11 collects the draws for both .10 and .11,
    // while .12 and .55 get only their own.
    double ratio = hundredths[11] / double(hundredths[12]);
    EXPECT_NEAR(ratio, 2.0, 0.3);
    EXPECT_NEAR(hundredths[55] / double(hundredths[12]), 1.0, 0.2);
}

TEST(RandomDecimal, DigitCountAndIntegerPart) {
    Random random = seeded(8);
    // With zero digits the integer part comes back unchanged.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(random.decimal(-4, ClosedRange{0, 0}), -4.0);
    std::set<int> digitCounts;
    for (int i = 0; i < 3000; ++i) {
        double v = random.decimal(ClosedRange{10, 20}, ClosedRange{1, 3});
        ASSERT_TRUE(v > 10 && v < 21) << v;
        // Digits are counted by dropping trailing zeros from the value in thousandths; 1, 2 and 3
        // digits must all occur.
        long long thousandths = std::llround(v * 1000);
        int digits = 3;
        while (thousandths % 10 == 0) {
            thousandths /= 10;
            --digits;
        }
        ASSERT_GE(digits, 1);
        digitCounts.insert(digits);
    }
    EXPECT_EQ(digitCounts, (std::set<int>{1, 2, 3}));
    // Two digits: e = bounded(99) = 9 would give .10, so .11 is used, as it is for e = 10.
    Scripted nine{1, 0x1749D1745D1745D1ULL};
    EXPECT_DOUBLE_EQ(nine.random.decimal(5, ClosedRange{2, 2}), 5.11);
    Scripted ten{1, 0x19DFCC48676F3121ULL};
    EXPECT_DOUBLE_EQ(ten.random.decimal(5, ClosedRange{2, 2}), 5.11);
    EXPECT_DEATH(random.decimal(1, ClosedRange{19, 19}), "0 to 18 digits");
}

// The drawn value is the double nearest its decimal, so it prints as the decimal itself.
TEST(RandomDecimal, IsTheDoubleNearestTheDrawnDecimal) {
    Random random = seeded(31);
    for (int i = 0; i < 20000; ++i) {
        std::int64_t whole = random.uniform(-1000, 1000);
        double v = random.decimal(whole, ClosedRange{1, 3});
        char text[64];
        std::snprintf(text, sizeof text, "%.3f", v);
        EXPECT_EQ(v, std::strtod(text, nullptr)) << v;
    }
    Scripted fourteen{1, 0x23D70A3D70A3D70BULL}; // k = 2, e = 13 → .14
    EXPECT_EQ(fourteen.random.decimal(1, ClosedRange{2, 2}), 1.14);
}

TEST(RandomDistinct, ExtendsTheStartingListWithNewValues) {
    Random random = seeded(11);
    // Ten distinct values from a range of ten must be exactly 1 to 10.
    auto values = random.distinct(10, 1, 10);
    auto sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::int64_t> oneToTen(10);
    std::iota(oneToTen.begin(), oneToTen.end(), 1);
    EXPECT_EQ(sorted, oneToTen);

    // The starting values stay in front in their order, and the rest are new values from the
    // range.
    auto extended = random.distinct(4, 0, 100, {42, 7});
    ASSERT_EQ(extended.size(), 4u);
    EXPECT_THAT(extended, testing::ElementsAre(42, 7, testing::_, testing::_));
    EXPECT_EQ(std::set<std::int64_t>(extended.begin(), extended.end()).size(), 4u);

    // A starting list longer than the count is returned whole, even with values outside the range.
    // With the last argument true, the result is still a permutation of the start.
    EXPECT_EQ(random.distinct(2, 0, 1, {5, 6, 7}), (std::vector<std::int64_t>{5, 6, 7}));
    auto shuffled = random.distinct(3, 0, 1, {1, 2, 3, 4, 5, 6}, true);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(),
                                    std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}.begin()));
}

TEST(RandomShuffle, SwapsEachPlaceWithOneAtOrAfterIt) {
    // Each step swaps place j with j + bounded(n - j). j = 0 swaps with 0 + 2, giving c b a; j = 1
    // swaps with 1 + 1, giving c a b. The last place draws nothing.
    Scripted s{maxWord, maxWord}; // j = 0: k = 2; j = 1: k = 1
    std::vector<char> list{'a', 'b', 'c'};
    s.random.shuffle(list);
    EXPECT_EQ(list, (std::vector<char>{'c', 'a', 'b'}));
    EXPECT_EQ(s.source->remaining(), 0u);

    Scripted none{};
    std::vector<int> one{1};
    none.random.shuffle(one); // draws nothing
    EXPECT_EQ(none.random.shuffled(std::vector<int>{}), std::vector<int>{});

    Random random = seeded(4);
    std::vector<int> big(50);
    std::iota(big.begin(), big.end(), 0);
    auto copy = random.shuffled(big);
    EXPECT_TRUE(std::is_permutation(copy.begin(), copy.end(), big.begin()));
    EXPECT_NE(copy, big);
}

TEST(RandomFraction, DrawsTheAskedKindInsideTheRange) {
    struct Case {
        std::int64_t lo, hi;
        FractionType type;
        std::optional<std::int64_t> numerator, denominator;
    };
    // Each row fixes some parts. Every draw keeps numerator and denominator in [lo, hi] and the
    // whole number at 0, even for mixed. A proper fraction must have numerator below denominator,
    // an improper one numerator at or above it.
    const Case cases[] = {
        {1, 10, FractionType::proper, {}, {}},  {1, 10, FractionType::improper, {}, {}},
        {0, 10, FractionType::mixed, {}, {}},   {1, 20, FractionType::proper, {}, 7},
        {1, 20, FractionType::improper, {}, 7}, {1, 20, FractionType::mixed, {}, 7},
        {1, 20, FractionType::proper, 5, {}},   {1, 20, FractionType::improper, 5, {}},
        {0, 20, FractionType::mixed, 5, {}},    {0, 5, FractionType::improper, {}, {}},
    };
    Random random = seeded(9);
    for (const auto& c : cases) {
        for (int i = 0; i < 300; ++i) {
            auto f = random.fraction(c.lo, c.hi, c.type, c.numerator, c.denominator);
            ASSERT_EQ(f.wholeNumber, 0);
            // The denominator is never 0, even when lo is 0.
            ASSERT_NE(f.denominator, 0);
            ASSERT_TRUE(f.numerator >= c.lo && f.numerator <= c.hi);
            ASSERT_TRUE(f.denominator >= c.lo && f.denominator <= c.hi);
            if (c.type == FractionType::proper) {
                ASSERT_LT(f.numerator, f.denominator);
            }
            if (c.type == FractionType::improper) {
                ASSERT_GE(f.numerator, f.denominator);
            }
            if (c.numerator) {
                ASSERT_EQ(f.numerator, *c.numerator);
            }
            if (c.denominator) {
                ASSERT_EQ(f.denominator, *c.denominator);
            }
        }
    }
}

TEST(RandomFraction, ImpossibleRequestsStop) {
    Random random = seeded(9);
    // None of these requests has a valid fraction. A proper one with numerator 10 needs a
    // denominator above 10, [4, 4] has no pair with numerator below denominator, and an improper
    // one over 11 needs a numerator of at least 11.
    EXPECT_DEATH(random.fraction(1, 10, FractionType::proper, 10), "nothing to draw");
    EXPECT_DEATH(random.fraction(4, 4, FractionType::proper), "nothing to draw");
    EXPECT_DEATH(random.fraction(1, 10, FractionType::improper, {}, 11), "nothing to draw");
    EXPECT_DEATH(random.fraction(1, 10, FractionType::mixed, 3, 0), "both parts fixed");
    // With both parts fixed and valid, the pair is returned as given, 3/4.
    auto fixed = random.fraction(1, 10, FractionType::mixed, 3, 4);
    EXPECT_TRUE(fixed.isIdentical({0, 3, 4}));
}

TEST(RandomShared, IsOneInstanceOnTheSystemSourceAndUsableFromThreads) {
    // shared() returns the same instance on every call.
    EXPECT_EQ(Random::shared().get(), Random::shared().get());
    std::vector<std::thread> threads;
    std::vector<std::set<std::uint64_t>> words(4);
    for (std::size_t t = 0; t < words.size(); ++t) {
        // Four threads draw at the same time through that one instance.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 1000; ++i)
                words[t].insert(Random::shared()->word());
        });
    }
    for (auto& thread : threads)
        thread.join();
    std::set<std::uint64_t> all;
    for (const auto& w : words)
        all.insert(w.begin(), w.end());
    // 4000 secure 64-bit words are all different unless the buffers were shared or reused.
    EXPECT_EQ(all.size(), 4000u);
}

} // namespace

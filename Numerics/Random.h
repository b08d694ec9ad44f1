#pragma once

#include "Numerics/Fraction.h"

#include "foundation/Fatal.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace Numerics {

// An inclusive integer range lowerBound...upperBound.
struct ClosedRange {
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;

    bool contains(std::int64_t value) const { return lowerBound <= value && value <= upperBound; }
    friend bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

// Where Random takes its 64-bit words from.
class WordSource {
public:
    virtual ~WordSource() = default;
    virtual std::uint64_t next() = 0;
};

// The operating system's cryptographically secure source (getrandom). Safe to share between
// threads: each thread keeps its own small buffer of words.
class SystemWordSource final : public WordSource {
public:
    std::uint64_t next() override;
};

// Hands out the given words in order; running out is fatal. For tests that check an algorithm
// word by word. Not for sharing between threads.
class ScriptedWordSource final : public WordSource {
public:
    ScriptedWordSource(std::initializer_list<std::uint64_t> words) : words_(words) {}
    explicit ScriptedWordSource(std::vector<std::uint64_t> words)
        : words_(words.begin(), words.end()) {}

    void append(std::uint64_t word) { words_.push_back(word); }
    std::size_t remaining() const { return words_.size(); }
    std::uint64_t next() override;

private:
    std::deque<std::uint64_t> words_;
};

// A repeatable source (SplitMix64) for tests that need many draws but the same ones every run.
// Not for sharing between threads.
class SeededWordSource final : public WordSource {
public:
    explicit SeededWordSource(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() override;

private:
    std::uint64_t state_;
};

// The random source of problem generation. Every draw takes words from the word source and every
// bounded draw uses multiply-and-reject, so results are exactly uniform. Random itself keeps no
// state; with the system source it may be used from any thread.
class Random {
public:
    explicit Random(std::shared_ptr<WordSource> source);

    // The one shared instance, on the system source; made on first use, never released.
    static const std::shared_ptr<Random>& shared();

    // One raw word.
    std::uint64_t word() const { return source_->next(); }

    // Uniform in [0, n) for n >= 1, by multiply-and-reject; fatal for 0.
    std::uint64_t bounded(std::uint64_t n) const;

    // Uniform in [0, n); fatal unless n is positive.
    std::int64_t below(std::int64_t n) const;

    // Uniform in [lo, hi]; fatal if hi < lo. The full 64-bit range is one raw word.
    std::int64_t uniform(std::int64_t lo, std::int64_t hi) const;
    std::int64_t uniform(ClosedRange range) const {
        return uniform(range.lowerBound, range.upperBound);
    }

    // A double in [0, 1], both ends included.
    double unitDouble() const;
    // A double in [0, s], both ends included.
    double unitDouble(double s) const;

    // One element, uniformly; fatal on an empty collection.
    template <std::ranges::random_access_range R> decltype(auto) element(R&& collection) const {
        auto size = std::ranges::size(collection);
        if (size == 0)
            Common::fatal("Random.element of an empty collection");
        auto index = static_cast<std::ranges::range_difference_t<R>>(
            bounded(static_cast<std::uint64_t>(size)));
        return *(std::ranges::begin(collection) + index);
    }
    template <typename T> T element(std::initializer_list<T> collection) const {
        return element(std::span<const T>(collection.begin(), collection.size()));
    }
    std::int64_t element(ClosedRange range) const { return uniform(range); }

    // An index drawn in proportion to the weights; -1 for an empty list. Fatal when the sum is
    // negative or not finite.
    std::int64_t weightedIndex(std::span<const double> weights) const;

    // The ordered sub-ranges (one per order of magnitude) that `spread` chooses among. Fatal if
    // hi < lo.
    static std::vector<ClosedRange> decadeBuckets(std::int64_t lo, std::int64_t hi);
    static std::vector<ClosedRange> decadeBuckets(ClosedRange range) {
        return decadeBuckets(range.lowerBound, range.upperBound);
    }

    // An integer in [lo, hi] with each order of magnitude about equally likely, rather than
    // every value; the draw for operands.
    std::int64_t spread(std::int64_t lo, std::int64_t hi) const;
    std::int64_t spread(ClosedRange range) const {
        return spread(range.lowerBound, range.upperBound);
    }

    // intPart plus a decimal fraction of k digits, k uniform in [digits.lowerBound,
    // digits.upperBound] (0 to 18); the last digit is never 0.
    double decimal(std::int64_t intPart, ClosedRange digits) const;
    // The same with the integer part drawn by `spread` over intRange.
    double decimal(ClosedRange intRange, ClosedRange digits) const;

    // `start` extended by new uniform values from [lo, hi] until it holds count values;
    // shuffled when asked. The range must hold enough different values (it retries forever).
    std::vector<std::int64_t> distinct(std::size_t count, std::int64_t lo, std::int64_t hi,
                                       std::vector<std::int64_t> start = {},
                                       bool shuffle = false) const;

    // Fisher-Yates: for j = 0 ... n - 2, swap j with j + bounded(n - j).
    template <typename T> void shuffle(std::vector<T>& list) const {
        if (list.size() < 2)
            return;
        for (std::size_t j = 0; j + 1 < list.size(); ++j) {
            auto k = static_cast<std::size_t>(bounded(list.size() - j));
            using std::swap;
            swap(list[j], list[j + k]);
        }
    }
    template <typename T> std::vector<T> shuffled(std::vector<T> list) const {
        shuffle(list);
        return list;
    }

    // A fraction with wholeNumber 0 whose numerator and denominator lie in [lo, hi], of the
    // given type; numerator or denominator may be fixed. Redraws until valid, without limit;
    // an empty draw range is fatal.
    Fraction fraction(std::int64_t lo, std::int64_t hi, FractionType type,
                      std::optional<std::int64_t> numerator = std::nullopt,
                      std::optional<std::int64_t> denominator = std::nullopt) const;
    Fraction fraction(ClosedRange range, FractionType type,
                      std::optional<std::int64_t> numerator = std::nullopt,
                      std::optional<std::int64_t> denominator = std::nullopt) const {
        return fraction(range.lowerBound, range.upperBound, type, numerator, denominator);
    }

private:
    std::shared_ptr<WordSource> source_;
};

} // namespace Numerics

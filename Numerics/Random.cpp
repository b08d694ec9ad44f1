/*
 * Draws random values for problem generation from a pluggable WordSource. Each bounded draw goes
 * through bounded, which maps a 64-bit word onto [0, n) by 128-bit multiplication and rejects the
 * few low products that would bias the result; uniform, unitDouble, spread and the fraction draws
 * build on it. spread splits a range into decade buckets, picks one by weightedIndex with
 * log-of-size weights, then draws uniformly inside it. The sources differ only in where words come
 * from: getrandom behind a per-thread buffer, a fixed script, or a seeded generator.
 */
#include "Numerics/Random.h"

#include "Numerics/IntegerMath.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <sys/random.h>

namespace Numerics {

namespace {

// 128-bit integers are a compiler extension; __extension__ keeps -Wpedantic quiet about them.
__extension__ typedef unsigned __int128 UInt128;

// There are 2^53 equally spaced doubles in [0, 1) with step 2^-53.
constexpr std::uint64_t twoTo53 = std::uint64_t{1} << 53;

// Fills the buffer from getrandom, which may return short or be interrupted by a signal.
void fillSecurely(void* buffer, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            // A signal interrupted the call before any bytes arrived, so it is retried.
            if (errno == EINTR)
                continue;
            Common::fatal(std::string("The secure random source failed: ") + std::strerror(errno));
        }
        // A short read advances past the bytes received and asks for the rest.
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
}

// Number of values in [lo, hi] (hi >= lo); 0 stands for all 2^64.
std::uint64_t countOf(std::int64_t lo, std::int64_t hi) {
    // The unsigned subtraction wraps, so lo = -3 and hi = 2 give 6. The full range gives 2^64,
    // which wraps to 0.
    return static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
}

} // namespace

std::uint64_t SystemWordSource::next() {
    // One system call per batch of words rather than per word; per thread, so no lock.
    struct Buffer {
        std::array<std::uint64_t, 64> words;
        // Starting at 64 makes the first call on each thread fill the buffer.
        std::size_t used = 64;
    };
    thread_local Buffer buffer;
    if (buffer.used == buffer.words.size()) {
        fillSecurely(buffer.words.data(), sizeof(buffer.words));
        buffer.used = 0;
    }
    std::uint64_t word = buffer.words[buffer.used];
    buffer.words[buffer.used++] = 0; // a handed-out word does not linger in memory
    return word;
}

std::uint64_t ScriptedWordSource::next() {
    if (words_.empty())
        Common::fatal("ScriptedWordSource ran out of words");
    std::uint64_t word = words_.front();
    words_.pop_front();
    return word;
}

std::uint64_t SeededWordSource::next() {
    // The state advances on every call and the result is a mix of it, so the same seed always
    // gives the same sequence.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Random::Random(std::shared_ptr<WordSource> source) : source_(std::move(source)) {
    // A null source would fail on the first draw, so it is refused here.
    if (!source_)
        Common::fatal("Random needs a word source");
}

const std::shared_ptr<Random>& Random::shared() {
    // The shared_ptr lives on the heap and is never deleted, so no destructor runs at exit and the
    // instance stays usable from code that runs during static destruction.
    static const auto* instance =
        new std::shared_ptr<Random>(std::make_shared<Random>(std::make_shared<SystemWordSource>()));
    return *instance;
}

std::uint64_t Random::bounded(std::uint64_t n) const {
    if (n == 0)
        Common::fatal("Random.bounded needs a positive bound");
    // The high 64 bits of word * n equal floor(word * n / 2^64), which lies in [0, n). With n = 6,
    // the word 2^63 gives 3.
    UInt128 product = static_cast<UInt128>(source_->next()) * n;
    auto low = static_cast<std::uint64_t>(product);
    // The threshold is always below n, so a low part of at least n can never be rejected; the
    // costly modulo runs only when rejection is possible.
    if (low < n) {
        // (2^64 - n) mod n: that many low words would make some results more likely.
        std::uint64_t threshold = (0 - n) % n;
        // For n = 3 the threshold is 2^64 mod 3 = 1, so only a low part of 0 is redrawn.
        while (low < threshold) {
            product = static_cast<UInt128>(source_->next()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

std::int64_t Random::below(std::int64_t n) const {
    if (n <= 0)
        Common::fatal("Random.below needs a positive bound, got " + std::to_string(n));
    return static_cast<std::int64_t>(bounded(static_cast<std::uint64_t>(n)));
}

std::int64_t Random::uniform(std::int64_t lo, std::int64_t hi) const {
    if (hi < lo) {
        Common::fatal("Random.uniform of an empty range " + std::to_string(lo) + "..." +
                      std::to_string(hi));
    }
    std::uint64_t count = countOf(lo, hi);
    // A count of 0 means the whole 64-bit range, where every raw word is already uniform.
    if (count == 0)
        return static_cast<std::int64_t>(source_->next());
    // Adding in unsigned arithmetic avoids signed overflow: lo = -3 with offset 4 gives 1.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + bounded(count));
}

double Random::unitDouble() const {
    // Draws one of 2^53 + 1 equally likely steps k and returns k * 2^-53, so both 0 and exactly 1
    // can occur.
    std::uint64_t u = bounded(twoTo53 + 1);
    if (u == twoTo53)
        return 1.0;
    return static_cast<double>(u) * 0x1p-53;
}

double Random::unitDouble(double s) const {
    std::uint64_t u = bounded(twoTo53 + 1);
    if (u == twoTo53)
        return s;
    return s * (static_cast<double>(u) * 0x1p-53);
}

std::int64_t Random::weightedIndex(std::span<const double> weights) const {
    if (weights.empty())
        return -1;
    double sum = 0;
    for (double weight : weights)
        sum += weight;
    // Only the total is checked.
    if (!std::isfinite(sum) || sum < 0) {
        Common::fatal("Random.weightedIndex needs a finite, non-negative sum of weights");
    }
    // Index i is chosen when x falls in [sum of the weights before i, that sum plus weights[i]).
    // With weights 1 and 3 the sum is 4, and x = 2.5 selects index 1.
    double x = unitDouble(sum);
    double total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (x < total)
            return static_cast<std::int64_t>(i);
    }
    // Reached when x equals the sum, which unitDouble allows, or when rounding keeps x from
    // falling below the final total. A zero sum gives x = 0, which is never below 0, so the last
    // index is returned.
    return static_cast<std::int64_t>(weights.size() - 1);
}

namespace {

// Buckets of 0 <= lo <= hi.
std::vector<ClosedRange> nonNegativeBuckets(std::int64_t lo, std::int64_t hi) {
    // Unsigned: the power of ten above a lo near the 64-bit limit is 10^19.
    std::uint64_t c = 10;
    // c becomes the smallest power of ten above lo: 10 for lo = 0, 100 for lo = 57.
    while (c <= static_cast<std::uint64_t>(lo))
        c *= 10;
    // The whole range lies within one decade, so it forms a single bucket.
    if (static_cast<std::uint64_t>(hi) < c)
        return {{lo, hi}};

    auto power = static_cast<std::int64_t>(c);
    // For 5...4321 the buckets become [5, 9], [10, 99], [100, 999] and [1000, 4321].
    std::vector<ClosedRange> buckets{{lo, power - 1}};
    // Comparing power with hi / 10 instead of power * 10 with hi means the multiplication below
    // never overflows.
    while (power <= hi / 10) {
        buckets.push_back({power, power * 10 - 1});
        power *= 10;
    }
    buckets.push_back({power, hi});

    // A short last bucket (1000 in 0...1000) joins the one before it.
    auto size = [](const ClosedRange& b) { return countOf(b.lowerBound, b.upperBound); };
    std::size_t last = buckets.size() - 1;
    // There are always at least two buckets here, because hi >= c adds a last bucket after the
    // first.
    if (size(buckets[last]) < size(buckets[last - 1])) {
        buckets[last - 1].upperBound = hi;
        buckets.pop_back();
    }
    return buckets;
}

void appendMirrored(std::vector<ClosedRange>& buckets, const std::vector<ClosedRange>& from) {
    for (const ClosedRange& b : from) {
        // Negating swaps the ends, so [1, 9] becomes [-9, -1].
        buckets.push_back({checkedNegate(b.upperBound), checkedNegate(b.lowerBound)});
    }
}

} // namespace

std::vector<ClosedRange> Random::decadeBuckets(std::int64_t lo, std::int64_t hi) {
    if (hi < lo) {
        Common::fatal("Random.decadeBuckets of an empty range " + std::to_string(lo) + "..." +
                      std::to_string(hi));
    }
    if (lo >= 0)
        return nonNegativeBuckets(lo, hi);
    std::vector<ClosedRange> buckets;
    if (hi < 0) {
        // checkedNegate stops the program when lo is the most negative 64-bit value.
        appendMirrored(buckets, nonNegativeBuckets(checkedNegate(hi), checkedNegate(lo)));
    } else {
        // A range across zero gives the non-negative side from 0, then mirrors 1...-lo, so 0 lands
        // in exactly one bucket: -50...20 gives [0, 9], [10, 20], [-9, -1], [-50, -10].
        buckets = nonNegativeBuckets(0, hi);
        appendMirrored(buckets, nonNegativeBuckets(1, checkedNegate(lo)));
    }
    return buckets;
}

std::int64_t Random::spread(std::int64_t lo, std::int64_t hi) const {
    std::vector<ClosedRange> buckets = decadeBuckets(lo, hi);
    std::vector<double> weights;
    weights.reserve(buckets.size());
    for (const ClosedRange& b : buckets) {
        auto size = static_cast<double>(countOf(b.lowerBound, b.upperBound));
        // log10 of 1 is 0, so sizes are floored at 3 and even a tiny bucket keeps a weight of
        // about 0.48; [0, 9] weighs 1 and [10, 99] about 1.95.
        weights.push_back(std::log10(std::max(size, 3.0)));
    }
    // decadeBuckets returns at least one bucket, so weightedIndex never yields -1 here.
    const ClosedRange& chosen = buckets[static_cast<std::size_t>(weightedIndex(weights))];
    std::uint64_t offset = bounded(countOf(chosen.lowerBound, chosen.upperBound));
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(chosen.lowerBound) + offset);
}

double Random::decimal(std::int64_t intPart, ClosedRange digits) const {
    std::int64_t k = uniform(digits);
    if (k == 0)
        return static_cast<double>(intPart);
    if (k < 0 || k > 18) {
        Common::fatal("Random.decimal takes 0 to 18 digits, got " + std::to_string(k));
    }
    // With s = 10^k, e lies in [0, s - 2] and f = e + 1 in [1, s - 1]. For k = 2, e = 9 gives f =
    // 10, which is replaced by 11 so that the last digit is not 0.
    auto s = static_cast<std::uint64_t>(power(10, k));
    std::uint64_t e = bounded(s - 1);
    std::uint64_t f = e + 1;
    if (f % 10 == 0)
        f = e + 2;
    // One division of exact integers gives the double nearest the decimal (1 + 0.14 added in
    // doubles would read 1.1400000000000001); past 2^53 the sum is as good as it gets.
    std::int64_t scaled = 0;
    constexpr std::int64_t exactLimit = std::int64_t{1} << 53;
    // intPart * s + f is computed exactly, and within ±2^53 it is an exact double, so only the
    // division rounds. For intPart 1, k = 2 and f = 14 this is 114 / 100, read as 1.14.
    if (!__builtin_mul_overflow(intPart, static_cast<std::int64_t>(s), &scaled) &&
        !__builtin_add_overflow(scaled, static_cast<std::int64_t>(f), &scaled) &&
        scaled > -exactLimit && scaled < exactLimit && s < static_cast<std::uint64_t>(exactLimit))
        return static_cast<double>(scaled) / static_cast<double>(s);
    return static_cast<double>(f) / static_cast<double>(s) + static_cast<double>(intPart);
}

double Random::decimal(ClosedRange intRange, ClosedRange digits) const {
    return decimal(spread(intRange), digits);
}

std::vector<std::int64_t> Random::distinct(std::size_t count, std::int64_t lo, std::int64_t hi,
                                           std::vector<std::int64_t> start, bool shuffle) const {
    // Values already in start are kept as given, and a start of count or more values is returned
    // unchanged. Each new value is redrawn until it differs from every value held.
    while (start.size() < count) {
        std::int64_t value = uniform(lo, hi);
        if (std::find(start.begin(), start.end(), value) == start.end())
            start.push_back(value);
    }
    if (shuffle)
        this->shuffle(start);
    return start;
}

Fraction Random::fraction(std::int64_t lo, std::int64_t hi, FractionType type,
                          std::optional<std::int64_t> numerator,
                          std::optional<std::int64_t> denominator) const {
    auto draw = [&](std::int64_t from, std::int64_t to) {
        if (to < from) {
            Common::fatal("Random.fraction has nothing to draw from in " + std::to_string(from) +
                          "..." + std::to_string(to));
        }
        return uniform(from, to);
    };
    // Both parts must lie in [lo, hi] and the denominator must not be 0.
    auto valid = [&](std::int64_t n, std::int64_t d) {
        return d != 0 && lo <= n && n <= hi && lo <= d && d <= hi;
    };
    if (numerator && denominator) {
        // Nothing is drawn, so a redraw could never succeed.
        if (!valid(*numerator, *denominator)) {
            Common::fatal("Random.fraction with both parts fixed outside the range");
        }
        return Fraction(0, *numerator, *denominator);
    }
    while (true) {
        std::int64_t n = 0;
        std::int64_t d = 0;
        if (denominator) {
            d = *denominator;
            switch (type) {
            case FractionType::improper:
                // Improper means the numerator is at least the denominator, proper means it is
                // below; checkedSubtract stops the program rather than wrap when d is the smallest
                // value.
                n = draw(d, hi);
                break;
            case FractionType::mixed:
                n = draw(lo, hi);
                break;
            case FractionType::proper:
                n = draw(lo, checkedSubtract(d, 1));
                break;
            }
        } else if (numerator) {
            n = *numerator;
            switch (type) {
            case FractionType::proper:
                // With the numerator fixed, a proper fraction needs d > n and an improper one d <=
                // n.
                d = draw(checkedAdd(n, 1), hi);
                break;
            case FractionType::improper:
                d = draw(lo, n);
                break;
            case FractionType::mixed:
                d = draw(lo, hi);
                break;
            }
        } else {
            switch (type) {
            case FractionType::proper:
                // d starts at lo + 1 so that [lo, d - 1] holds at least one numerator.
                d = draw(checkedAdd(lo, 1), hi);
                n = draw(lo, d - 1);
                break;
            case FractionType::improper:
                d = draw(lo, hi);
                n = draw(d, hi);
                break;
            case FractionType::mixed:
                d = draw(lo, hi);
                n = draw(lo, hi);
                break;
            }
        }
        // A draw can still be rejected, for instance d = 0 when lo <= 0 <= hi, and then the whole
        // draw repeats.
        if (valid(n, d))
            return Fraction(0, n, d);
    }
}

} // namespace Numerics

#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace Rerodi {

// A small seeded generator (xoshiro256++) for pictures that must come out the same every time:
// two generators seeded alike give the same words. It also meets the standard's uniform random
// bit generator requirements, so it can drive <random> and <algorithm>.
struct Xoshiro256PlusPlus {
    using result_type = std::uint64_t;

    std::array<std::uint64_t, 4> s{};

    // The state is the first four outputs of SplitMix64 started at the seed.
    explicit Xoshiro256PlusPlus(std::uint64_t seed);
    // Takes the first four words as the state; fewer than four is fatal.
    explicit Xoshiro256PlusPlus(std::span<const std::uint64_t> state);

    std::uint64_t next();

    // Uniform in [0, n), by multiply-and-reject (exactly uniform); n == 0 is fatal.
    std::uint64_t below(std::uint64_t n);

    // Forward Fisher-Yates: for j = 0 ... count - 2, swap j with j + below(count - j).
    template <typename T> void shuffle(std::vector<T>& list) {
        if (list.size() < 2)
            return;
        for (std::size_t j = 0; j + 1 < list.size(); ++j) {
            auto k = static_cast<std::size_t>(below(list.size() - j));
            using std::swap;
            swap(list[j], list[j + k]);
        }
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return next(); }

    friend bool operator==(const Xoshiro256PlusPlus&, const Xoshiro256PlusPlus&) = default;
};

} // namespace Rerodi

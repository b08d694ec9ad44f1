/*
 * Implements the generator's seeding, stepping and bounded draws. The seed constructor fills the
 * four state words with successive SplitMix64 outputs, and next() returns a word while advancing
 * all four. below() maps words into [0, n) by taking the high half of a 128-bit product, drawing
 * again while the low half lands in the biased zone.
 */
#include "fraction-kit/Xoshiro256PlusPlus.h"

#include "foundation/Fatal.h"

namespace Rerodi {

namespace {

__extension__ typedef unsigned __int128 UInt128;

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

Xoshiro256PlusPlus::Xoshiro256PlusPlus(std::uint64_t seed) {
    for (std::uint64_t k = 1; k <= 4; ++k) {
        std::uint64_t z = seed + k * 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        s[k - 1] = z ^ (z >> 31);
    }
}

Xoshiro256PlusPlus::Xoshiro256PlusPlus(std::span<const std::uint64_t> state) {
    if (state.size() < 4)
        Common::fatal("Xoshiro256PlusPlus needs four state words");
    for (std::size_t i = 0; i < 4; ++i)
        s[i] = state[i];
}

std::uint64_t Xoshiro256PlusPlus::next() {
    std::uint64_t result = rotl(s[0] + s[3], 23) + s[0];
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

std::uint64_t Xoshiro256PlusPlus::below(std::uint64_t n) {
    if (n == 0)
        Common::fatal("Xoshiro256PlusPlus.below needs a positive bound");
    UInt128 product = static_cast<UInt128>(next()) * n;
    auto low = static_cast<std::uint64_t>(product);
    // The threshold is below n, so a low half of at least n can never be rejected; the costly
    // modulo is computed only for the rare low halves below n.
    if (low < n) {
        // (2^64 - n) mod n: the count of words that would make some results more likely.
        std::uint64_t threshold = (0 - n) % n;
        while (low < threshold) {
            product = static_cast<UInt128>(next()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

} // namespace Rerodi

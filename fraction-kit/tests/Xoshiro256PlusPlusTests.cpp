#include "fraction-kit/Xoshiro256PlusPlus.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using Rerodi::Xoshiro256PlusPlus;

namespace {

TEST(Xoshiro256PlusPlus, SeedsFromSplitMix64AndStepsLikeTheReference) {
    Xoshiro256PlusPlus rng(0);
    EXPECT_EQ(rng.s[0], 0xE220A8397B1DCDAFULL); // first SplitMix64 output for 0
    EXPECT_EQ(rng.s[1], 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(rng.s[2], 0x06C45D188009454FULL);
    EXPECT_EQ(rng.s[3], 0xF88BB8A8724C81ECULL);
    EXPECT_EQ(rng.next(), 0x53175D61490B23DFULL);
    EXPECT_EQ(rng.next(), 0x61DA6F3DC380D507ULL);
    EXPECT_EQ(rng.next(), 0x5C0FDF91EC9A7BFCULL);

    Xoshiro256PlusPlus other(42);
    EXPECT_EQ(other.next(), 0xD0764D4F4476689FULL);
}

TEST(Xoshiro256PlusPlus, SameSeedSameSequenceAndOnlyNextAdvances) {
    Xoshiro256PlusPlus a(0);
    Xoshiro256PlusPlus b(0);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.next(), b.next());
    Xoshiro256PlusPlus copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_EQ(copy.next(), a.next());
    EXPECT_NE(Xoshiro256PlusPlus(1).next(), Xoshiro256PlusPlus(2).next());
}

TEST(Xoshiro256PlusPlus, StateFromWords) {
    std::vector<std::uint64_t> words{1, 2, 3, 4, 5};
    Xoshiro256PlusPlus rng(words);
    EXPECT_EQ(rng.s, (std::array<std::uint64_t, 4>{1, 2, 3, 4}));
    std::vector<std::uint64_t> tooFew{1, 2, 3};
    EXPECT_DEATH(Xoshiro256PlusPlus{tooFew}, "four state words");
}

TEST(Xoshiro256PlusPlus, BelowIsTheHighWordOfTheProduct) {
    // No word from this seed lands in the rejection zone of these bounds.
    Xoshiro256PlusPlus rng(7);
    for (std::uint64_t n : {1ULL, 2ULL, 6ULL, 1000ULL, 1ULL << 40}) {
        Xoshiro256PlusPlus probe = rng;
        __extension__ typedef unsigned __int128 UInt128;
        auto expected = static_cast<std::uint64_t>((static_cast<UInt128>(probe.next()) * n) >> 64);
        EXPECT_EQ(rng.below(n), expected) << n;
    }
    EXPECT_DEATH(rng.below(0), "positive bound");
}

TEST(Xoshiro256PlusPlus, BelowRejectsABiasedWord) {
    // s0 = s3 = 0 makes the first word 0, whose product with 6 falls in the biased zone.
    std::vector<std::uint64_t> state{0, 1, 0, 0};
    Xoshiro256PlusPlus rng(state);
    Xoshiro256PlusPlus probe = rng;
    ASSERT_EQ(probe.next(), 0u);
    __extension__ typedef unsigned __int128 UInt128;
    UInt128 product = static_cast<UInt128>(probe.next()) * 6;
    ASSERT_GE(static_cast<std::uint64_t>(product), 4u);
    EXPECT_EQ(rng.below(6), static_cast<std::uint64_t>(product >> 64));
    EXPECT_EQ(rng, probe);
}

// The expected order was worked out once by an independent implementation of SplitMix64
// seeding, xoshiro256++, multiply-and-reject and forward Fisher-Yates, not by this code.
TEST(Xoshiro256PlusPlus, SeededShuffleGivesThePinnedOrder) {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    Xoshiro256PlusPlus rng(99);
    rng.shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{3,  16, 10, 0,  14, 12, 19, 17, 1, 18,
                                      13, 15, 2,  11, 5,  9,  6,  8,  4, 7}));
    // Twenty items take nineteen bounded draws and nothing else.
    Xoshiro256PlusPlus probe(99);
    for (std::uint64_t n = 20; n >= 2; --n)
        probe.below(n);
    EXPECT_EQ(rng, probe);

    std::vector<int> one{5};
    rng.shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
    EXPECT_EQ(rng, probe); // nothing to shuffle draws nothing
}

} // namespace

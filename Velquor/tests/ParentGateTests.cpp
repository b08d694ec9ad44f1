/*
 * Checks the parent gate's two parts: a question that writes a two-digit number out in words and
 * accepts only its digits back, and a four-digit PIN kept as a salted, iterated hash string and
 * later matched against it. The hash functions take the digest as a callable, so the PIN tests
 * pass toyDigest and 50 iterations, then check the stored string's prefix and salt field and feed
 * damaged forms of it to pinMatches.
 */
#include "Velquor/ParentGate.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace Velquor;

// A stand-in digest with the shape of SHA-256 (32 bytes); the app passes the real one.
std::string toyDigest(std::string_view bytes) {
    std::string digest;
    std::uint64_t state = 1469598103934665603ull;
    // Four rounds each fold every byte into one 64-bit state by xor and multiply, then append that
    // state's eight bytes lowest first, giving 4 × 8 = 32 bytes; xoring the round number in
    // between keeps the four blocks apart.
    for (int block = 0; block < 4; ++block) {
        for (unsigned char c : bytes)
            state = (state ^ c) * 1099511628211ull;
        for (int i = 0; i < 8; ++i)
            digest += static_cast<char>(state >> (8 * i));
        state ^= static_cast<std::uint64_t>(block + 1);
    }
    return digest;
}

TEST(ParentGate, NumbersWrittenOutAndTypedBackInDigits) {
    EXPECT_EQ(numberInWords(47), "forty-seven");
    EXPECT_EQ(numberInWords(13), "thirteen");
    EXPECT_EQ(numberInWords(90), "ninety");
    EXPECT_EQ(numberInWords(100), "");

    std::set<int> numbers;
    for (std::uint64_t word = 0; word < 72; ++word) {
        const GateQuestion question = gateQuestion(word);
        EXPECT_GE(question.number, 21);
        EXPECT_LE(question.number, 99);
        EXPECT_NE(question.number % 10, 0);
        numbers.insert(question.number);
        if (question.number == 47) {
            EXPECT_EQ(question.prompt, "Type the number forty-seven");
        }
    }
    // From 21 to 99 there are 79 numbers, less the seven tens 30 to 90, which leaves 72; 72
    // distinct numbers for words 0 to 71 mean those words reach every allowed number once.
    EXPECT_EQ(numbers.size(), 72u);

    const GateQuestion question{47, "Type the number forty-seven"};
    for (const char* typed : {"47", " 47\t"})
        EXPECT_TRUE(answersGate(question, typed)) << typed;
    for (const char* typed : {"", "74", "047", "4 7", "forty-seven", "47.0", "+47", "-47"})
        EXPECT_FALSE(answersGate(question, typed)) << typed;
}

TEST(ParentGate, PinIsKeptOnlyAsASaltedHash) {
    for (const char* pin : {"0000", "1234", "9876"})
        EXPECT_TRUE(isValidPin(pin)) << pin;
    for (const char* pin : {"", "123", "12345", "12a4", "١٢٣٤", " 123"})
        EXPECT_FALSE(isValidPin(pin)) << pin;

    const std::string stored = hashPin("2580", "0123456789abcdef", toyDigest, 50);
    // The salt is written as hex of its bytes, two digits per character, so "0123456789abcdef"
    // becomes the 32 digits shown.
    EXPECT_EQ(stored.rfind("pbkdf-sha256$50$30313233343536373839616263646566$", 0), 0u)
        << stored;
    EXPECT_EQ(stored.find("2580"), std::string::npos);
    EXPECT_NE(stored, hashPin("2580", "fedcba9876543210", toyDigest, 50)) << "salted";
    EXPECT_TRUE(pinMatches("2580", stored, toyDigest));
    EXPECT_FALSE(pinMatches("2581", stored, toyDigest));
    EXPECT_FALSE(pinMatches("258", stored, toyDigest));
    for (const std::string& damaged :
         {std::string(), std::string("2580"), std::string("pbkdf-sha256$"),
          std::string("pbkdf-sha256$x$00$00"), std::string("pbkdf-sha256$50$zz$00"),
          std::string("pbkdf-sha256$0$00$00"), std::string("pbkdf-sha256$50$00$"),
          stored.substr(0, stored.size() - 2)})
        EXPECT_FALSE(pinMatches("2580", damaged, toyDigest)) << damaged;
}

} // namespace

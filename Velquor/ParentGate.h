#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velquor {

// What stands before adding, renaming and removing learners and before the report: a number
// to type that is written out in words ("Type the number forty-seven"), which a young child
// cannot read yet, or the family's 4-digit PIN when one is set.
struct GateQuestion {
    int number = 0; // 21 to 99, never a multiple of ten (those read too easily)
    std::string prompt;
};

// "forty-seven" for 47; 0 to 99.
std::string numberInWords(int number);
// A question from one random word.
GateQuestion gateQuestion(std::uint64_t randomWord);
// Whether the typed text (white space around it allowed) is the number in digits.
bool answersGate(const GateQuestion& question, std::string_view typed);
// A PIN is exactly four ASCII digits.
bool isValidPin(std::string_view pin);

// The stored form of a PIN: "pbkdf-sha256$<iterations>$<salt hex>$<hash hex>", never the PIN.
// `sha256` is the hash function (the app passes Qt's); `salt` 16 random bytes.
using Sha256 = std::string (*)(std::string_view bytes);
std::string hashPin(std::string_view pin, std::string_view salt, Sha256 sha256,
                    int iterations = 20'000);
// Whether `pin` is the one `stored` was made from; false for any damaged stored text.
bool pinMatches(std::string_view pin, std::string_view stored, Sha256 sha256);

} // namespace Velquor

/*
 * Makes the parent gate's number question and checks answers to it; it also turns a 4-digit PIN
 * into a salted, iterated hash text and verifies PINs against that text. hashPin and pinMatches
 * share derive and the layout scheme$iterations$salt-hex$hash-hex, so the iteration count and salt
 * travel with the stored text.
 */
#include "Velquor/ParentGate.h"

#include <array>
#include <charconv>

namespace Velquor {

namespace {

constexpr std::array<std::string_view, 20> small = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 10> tens = {"",      "",      "twenty",  "thirty",
                                                   "forty", "fifty", "sixty",   "seventy",
                                                   "eighty", "ninety"};

// Each byte becomes two lowercase digits, high nibble first: 0xAB gives "ab".
std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// The inverse of hex: an odd length, or any pair that is not two hex digits, gives nullopt.
std::optional<std::string> unhex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // The end check rejects a pair such as "a$", where only one digit parsed.
        if (ec != std::errc() || end != text.data() + i + 2)
            return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Iterated, salted hashing: each round hashes the previous digest with the salt and PIN, so a
// guess costs every round.
std::string derive(std::string_view pin, std::string_view salt, Sha256 sha256, int iterations) {
    // With iterations of 1 or less, only this first hash is made.
    std::string digest = sha256(std::string(salt) + std::string(pin));
    for (int i = 1; i < iterations; ++i)
        digest = sha256(digest + std::string(salt) + std::string(pin));
    return digest;
}

} // namespace

// Outside 0..99 the result is an empty string.
std::string numberInWords(int number) {
    if (number < 0 || number > 99)
        return {};
    if (number < 20)
        return std::string(small[static_cast<std::size_t>(number)]);
    // For 47, tens[4] "forty" gets "-" and small[7] "seven" appended; 40 stays "forty".
    std::string words(tens[static_cast<std::size_t>(number / 10)]);
    if (number % 10 != 0)
        words += "-" + std::string(small[static_cast<std::size_t>(number % 10)]);
    return words;
}

GateQuestion gateQuestion(std::uint64_t randomWord) {
    // 72 numbers: 21-29, 31-39, ..., 91-99.
    const auto index = static_cast<int>(randomWord % 72);
    // Each ten holds nine numbers and skips its multiple: index 0 gives 21, 8 gives 29, 9 gives 31
    // and 71 gives 99.
    const int number = 21 + index / 9 * 10 + index % 9;
    return {number, "Type the number " + numberInWords(number)};
}

bool answersGate(const GateQuestion& question, std::string_view typed) {
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
        typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t'))
        typed.remove_suffix(1);
    // Only spaces and tabs are trimmed. More than two characters can never be the number, so "047"
    // fails.
    if (typed.empty() || typed.size() > 2)
        return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // "4 7" fails because parsing stops at the space before the end.
    return ec == std::errc() && end == typed.data() + typed.size() && value == question.number;
}

bool isValidPin(std::string_view pin) {
    if (pin.size() != 4)
        return false;
    for (char c : pin)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string hashPin(std::string_view pin, std::string_view salt, Sha256 sha256, int iterations) {
    return "pbkdf-sha256$" + std::to_string(iterations) + "$" + hex(salt) + "$" +
           hex(derive(pin, salt, sha256, iterations));
}

bool pinMatches(std::string_view pin, std::string_view stored, Sha256 sha256) {
    constexpr std::string_view scheme = "pbkdf-sha256$";
    // A malformed PIN fails before any hashing.
    if (!isValidPin(pin) || stored.substr(0, scheme.size()) != scheme)
        return false;
    stored.remove_prefix(scheme.size());
    const auto first = stored.find('$');
    const auto second = stored.find('$', first == std::string_view::npos ? first : first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos)
        return false;
    int iterations = 0;
    const auto count = stored.substr(0, first);
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), iterations);
    // The count is bounded to 1..1,000,000, so damaged text cannot ask for zero rounds or an
    // enormous number of them.
    if (ec != std::errc() || end != count.data() + count.size() || iterations < 1 ||
        iterations > 1'000'000)
        return false;
    const auto salt = unhex(stored.substr(first + 1, second - first - 1));
    const auto hash = unhex(stored.substr(second + 1));
    // An empty salt passes here; an empty hash does not.
    if (!salt || !hash || hash->empty())
        return false;
    // Compared in full whatever differs first.
    const std::string candidate = derive(pin, *salt, sha256, iterations);
    if (candidate.size() != hash->size())
        return false;
    unsigned char difference = 0;
    // Every byte is folded in, so the loop's time does not depend on where the first difference
    // lies.
    for (std::size_t i = 0; i < candidate.size(); ++i)
        difference |= static_cast<unsigned char>(candidate[i] ^ (*hash)[i]);
    return difference == 0;
}

} // namespace Velquor

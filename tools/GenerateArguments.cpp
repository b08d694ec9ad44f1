/*
 * Parses the arguments of the generate command into a GenerateArguments record or a one-line error
 * message, and escapes user text for such messages. Counts and seeds are read by hand, digit by
 * digit, so only ASCII digits are accepted and signs or blanks are rejected.
 */
#include "tools/GenerateArguments.h"

#include <optional>

namespace Cli {

namespace {

// A whole number from 1 to maxGenerateCount written with ASCII digits alone.
std::optional<std::int64_t> parseCount(std::string_view text) {
    // Seven digits is the length of maxGenerateCount and keeps the value far from overflow;
    // leading zeros count toward it, so "0000001" passes but "00000001" does not.
    if (text.empty() || text.size() > 7)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > maxGenerateCount)
        return std::nullopt;
    return value;
}

// A whole number from 0 to 2^64 - 1 written with ASCII digits alone.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
    // Twenty digits is the length of 2^64 - 1; a twenty-digit value above it, such as
    // 18446744073709551616, is caught by the overflow checks in the loop.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (__builtin_mul_overflow(value, 10u, &value) ||
            __builtin_add_overflow(value, static_cast<unsigned>(c - '0'), &value))
            return std::nullopt;
    }
    return value;
}

} // namespace

// Keeps the first 200 bytes of a longer text, then stops at the first byte that does not continue
// a UTF-8 sequence, so a character spanning byte 200 stays whole. A tab becomes \t and byte 0x1B
// becomes \x1B, while bytes above 0x7F pass unchanged.
std::string printable(std::string_view text) {
    constexpr std::size_t maxBytes = 200;
    std::string out;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Cut between characters, never inside one.
        if (i >= maxBytes && (c & 0xC0) != 0x80)
            break;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            constexpr char digits[] = "0123456789ABCDEF";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    // i stops short of the end only when the loop broke at the cut.
    if (i < text.size())
        out += "...";
    return out;
}

std::variant<GenerateArguments, std::string>
parseGenerateArguments(std::span<const std::string_view> args) {
    GenerateArguments parsed;
    std::optional<std::string_view> key;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // hasValue is checked before ++i takes the next argument, so a value is consumed even when
        // it starts with "-".
        const bool hasValue = i + 1 < args.size();
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "-n") {
            if (!hasValue)
                return std::string("generate: -n needs a number");
            const auto count = parseCount(args[++i]);
            if (!count) {
                return "generate: -n takes a whole number from 1 to " +
                       std::to_string(maxGenerateCount) + ", not '" + printable(args[i]) + "'";
            }
            // A repeated -n or --seed replaces the earlier value.
            parsed.count = *count;
        } else if (!optionsEnded && arg == "--seed") {
            if (!hasValue)
                return std::string("generate: --seed needs a number");
            const auto seed = parseSeed(args[++i]);
            if (!seed) {
                return "generate: --seed takes a whole number from 0 to 18446744073709551615, "
                       "not '" +
                       printable(args[i]) + "'";
            }
            parsed.seed = *seed;
        } else if (!optionsEnded && arg == "--try") {
            if (!hasValue)
                return std::string("generate: --try needs a TEXT");
            parsed.tries.emplace_back(args[++i]);
        } else if (!optionsEnded && arg.starts_with("--try=")) {
            parsed.tries.emplace_back(arg.substr(6));
        } else if (!optionsEnded && arg.size() > 1 && arg.starts_with("-")) {
            return "generate: unknown option '" + printable(arg) + "'";
        } else if (key) {
            return std::string("generate takes one KEY; quote it to keep blanks");
        } else {
            key = arg;
        }
    }
    if (!key)
        return std::string("generate: missing KEY (quennet-cli catalog lists the keys)");
    parsed.key = std::string(*key);
    return parsed;
}

} // namespace Cli

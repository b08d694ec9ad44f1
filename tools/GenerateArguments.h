#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Cli {

// What `quennet-cli generate KEY [-n N] [--seed N] [--try TEXT]...` asks for.
struct GenerateArguments {
    std::string key;
    std::int64_t count = 1;
    std::vector<std::string> tries;
    // Repeatable draws: the same seed gives the same problems.
    std::optional<std::uint64_t> seed;
};

// The largest N that -n takes: enough for any content check, small enough to stop a typo of a
// few extra digits from running for hours.
inline constexpr std::int64_t maxGenerateCount = 1000000;

// The text as it may appear inside a one-line message: control characters are written as
// escapes (\n, \t, \xNN) and a long text is cut short with "...".
std::string printable(std::string_view text);

// Reads the arguments after "generate". Options and the key may come in any order; "--" ends
// the options, and whatever follows --try is its text, even when it starts with "-". Anything
// else gives a one-line message for the user.
std::variant<GenerateArguments, std::string>
parseGenerateArguments(std::span<const std::string_view> args);

} // namespace Cli

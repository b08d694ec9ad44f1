#include "tools/GenerateArguments.h"

#include <optional>

namespace Cli {

namespace {

// A whole number from 1 to maxGenerateCount written with ASCII digits alone.
std::optional<std::int64_t> parseCount(std::string_view text) {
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

} // namespace

std::variant<GenerateArguments, std::string>
parseGenerateArguments(std::span<const std::string_view> args) {
    GenerateArguments parsed;
    std::optional<std::string_view> key;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "-n") {
            if (!hasValue)
                return std::string("generate: -n needs a number");
            const auto count = parseCount(args[++i]);
            if (!count) {
                return "generate: -n takes a whole number from 1 to " +
                       std::to_string(maxGenerateCount) + ", not '" + std::string(args[i]) + "'";
            }
            parsed.count = *count;
        } else if (!optionsEnded && arg == "--try") {
            if (!hasValue)
                return std::string("generate: --try needs a TEXT");
            parsed.tries.emplace_back(args[++i]);
        } else if (!optionsEnded && arg.starts_with("--try=")) {
            parsed.tries.emplace_back(arg.substr(6));
        } else if (!optionsEnded && arg.size() > 1 && arg.starts_with("-")) {
            return "generate: unknown option '" + std::string(arg) + "'";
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

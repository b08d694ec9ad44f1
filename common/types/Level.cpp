/*
 * Converts between Level values and their fixed lowercase texts. Parsing scans every level and
 * compares its text, and reading a stored level turns an absent or unknown text into none.
 */
#include "common/types/Level.h"

namespace Common {

std::string_view levelText(Level level) {
    switch (level) {
    case Level::none:
        return "none";
    case Level::bronze:
        return "bronze";
    case Level::silver:
        return "silver";
    case Level::gold:
        return "gold";
    case Level::platinum:
        return "platinum";
    case Level::completed:
        return "completed";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "none";
}

std::optional<Level> parseLevel(std::string_view text) {
    // The comparison is exact: "Gold" does not match and gives nullopt.
    for (Level level : allLevels) {
        if (levelText(level) == text)
            return level;
    }
    return std::nullopt;
}

Level storedLevel(const std::optional<std::string>& text) {
    if (!text)
        return Level::none;
    return parseLevel(*text).value_or(Level::none);
}

} // namespace Common

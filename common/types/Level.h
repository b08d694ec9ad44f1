#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Common {

// The learner's standing on one problem variation, stored by its text form.
enum class Level { none, bronze, silver, gold, platinum, completed };

inline constexpr std::array<Level, 6> allLevels = {Level::none, Level::bronze,   Level::silver,
                                                   Level::gold, Level::platinum, Level::completed};

// "none", "bronze", "silver", "gold", "platinum" or "completed".
std::string_view levelText(Level level);

// The level whose text form is exactly `text` (case matters); nullopt for anything else.
std::optional<Level> parseLevel(std::string_view text);

// A level read back from storage: absent or unknown text counts as `none`, so a damaged or
// foreign record never stops a practice run.
Level storedLevel(const std::optional<std::string>& text);

// Number of stored records per level text; records without a level text count under nullopt.
using LevelCounts = std::map<std::optional<std::string>, std::int64_t>;

} // namespace Common

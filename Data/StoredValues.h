#pragma once

#include "Data/ObjectStore.h"

#include <optional>
#include <string>

namespace Data::detail {

// A column read as text: a number as its decimal form, NULL as none.
inline std::optional<std::string> textOf(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    return std::nullopt;
}

inline std::int64_t integerOf(const SqlValue& value) {
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer ? *integer : 0;
}

} // namespace Data::detail

#pragma once

#include "foundation/StringTables.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace MathGenerator {

// A lead sentence or label from a generator string table ("Arithmetic", "Fraction", ...),
// filled with its arguments; the key itself when the table has no such entry.
std::string localized(std::string_view table, std::string_view key,
                      std::initializer_list<Common::FormatArgument> arguments = {});

} // namespace MathGenerator

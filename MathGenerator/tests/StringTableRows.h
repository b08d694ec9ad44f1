#pragma once

// The argument list every entry of the shipped string tables must take. Each family's test
// file declares the rows of its entries at namespace scope:
//
//     const MathGeneratorTest::StringTableRows arithmeticRows{
//         {"Arithmetic", "AdditionStatement", {integer, integer}}, ...};
//
// A row with the key "*" covers every entry of its table that has no row of its own (for
// tables of plain titles: {"ArithmeticListings", "*", {}}). StringTableTests checks every
// entry against its row and reports shipped entries without one.

#include "foundation/StringTables.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace MathGeneratorTest {

inline constexpr const char* everyKey = "*";

struct StringTableRow {
    std::string table;
    std::string key;
    std::vector<Common::FormatArgumentKind> arguments;
};

inline std::vector<StringTableRow>& stringTableRows() {
    static std::vector<StringTableRow> rows;
    return rows;
}

struct StringTableRows {
    StringTableRows(std::initializer_list<StringTableRow> rows) {
        stringTableRows().insert(stringTableRows().end(), rows.begin(), rows.end());
    }
};

inline constexpr auto integer = Common::FormatArgumentKind::integer;
inline constexpr auto text = Common::FormatArgumentKind::text;

} // namespace MathGeneratorTest

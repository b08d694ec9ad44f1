/*
 * Checks the shipped string tables against argument rows that test files register at namespace
 * scope: the rows here, and other families' rows beside their own tests. Each row list's
 * constructor appends to one shared list during static initialization, before any test runs. For a
 * table and key, rowFor picks that key's own row or else the table's "*" row. One test checks that
 * each row names a shipped English table or entry. Another walks every locale, table and key, and
 * compares each format's placeholder kinds, in order, with its row's.
 */
#include "StringTableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using namespace MathGeneratorTest;

// Arguments of the arithmetic lead sentences; other families declare theirs beside their tests.
const StringTableRows arithmeticRows{
    {"Arithmetic", "AdditionStatement", {integer, integer}},
    {"Arithmetic", "SubtractionStatement", {integer, integer}},
    {"Arithmetic", "MultiplicationStatement", {integer, integer}},
    {"Arithmetic", "DivisionStatement", {integer, integer}},
};

// The subject listings hold display titles of chapters and variations, which take nothing.
const StringTableRows listingRows{
    {"ArithmeticListings", everyKey, {}},   {"DecimalListings", everyKey, {}},
    {"EarlyMathListings", everyKey, {}},    {"FractionListings", everyKey, {}},
    {"NumberTheoryListings", everyKey, {}}, {"TrigonometryListings", everyKey, {}},
};

// What is read aloud: sentences around the widgets' content and counts.
const StringTableRows readAloudRows{
    {"ReadAloud", everyKey, {}},
    {"ReadAloud", "listTwo", {text, text}},
    {"ReadAloud", "listLast", {text, text}},
    {"ReadAloud", "listMore", {text, text}},
    {"ReadAloud", "orTwo", {text, text}},
    {"ReadAloud", "orLast", {text, text}},
    {"ReadAloud", "choices", {text}},
    {"ReadAloud", "choicesUnnamed", {integer}},
    {"ReadAloud", "tiles", {text}},
    {"ReadAloud", "matcherLeft", {text}},
    {"ReadAloud", "matcherRight", {text}},
    {"ReadAloud", "counters", {text}},
    {"ReadAloud", "orangeCounters", {integer}},
    {"ReadAloud", "blueCounters", {integer}},
    {"ReadAloud", "counterWord", {text}},
    {"ReadAloud", "oneCounterWord", {text}},
    {"ReadAloud", "frameOfCells", {integer}},
    {"ReadAloud", "chocoShows", {text}},
    {"ReadAloud", "pizzaShows", {text}},
    {"ReadAloud", "numberLine", {text, text}},
    {"ReadAloud", "numberLinePoint", {text, text, text}},
    {"ReadAloud", "numberLineAnswer", {text, text}},
};

// The spoken words of formulas; the named fractions take their numerator.
const StringTableRows spokenRows{
    {"SpokenMath", everyKey, {}},
    {"SpokenMath", "over", {text, text}},
    {"SpokenMath", "choose", {text, text}},
    {"SpokenMath", "mixedNumber", {text, text}},
    {"SpokenMath", "squared", {text}},
    {"SpokenMath", "cubed", {text}},
    {"SpokenMath", "power", {text, text}},
    {"SpokenMath", "subscript", {text, text}},
    {"SpokenMath", "squareRoot", {text}},
    {"SpokenMath", "cubeRoot", {text}},
    {"SpokenMath", "root", {text, text}},
    {"SpokenMath", "absoluteValue", {text}},
    {"SpokenMath", "degrees", {text}},
    {"SpokenMath", "oneDegree", {text}},
    {"SpokenMath", "caretAfter", {text}},
    {"SpokenMath", "fraction2", {integer}},
    {"SpokenMath", "fraction3", {integer}},
    {"SpokenMath", "fraction4", {integer}},
    {"SpokenMath", "fraction5", {integer}},
    {"SpokenMath", "fraction6", {integer}},
    {"SpokenMath", "fraction7", {integer}},
    {"SpokenMath", "fraction8", {integer}},
    {"SpokenMath", "fraction9", {integer}},
    {"SpokenMath", "fraction10", {integer}},
    {"SpokenMath", "fraction12", {integer}},
};

// Renders kinds in order as "%d " for integer and "%@ " for any other kind, so {integer, text}
// becomes "%d %@ ". Both sides use the same form, so count and order must match, and a mismatch
// prints readably.
std::string kindsText(const std::vector<Common::FormatArgumentKind>& kinds) {
    std::string out;
    for (auto kind : kinds)
        out += kind == Common::FormatArgumentKind::integer ? "%d " : "%@ ";
    return out;
}

// The row that governs an entry: its own, else its table's "*" row.
const StringTableRow* rowFor(const std::string& table, const std::string& key) {
    // An entry's own row returns at once, even when the table's "*" row came earlier. Without one,
    // the last "*" row seen wins, and a table with neither gives null. For example,
    // ReadAloud/listTwo gets {text, text}, any other ReadAloud key gets the empty "*" row, and an
    // unlisted Arithmetic key gets null.
    const StringTableRow* wildcard = nullptr;
    for (const auto& row : stringTableRows()) {
        if (row.table != table)
            continue;
        if (row.key == key)
            return &row;
        if (row.key == everyKey)
            wildcard = &row;
    }
    return wildcard;
}

// A "*" row needs only its table shipped in English; a keyed row needs that exact English entry.
TEST(StringTables, EveryRowNamesAShippedEnglishEntry) {
    for (const auto& row : stringTableRows()) {
        if (row.key == everyKey) {
            auto tables = Common::stringTableNames("en");
            EXPECT_NE(std::find(tables.begin(), tables.end(), row.table), tables.end())
                << "en/" << row.table << " is not shipped";
        } else {
            EXPECT_TRUE(Common::stringTableText("en", row.table, row.key).has_value())
                << "en/" << row.table << " has no " << row.key;
        }
    }
}

TEST(StringTables, EveryShippedEntryTakesExactlyItsArguments) {
    for (const auto& locale : Common::stringTableLocales()) {
        for (const auto& table : Common::stringTableNames(locale)) {
            for (const auto& key : Common::stringTableKeys(locale, table)) {
                std::string where = locale + "/" + table + "/" + key;
                const StringTableRow* row = rowFor(table, key);
                // A missing row is reported and the walk goes on, so a single run lists every
                // entry without a row.
                if (!row) {
                    ADD_FAILURE() << where << " has no argument row";
                    continue;
                }
                auto format = Common::stringTableText(locale, table, key);
                // These ASSERTs end the whole test at the first entry that has no text or whose
                // placeholders formatPlaceholders cannot read.
                ASSERT_TRUE(format.has_value()) << where;
                auto kinds = Common::formatPlaceholders(*format);
                ASSERT_TRUE(kinds.has_value()) << where << ": " << *format;
                EXPECT_EQ(kindsText(*kinds), kindsText(row->arguments)) << where << ": " << *format;
            }
        }
    }
}

TEST(StringTables, ArithmeticIsShippedInEnglish) {
    auto tables = Common::stringTableNames("en");
    EXPECT_NE(std::find(tables.begin(), tables.end(), "Arithmetic"), tables.end());
}

} // namespace

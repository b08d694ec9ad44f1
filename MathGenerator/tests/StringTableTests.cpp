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

std::string kindsText(const std::vector<Common::FormatArgumentKind>& kinds) {
    std::string out;
    for (auto kind : kinds)
        out += kind == Common::FormatArgumentKind::integer ? "%d " : "%@ ";
    return out;
}

TEST(StringTables, EveryEntryTakesExactlyItsArguments) {
    for (const auto& row : stringTableRows()) {
        EXPECT_TRUE(Common::stringTableText("en", row.table, row.key).has_value())
            << "en/" << row.table << " has no " << row.key;
    }
    for (const auto& locale : Common::stringTableLocales()) {
        for (const auto& table : Common::stringTableNames(locale)) {
            for (const auto& row : stringTableRows()) {
                if (row.table != table)
                    continue;
                auto format = Common::stringTableText(locale, table, row.key);
                if (!format)
                    continue; // other locales may fall back to English for an entry
                auto kinds = Common::formatPlaceholders(*format);
                ASSERT_TRUE(kinds.has_value())
                    << locale << "/" << table << "/" << row.key << ": " << *format;
                EXPECT_EQ(kindsText(*kinds), kindsText(row.arguments))
                    << locale << "/" << table << "/" << row.key << ": " << *format;
            }
        }
    }
}

TEST(StringTables, EveryShippedEntryHasAnArgumentRow) {
    std::set<std::pair<std::string, std::string>> known;
    for (const auto& row : stringTableRows())
        known.emplace(row.table, row.key);
    for (const auto& locale : Common::stringTableLocales()) {
        for (const auto& table : Common::stringTableNames(locale)) {
            for (const auto& key : Common::stringTableKeys(locale, table))
                EXPECT_TRUE(known.contains({table, key}))
                    << locale << "/" << table << "/" << key << " has no argument row";
        }
    }
}

TEST(StringTables, ArithmeticIsShippedInEnglish) {
    auto tables = Common::stringTableNames("en");
    EXPECT_NE(std::find(tables.begin(), tables.end(), "Arithmetic"), tables.end());
}

} // namespace

/*
 * Tests placeholder filling and checking on literal formats, the key fallback for missing tables,
 * and that shipped "en" entries give the same reference on every thread.
 */
#include "foundation/StringTables.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Common::FormatArgument;
using Common::FormatArgumentKind;
using Common::formatLocalized;
using Common::formatPlaceholders;

TEST(FormatLocalized, FillsPlaceholdersInOrderAndKeepsPercentSigns) {
    struct Case {
        const char* format;
        std::vector<FormatArgument> arguments;
        const char* expected;
    };
    // Each case lists a format, its arguments and the exact output; the empty format with no
    // arguments gives an empty string.
    const std::vector<Case> cases = {
        {"What is %d + %d?", {std::int64_t{3}, std::int64_t{-4}}, "What is 3 + -4?"},
        {"Round to the nearest %@: %@",
         {std::string("tenth"), std::string("2.675")},
         "Round to the nearest tenth: 2.675"},
        {"%ld and %lld and %i",
         {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}},
         "1 and 2 and 3"},
        {"%2$@ before %1$d", {std::int64_t{7}, std::string("x")}, "x before 7"},
        {"100%% sure, %d", {std::int64_t{5}}, "100% sure, 5"},
        // Table text is data: printf conversions other than ours stay as written.
        {"%s %n %x %", {std::int64_t{1}}, "%s %n %x %"},
        {"", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatLocalized(c.format, c.arguments), c.expected) << c.format;
}

TEST(FormatLocalized, MismatchedArgumentsNeverCrash) {
    // Too few: the unfilled placeholder stays visible; too many: the rest are dropped.
    EXPECT_EQ(formatLocalized("%d + %d", {std::int64_t{1}}), "1 + %d");
    EXPECT_EQ(formatLocalized("%d", {std::int64_t{1}, std::int64_t{2}}), "1");
    // The other kind is written as text either way.
    EXPECT_EQ(formatLocalized("%d and %@", {std::string("a"), std::int64_t{2}}), "a and 2");
    // "%99$@" has no 99th argument, so it is kept as written. "%0$d" is invalid, so its % is
    // copied and "0$d" follows as plain text.
    EXPECT_EQ(formatLocalized("%99$@ %0$d", {std::string("a")}), "%99$@ %0$d");
}

TEST(FormatPlaceholders, ReportsKindsOrMalformedFormats) {
    using K = FormatArgumentKind;
    EXPECT_EQ(formatPlaceholders("What is %d + %d?"), (std::vector<K>{K::integer, K::integer}));
    EXPECT_EQ(formatPlaceholders("%@ %lld %%"), (std::vector<K>{K::text, K::integer}));
    EXPECT_EQ(formatPlaceholders("%2$@ %1$d"), (std::vector<K>{K::integer, K::text}));
    EXPECT_EQ(formatPlaceholders("no placeholders"), std::vector<K>{});
    // They fail in order on: an unknown conversion, a lone trailing %, plain mixed with
    // positional, a gap before position 2, two kinds at one position, position 0, 'l' before '@',
    // and a position too large for the format.
    for (const char* bad : {"%s", "50%", "%1$d %d", "%2$d", "%1$d %1$@", "%0$d", "%l@",
                            "%66666666666$d"})
        EXPECT_FALSE(formatPlaceholders(bad).has_value()) << bad;
}

TEST(LocalizedFormat, MissingTableOrKeyGivesTheKey) {
    EXPECT_EQ(Common::localizedFormat("NoSuchTable", "SomeKey"), "SomeKey");
    // The key itself serves as the format, so its %d is still filled.
    EXPECT_EQ(Common::localizedString("NoSuchTable", "Key %d", {std::int64_t{4}}), "Key 4");
}

// Every thread must receive the same object for each key, which shows that lookups return one kept
// reference rather than a copy.
TEST(LocalizedFormat, ShippedTablesLoadAndLookupsAreStableAcrossThreads) {
    auto tables = Common::stringTableNames("en");
    ASSERT_FALSE(tables.empty());
    for (const auto& table : tables) {
        for (const auto& key : Common::stringTableKeys("en", table)) {
            const std::string* first = &Common::localizedFormat(table, key);
            std::vector<const std::string*> seen(4);
            std::vector<std::thread> threads;
            for (std::size_t i = 0; i < seen.size(); ++i)
                threads.emplace_back([&, i] { seen[i] = &Common::localizedFormat(table, key); });
            for (auto& t : threads)
                t.join();
            for (const auto* p : seen)
                EXPECT_EQ(p, first) << table << "/" << key;
        }
    }
}

} // namespace

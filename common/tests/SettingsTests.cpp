/*
 * Checks four behaviours: typed reads of the in-memory settings store, parsing and formatting of
 * "HH:mm" texts, locale-aware short times, and how NotificationModel reads and writes its
 * settings. Each table-driven test runs one check per row and prints the row's input when it
 * fails. FixedClock gives NotificationModel a clock the test can set, so the fallback to the
 * current time can be checked against a known value.
 */
#include "common/types/KeyValueStore.h"
#include "common/NotificationModel.h"
#include "common/types/SettingsKeys.h"
#include "common/TimeOfDay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Common;

// The returned time is the mutable `now` field, so a test can move the clock between reads; 9:41
// is the first time the fallback case sees.
struct FixedClock final : Clock {
    TimeOfDay now{9, 41};
    TimeOfDay currentTimeOfDay() const override { return now; }
};

TEST(KeyValueStore, TypedReadsConvertWhatTheyCanAndTreatTheRestAsAbsent) {
    InMemoryKeyValueStore store;
    EXPECT_EQ(store.boolValue("k"), std::nullopt);
    EXPECT_EQ(store.integerValue("k"), std::nullopt);
    EXPECT_EQ(store.stringValue("k"), std::nullopt);

    struct Case {
        SettingValue stored;
        std::optional<bool> asBool;
        std::optional<std::int64_t> asInteger;
        std::string asString;
    };
    // Worked rows: integer 7 reads as true because any nonzero integer is true; "-12" has no
    // Boolean reading; "+-1" keeps its plus because a minus follows, so parsing stops at once; the
    // twenty-digit text is outside the 64-bit range and reads as absent.
    const Case cases[] = {
        {true, true, 1, "true"},
        {false, false, 0, "false"},
        {std::int64_t{7}, true, 7, "7"},
        {std::int64_t{0}, false, 0, "0"},
        {std::string("YES"), true, std::nullopt, "YES"},
        {std::string("false"), false, std::nullopt, "false"},
        {std::string("-12"), std::nullopt, -12, "-12"},
        {std::string("+12"), std::nullopt, 12, "+12"},
        {std::string("1"), true, 1, "1"},
        {std::string("12abc"), std::nullopt, std::nullopt, "12abc"},
        {std::string("+-1"), std::nullopt, std::nullopt, "+-1"},
        {std::string("99999999999999999999"), std::nullopt, std::nullopt, "99999999999999999999"},
        {std::string(""), std::nullopt, std::nullopt, ""},
    };
    // Every row writes the same key, so after the first row each write replaces an existing entry.
    for (const Case& c : cases) {
        store.setValue("k", c.stored);
        // The stored value's text form labels a failing row.
        std::string label = settingAsString(c.stored);
        EXPECT_EQ(store.boolValue("k"), c.asBool) << label;
        EXPECT_EQ(store.integerValue("k"), c.asInteger) << label;
        EXPECT_EQ(store.stringValue("k"), c.asString) << label;
    }
    // After removal even the raw read is absent.
    store.removeValue("k");
    EXPECT_EQ(store.value("k"), std::nullopt);
}

TEST(TimeOfDay, HourMinuteTexts) {
    struct Case {
        const char* text;
        std::optional<TimeOfDay> time;
    };
    // Hours and minutes may have one digit; surrounding spaces, seconds, a 12-hour suffix and
    // out-of-range fields are rejected.
    const Case cases[] = {
        {"18:00", TimeOfDay{18, 0}}, {"00:00", TimeOfDay{0, 0}}, {"23:59", TimeOfDay{23, 59}},
        {"7:05", TimeOfDay{7, 5}},   {"07:5", TimeOfDay{7, 5}},  {"24:00", std::nullopt},
        {"12:60", std::nullopt},     {"1800", std::nullopt},     {"18:00:00", std::nullopt},
        {" 18:00", std::nullopt},    {"18:00 ", std::nullopt},   {"", std::nullopt},
        {":", std::nullopt},         {"-1:30", std::nullopt},    {"123:00", std::nullopt},
        {"6:00 PM", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseHourMinute(c.text), c.time) << c.text;
    // Both fields are zero-padded to two digits, so "7:05" and "07:5" format back as "07:05".
    EXPECT_EQ(formatHourMinute({7, 5}), "07:05");
    EXPECT_EQ(formatHourMinute({23, 59}), "23:59");
}

TEST(TimeOfDay, ShortLocalisedStyle) {
    // Whatever separator the locale data puts before the day period.
    std::string english = formatShortTime({18, 0}, "en_US");
    // An rfind starting at position 0 can only match at the start, so this checks that the text
    // begins with "6:00".
    EXPECT_EQ(english.rfind("6:00", 0), 0u) << english;
    EXPECT_NE(english.find("PM"), std::string::npos) << english;
    EXPECT_EQ(formatShortTime({18, 5}, "de_DE"), "18:05");
}

TEST(NotificationModel, DefaultsWritesAndTheCurrentTimeFallback) {
    auto settings = std::make_shared<InMemoryKeyValueStore>();
    auto clock = std::make_shared<FixedClock>();
    // The model shares the store and the clock through shared pointers, so the test can inspect
    // the store and move the clock after construction.
    NotificationModel model(settings, clock);

    // With an empty store the model reads the documented defaults: reminder off at 18:00.
    EXPECT_FALSE(model.isDailyReminderOn());
    EXPECT_EQ(model.remindAt(), "18:00");
    EXPECT_EQ(model.remindAtDate(), (TimeOfDay{18, 0}));
    EXPECT_EQ(model.remindAtLocalized("de_DE"), "18:00");

    model.setIsDailyReminderOn(true);
    model.setRemindAtDate({7, 30});
    EXPECT_EQ(settings->value(SettingsKeys::notificationIsDailyReminderOn), SettingValue(true));
    EXPECT_EQ(settings->value(SettingsKeys::notificationRemindAt),
              SettingValue(std::string("07:30")));
    // A fresh model over the same store reads the written flag back.
    EXPECT_TRUE(NotificationModel(settings, clock).isDailyReminderOn());
    EXPECT_EQ(model.remindAtDate(), (TimeOfDay{7, 30}));

    // A text that does not parse is kept as written but reads as the time it is now.
    model.setRemindAt("half past six");
    EXPECT_EQ(model.remindAt(), "half past six");
    // The kept text does not parse, so the model reads the fixed clock's 9:41.
    EXPECT_EQ(model.remindAtDate(), (TimeOfDay{9, 41}));
    clock->now = {22, 3};
    // The value follows the clock after it is moved, so the fallback is not cached.
    EXPECT_EQ(model.remindAtDate(), (TimeOfDay{22, 3}));
}

} // namespace

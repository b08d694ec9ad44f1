#pragma once

#include <cstdint>
#include <string_view>

// Every preference the app keeps in the key-value settings store, with its default when absent.
namespace Common::SettingsKeys {

inline constexpr std::string_view prefix = "ostrel.Quennet#";

// The standard settings suite.
inline constexpr std::string_view notificationIsDailyReminderOn =
    "ostrel.Quennet#NotificationIsDailyReminderOn";
inline constexpr bool defaultIsDailyReminderOn = false;

// 24-hour "HH:mm".
inline constexpr std::string_view notificationRemindAt = "ostrel.Quennet#NotificationRemindAt";
inline constexpr std::string_view defaultRemindAt = "18:00";

inline constexpr std::string_view requestReviewCount = "ostrel.Quennet#RequestReviewCount";
inline constexpr std::int64_t defaultRequestReviewCount = 0;

// "system" (the default: follow the platform), "light" or "dark".
inline constexpr std::string_view appearance = "ostrel.Quennet#Appearance";
// A positive number multiplying every text size; 1 by default.
inline constexpr std::string_view fontScale = "ostrel.Quennet#FontScale";

// A suite of its own: one Boolean per subject, keyed by the subject's name. Absent means pinned
// for this subject only.
inline constexpr std::string_view pinnedSubjectsSuite = "pannow.pinnedSubjects";
inline constexpr std::string_view defaultPinnedSubject = "Fraction";

} // namespace Common::SettingsKeys

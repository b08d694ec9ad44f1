#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Common {

// An hour and a minute of the local day: what a daily reminder time is made of.
struct TimeOfDay {
    int hour = 0;   // 0...23
    int minute = 0; // 0...59
    friend auto operator<=>(const TimeOfDay&, const TimeOfDay&) = default;
};

// Reads a 24-hour "HH:mm" text: hour 0...23 and minute 0...59, each one or two digits,
// nothing else around them. nullopt for anything else.
std::optional<TimeOfDay> parseHourMinute(std::string_view text);

// "HH:mm", always two digits each. Fields out of range are a programming error.
std::string formatHourMinute(TimeOfDay time);

// The time with no date part in the short time style of a locale ("6:00 PM" for en_US, "18:00"
// for de); the ICU default locale when `locale` is empty.
std::string formatShortTime(TimeOfDay time, std::string_view locale = {});

// Where the current local time comes from, so reminder rules can be run at any time of day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay currentTimeOfDay() const = 0;
};

// The system's local time.
class SystemClock final : public Clock {
public:
    TimeOfDay currentTimeOfDay() const override;
};

} // namespace Common

/*
 * Converts reminder times between "HH:mm" text and TimeOfDay values, formats them for a locale
 * with ICU, and reads the local clock. For a valid time, formatting then parsing returns the same
 * value. formatShortTime builds on formatHourMinute, which checks the range before ICU runs.
 */
#include "common/TimeOfDay.h"

#include "foundation/Fatal.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <ctime>
#include <memory>

namespace Common {

namespace {

// One or two decimal digits at `at`; advances past them.
std::optional<int> readDigits(std::string_view text, std::size_t& at) {
    // The `at - start < 2` bound stops after two digits. So "123:00" leaves `at` on the third
    // digit, and the colon check fails.
    int value = 0;
    std::size_t start = at;
    while (at < text.size() && at - start < 2 && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    if (at == start)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<TimeOfDay> parseHourMinute(std::string_view text) {
    std::size_t at = 0;
    auto hour = readDigits(text, at);
    if (!hour || at >= text.size() || text[at] != ':')
        return std::nullopt;
    ++at;
    auto minute = readDigits(text, at);
    // `at != text.size()` rejects trailing text such as "12:345" or "12:30 ".
    if (!minute || at != text.size() || *hour > 23 || *minute > 59)
        return std::nullopt;
    return TimeOfDay{*hour, *minute};
}

std::string formatHourMinute(TimeOfDay time) {
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59)
        fatal("Time of day out of range");
    std::string text = "00:00";
    text[0] = static_cast<char>('0' + time.hour / 10);
    text[1] = static_cast<char>('0' + time.hour % 10);
    text[3] = static_cast<char>('0' + time.minute / 10);
    text[4] = static_cast<char>('0' + time.minute % 10);
    return text;
}

std::string formatShortTime(TimeOfDay time, std::string_view locale) {
    // Computed first both to reject out-of-range fields and to serve as the fallback text.
    std::string text = formatHourMinute(time);
    icu::Locale icuLocale =
        locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icuLocale));
    if (!format)
        return text; // no locale data: the 24-hour form still says the right time
    // A moment on the epoch day in UTC whose clock reads the wanted time; no date is shown.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    // For example, 18:00 gives 64,800,000 ms after the epoch; formatted in UTC, this reads 18:00
    // whatever the device's zone.
    UDate moment = (time.hour * 60.0 + time.minute) * 60.0 * 1000.0;
    icu::UnicodeString formatted;
    format->format(moment, formatted);
    std::string out;
    formatted.toUTF8String(out);
    return out;
}

TimeOfDay SystemClock::currentTimeOfDay() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeOfDay{local.tm_hour, local.tm_min};
}

} // namespace Common

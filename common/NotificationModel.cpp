/*
 * Reads and writes the daily reminder's switch and time straight through the settings store, so
 * each read sees the latest stored value. The time is stored as "HH:mm" text; remindAtDate parses
 * it and falls back to the injected clock, and remindAtLocalized formats that result.
 */
#include "common/NotificationModel.h"

#include "common/types/SettingsKeys.h"

namespace Common {

NotificationModel::NotificationModel(std::shared_ptr<KeyValueStore> settings,
                                     std::shared_ptr<const Clock> clock)
    : settings_(std::move(settings)), clock_(std::move(clock)) {}

bool NotificationModel::isDailyReminderOn() const {
    return settings_->boolValue(SettingsKeys::notificationIsDailyReminderOn)
        .value_or(SettingsKeys::defaultIsDailyReminderOn);
}

void NotificationModel::setIsDailyReminderOn(bool on) {
    settings_->setValue(SettingsKeys::notificationIsDailyReminderOn, on);
}

std::string NotificationModel::remindAt() const {
    return settings_->stringValue(SettingsKeys::notificationRemindAt)
        .value_or(std::string(SettingsKeys::defaultRemindAt));
}

void NotificationModel::setRemindAt(std::string_view text) {
    settings_->setValue(SettingsKeys::notificationRemindAt, std::string(text));
}

// An unparseable stored text such as "25:00" is never rewritten, so each read falls back to the
// clock again and the result moves with the time of day.
TimeOfDay NotificationModel::remindAtDate() const {
    if (auto time = parseHourMinute(remindAt()))
        return *time;
    return clock_->currentTimeOfDay();
}

void NotificationModel::setRemindAtDate(TimeOfDay time) {
    setRemindAt(formatHourMinute(time));
}

std::string NotificationModel::remindAtLocalized(std::string_view locale) const {
    return formatShortTime(remindAtDate(), locale);
}

} // namespace Common

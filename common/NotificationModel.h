#pragma once

#include "common/types/KeyValueStore.h"
#include "common/TimeOfDay.h"

#include <memory>
#include <string>
#include <string_view>

namespace Common {

// The daily reminder's settings. Nothing is kept here: every read and write goes to the
// settings store.
class NotificationModel {
public:
    explicit NotificationModel(
        std::shared_ptr<KeyValueStore> settings,
        std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>());

    // false when absent.
    bool isDailyReminderOn() const;
    void setIsDailyReminderOn(bool on);

    // The stored 24-hour "HH:mm" text; "18:00" when absent.
    std::string remindAt() const;
    void setRemindAt(std::string_view text);

    // `remindAt` read as a time; the current time of day when the text does not parse.
    TimeOfDay remindAtDate() const;
    // Stores the time as "HH:mm".
    void setRemindAtDate(TimeOfDay time);

    // `remindAtDate` in the short time style of the locale (the default locale when empty).
    std::string remindAtLocalized(std::string_view locale = {}) const;

private:
    std::shared_ptr<KeyValueStore> settings_;
    std::shared_ptr<const Clock> clock_;
};

} // namespace Common

#pragma once

#include "common/MainQueue.h"
#include "common/NotificationCenter.h"
#include "common/NotificationModel.h"

#include <atomic>
#include <memory>
#include <string_view>

namespace Common {

inline constexpr std::string_view dailyPracticeNotificationIdentifier = "DailyPracticeNotification";
inline constexpr std::string_view dailyPracticeNotificationTitle = "Hi!";
inline constexpr std::string_view dailyPracticeNotificationBody =
    "It's time to practice your Math.";

// Keeps the system's pending reminders in line with the reminder settings.
class NotificationScheduler {
public:
    NotificationScheduler(std::shared_ptr<const NotificationModel> model,
                          std::shared_ptr<NotificationCenter> center,
                          std::shared_ptr<MainQueue> mainQueue);

    // Call after the reminder switch or time changed. Clears every pending and delivered
    // reminder; when the reminder is on, asks for authorisation if it was never asked and
    // schedules one daily repeating reminder at the chosen hour and minute. A refusal leaves no
    // reminder. Only the latest call schedules: an earlier call whose authorisation answer
    // arrives after a newer call (say, the switch turned off meanwhile) adds nothing.
    void reschedule();

private:
    std::shared_ptr<const NotificationModel> model_;
    std::shared_ptr<NotificationCenter> center_;
    std::shared_ptr<MainQueue> mainQueue_;
    std::shared_ptr<std::atomic<unsigned long long>> generation_;
};

} // namespace Common

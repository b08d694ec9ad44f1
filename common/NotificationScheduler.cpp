/*
 * Brings the platform's pending reminders in line with the model. Each reschedule clears them;
 * when the reminder is on, it asks the center for its settings, possibly asks for authorisation,
 * and finally adds one repeating request from the main queue. A shared counter numbers the calls,
 * and each scheduled task carries its call's number and adds nothing once a newer call has run.
 */
#include "common/NotificationScheduler.h"

namespace Common {

NotificationScheduler::NotificationScheduler(std::shared_ptr<const NotificationModel> model,
                                             std::shared_ptr<NotificationCenter> center,
                                             std::shared_ptr<MainQueue> mainQueue)
    : model_(std::move(model)), center_(std::move(center)), mainQueue_(std::move(mainQueue)),
      generation_(std::make_shared<std::atomic<unsigned long long>>(0)) {}

void NotificationScheduler::reschedule() {
    // The counter sits behind a shared_ptr so that queued tasks can still compare against it. For
    // example, calls 1 and 2 make tasks tagged 1 and 2, and only the task tagged 2 passes the
    // check in `schedule`.
    const unsigned long long generation = ++*generation_;
    center_->removeAllPendingNotificationRequests();
    center_->removeAllDeliveredNotifications();
    if (!model_->isDailyReminderOn())
        return;

    // Runs on the main queue; the callbacks that lead here hold the center weakly.
    std::weak_ptr<NotificationCenter> weakCenter = center_;
    auto schedule = [model = model_, weakCenter, generations = generation_, generation] {
        auto center = weakCenter.lock();
        // The switch is read again here because it may have been turned off between the call and
        // this task running.
        if (!center || *generations != generation || !model->isDailyReminderOn())
            return;
        NotificationRequest request{std::string(dailyPracticeNotificationIdentifier),
                                    {std::string(dailyPracticeNotificationTitle),
                                     std::string(dailyPracticeNotificationBody)},
                                    {model->remindAtDate(), true}};
        center->add(std::move(request));
    };

    std::weak_ptr<MainQueue> weakQueue = mainQueue_;
    center_->getNotificationSettings(
        [weakCenter, weakQueue, schedule](NotificationSettings settings) {
            auto queue = weakQueue.lock();
            if (!queue)
                return;
            // A denied status schedules too: the system then simply does not show it.
            if (settings.authorizationStatus != AuthorizationStatus::notDetermined) {
                queue->post(schedule);
                return;
            }
            auto center = weakCenter.lock();
            if (!center)
                return;
            center->requestAuthorization({true, true, true}, [weakQueue, schedule](bool granted) {
                auto queue = weakQueue.lock();
                if (granted && queue)
                    queue->post(schedule);
            });
        });
}

} // namespace Common

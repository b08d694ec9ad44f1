#pragma once

#include "common/TimeOfDay.h"

#include <functional>
#include <string>

namespace Common {

enum class AuthorizationStatus { notDetermined, denied, authorized, provisional, ephemeral };

struct NotificationSettings {
    AuthorizationStatus authorizationStatus = AuthorizationStatus::notDetermined;
};

struct AuthorizationOptions {
    bool alert = false;
    bool sound = false;
    bool badge = false;
    friend bool operator==(const AuthorizationOptions&, const AuthorizationOptions&) = default;
};

struct NotificationContent {
    std::string title;
    std::string body;
    friend bool operator==(const NotificationContent&, const NotificationContent&) = default;
};

// Fires when the local clock shows this hour and minute (any day); again every day when
// repeating.
struct CalendarNotificationTrigger {
    TimeOfDay matching;
    bool repeats = false;
    friend bool operator==(const CalendarNotificationTrigger&,
                           const CalendarNotificationTrigger&) = default;
};

struct NotificationRequest {
    std::string identifier;
    NotificationContent content;
    CalendarNotificationTrigger trigger;
    friend bool operator==(const NotificationRequest&, const NotificationRequest&) = default;
};

// The platform's local notifications. The completion callbacks may arrive on any thread.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    virtual void removeAllPendingNotificationRequests() = 0;
    virtual void removeAllDeliveredNotifications() = 0;
    virtual void getNotificationSettings(std::function<void(NotificationSettings)> completion) = 0;
    virtual void requestAuthorization(AuthorizationOptions options,
                                      std::function<void(bool granted)> completion) = 0;
    // A request with the identifier of a pending one replaces it. Errors are not reported.
    virtual void add(NotificationRequest request) = 0;
};

} // namespace Common

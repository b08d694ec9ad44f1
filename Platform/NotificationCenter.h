#pragma once

#include "common/types/KeyValueStore.h"
#include "common/NotificationCenter.h"

#include <QDateTime>
#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Platform {

class ClosedAppWakeUps;

// Settings the desktop notification centre keeps.
namespace NotificationKeys {
// "authorized" or "denied" once the learner answered the prompt; absent before.
inline constexpr std::string_view authorization = "ostrel.Quennet#NotificationAuthorization";
// The pending request as JSON: identifier, title, body, hour, minute, repeats and since (when
// it was added, local ISO time).
inline constexpr std::string_view pendingRequest = "ostrel.Quennet#NotificationPendingRequest";
// The local day ("yyyy-MM-dd") of the last delivery.
inline constexpr std::string_view lastDelivered = "ostrel.Quennet#NotificationLastDelivered";
} // namespace NotificationKeys

// The local time and one wake-up at a time, so the reminder's timing can be driven by a test.
class ReminderScheduler {
public:
    virtual ~ReminderScheduler() = default;
    virtual QDateTime now() const = 0;
    // Runs `task` once at `when` or soon after; replaces an earlier wake-up.
    virtual void wakeAt(const QDateTime& when, std::function<void()> task) = 0;
    virtual void cancel() = 0;
};

// The real clock and a timer. Long waits are cut into hops of at most an hour, so a changed
// system clock or a suspended machine delays a reminder by an hour at most.
class TimerReminderScheduler final : public QObject, public ReminderScheduler {
    Q_OBJECT
public:
    explicit TimerReminderScheduler(QObject* parent = nullptr);
    QDateTime now() const override;
    void wakeAt(const QDateTime& when, std::function<void()> task) override;
    void cancel() override;

private:
    void arm();
    QTimer timer_;
    QDateTime when_;
    std::function<void()> task_;
};

// Shows notifications on the desktop.
class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    virtual void show(const Common::NotificationContent& content) = 0;
    // Withdraws what this run showed.
    virtual void withdrawAll() = 0;
};

// The freedesktop notification service (org.freedesktop.Notifications) over D-Bus. Calls are
// asynchronous; a missing service or a failed call is one console line and nothing more.
class FreedesktopNotificationPresenter final : public QObject, public NotificationPresenter {
    Q_OBJECT
public:
    // Without a connection, the session bus, connected at the first show (not at start-up).
    explicit FreedesktopNotificationPresenter(std::optional<QDBusConnection> bus = std::nullopt,
                                              QObject* parent = nullptr);
    void show(const Common::NotificationContent& content) override;
    void withdrawAll() override;

    // Ids the service gave to what this run showed and has not withdrawn.
    const QList<uint>& shownIds() const { return shown_; }

signals:
    // The service answered a show: with its id, or 0 and the error.
    void showFinished(uint id, const QString& error);

private:
    QDBusConnection bus();
    std::optional<QDBusConnection> bus_;
    QList<uint> shown_;
};

// Local notifications on the desktop. The pending request lives in the settings, so it outlives
// the process; while the app runs, it is delivered at its hour and minute, and a launch after
// today's time that has not seen today's reminder yet delivers it once at once. Authorisation
// is asked once, through `AuthorizationPrompt`, and the answer is kept. Main thread only.
class DesktopNotificationCenter final : public Common::NotificationCenter {
public:
    // Shows our own prompt and calls back with the learner's answer.
    using AuthorizationPrompt = std::function<void(std::function<void(bool granted)>)>;

    DesktopNotificationCenter(std::shared_ptr<Common::KeyValueStore> settings,
                              std::shared_ptr<ReminderScheduler> scheduler,
                              std::shared_ptr<NotificationPresenter> presenter,
                              AuthorizationPrompt prompt = {});
    ~DesktopNotificationCenter() override;

    // At launch: the catch-up delivery, if due, and the wake-up for the next one.
    void start();
    // Shows today's reminder if its time has come and nobody has shown it today; true when it
    // did. What `quennet --remind` does.
    bool deliverIfDue();

    // Keeps the wake-ups for the closed app in step with the pending request.
    void setClosedAppWakeUps(std::shared_ptr<ClosedAppWakeUps> wakeUps);
    // Claims `day` ("yyyy-MM-dd") for a delivery; false when it was claimed already. Several
    // processes may deliver (the app, the timer's run): the claim is what keeps a reminder to
    // once a day. Without one, the settings are read and written directly.
    using DayClaim = std::function<bool(const std::string& day)>;
    void setDayClaim(DayClaim claim);

    void removeAllPendingNotificationRequests() override;
    void removeAllDeliveredNotifications() override;
    void getNotificationSettings(
        std::function<void(Common::NotificationSettings)> completion) override;
    void requestAuthorization(Common::AuthorizationOptions options,
                              std::function<void(bool granted)> completion) override;
    void add(Common::NotificationRequest request) override;

    // The stored request; none when absent or unreadable.
    std::optional<Common::NotificationRequest> pendingRequest() const;

private:
    struct Pending {
        Common::NotificationRequest request;
        QDateTime since;
    };
    std::optional<Pending> readPending() const;
    bool claim(const std::string& day);
    void arm();

    std::shared_ptr<Common::KeyValueStore> settings_;
    std::shared_ptr<ReminderScheduler> scheduler_;
    std::shared_ptr<NotificationPresenter> presenter_;
    AuthorizationPrompt prompt_;
    std::shared_ptr<ClosedAppWakeUps> wakeUps_;
    DayClaim dayClaim_;
    std::shared_ptr<bool> alive_;
};

// The day claim for every process that uses the settings file `iniFile`: the day is read and
// written under a lock file beside it, from the file itself rather than from a copy in memory.
DesktopNotificationCenter::DayClaim settingsFileDayClaim(const QString& iniFile);

} // namespace Platform

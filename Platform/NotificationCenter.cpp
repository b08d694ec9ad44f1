/*
 * Keeps one reminder request as JSON in the settings, with the time it was set.
 * DesktopNotificationCenter arms a scheduler for the next due time. Each wake runs deliverIfDue,
 * which shows the reminder through the presenter once the day is claimed, and then re-arms. The
 * authorization answer is also kept in the settings. A shared alive flag stops callbacks that
 * outlive the center.
 */
#include "Platform/NotificationCenter.h"

#include "Platform/ReminderWakeUps.h"
#include "Platform/SettingsStore.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <cstdio>

namespace Platform {

namespace {

// Caps each timer wait at one hour, so a distant time is reached in hops that re-read the clock.
// The value also fits the int that the timer takes.
constexpr qint64 longestHopMs = 60 * 60 * 1000;

std::string toStd(const QString& text) {
    return text.toStdString();
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// When the request fires on `day` (local time).
QDateTime dueOn(const QDate& day, const Common::TimeOfDay& time) {
    return QDateTime(day, QTime(time.hour, time.minute));
}

} // namespace

TimerReminderScheduler::TimerReminderScheduler(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::VeryCoarseTimer);
    // An early timeout just hops again. The task is moved out and cleared before it runs, so a
    // task that calls wakeAt keeps its new task.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (now() < when_) {
            arm();
            return;
        }
        auto task = std::move(task_);
        task_ = {};
        if (task)
            task();
    });
}

QDateTime TimerReminderScheduler::now() const {
    return QDateTime::currentDateTime();
}

// Replaces any earlier wake; only one is pending at a time.
void TimerReminderScheduler::wakeAt(const QDateTime& when, std::function<void()> task) {
    when_ = when;
    task_ = std::move(task);
    arm();
}

void TimerReminderScheduler::cancel() {
    timer_.stop();
    task_ = {};
}

void TimerReminderScheduler::arm() {
    // A past time waits 0 ms. At 90 minutes away, the first hop lasts one hour and the next lasts
    // 30 minutes plus a second.
    const qint64 wait = std::clamp<qint64>(now().msecsTo(when_), 0, longestHopMs);
    // A second late rather than a hair early, so the check after the hop sees the time reached.
    timer_.start(static_cast<int>(wait + (wait < longestHopMs ? 1000 : 0)));
}

FreedesktopNotificationPresenter::FreedesktopNotificationPresenter(
    std::optional<QDBusConnection> bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

// Falls back to the session bus on first use when none was given.
QDBusConnection FreedesktopNotificationPresenter::bus() {
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    return *bus_;
}

void FreedesktopNotificationPresenter::show(const Common::NotificationContent& content) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The installed desktop entry's name, so the desktop shows our icon and name.
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("app.quennet.Quennet")},
        {QStringLiteral("category"), QStringLiteral("reminder")}};
    // Notify takes the app name, a replaced id (0 for a new one), an icon, summary, body, actions,
    // hints and a timeout (-1 for the server default).
    call << QStringLiteral("Quennet") << uint(0) << QString() << fromStd(content.title)
         << fromStd(content.body) << QStringList() << hints << int(-1);
    // The watcher is parented to this and is freed with deleteLater once the reply arrives.
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        if (reply.isError()) {
            const QString error = reply.error().message();
            std::fprintf(stderr, "Could not show the reminder: %s\n", qPrintable(error));
            emit showFinished(0, error);
            return;
        }
        // Ids are kept for withdrawAll; a failed call reports id 0 with its error.
        shown_.append(reply.value());
        emit showFinished(reply.value(), {});
    });
}

void FreedesktopNotificationPresenter::withdrawAll() {
    // Close calls are sent without waiting for replies, and the id list is cleared regardless.
    for (uint id : std::as_const(shown_)) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("CloseNotification"));
        call << id;
        bus().asyncCall(call);
    }
    shown_.clear();
}

DesktopNotificationCenter::DesktopNotificationCenter(
    std::shared_ptr<Common::KeyValueStore> settings, std::shared_ptr<ReminderScheduler> scheduler,
    std::shared_ptr<NotificationPresenter> presenter, AuthorizationPrompt prompt)
    : settings_(std::move(settings)), scheduler_(std::move(scheduler)),
      presenter_(std::move(presenter)), prompt_(std::move(prompt)),
      alive_(std::make_shared<bool>(true)) {}

DesktopNotificationCenter::~DesktopNotificationCenter() {
    *alive_ = false;
    scheduler_->cancel();
}

void DesktopNotificationCenter::start() {
    // Shows a reminder whose time passed while the app was closed, then schedules the next one.
    deliverIfDue();
    arm();
}

void DesktopNotificationCenter::setClosedAppWakeUps(std::shared_ptr<ClosedAppWakeUps> wakeUps) {
    wakeUps_ = std::move(wakeUps);
}

void DesktopNotificationCenter::setDayClaim(DayClaim claim) {
    dayClaim_ = std::move(claim);
}

void DesktopNotificationCenter::removeAllPendingNotificationRequests() {
    settings_->removeValue(NotificationKeys::pendingRequest);
    scheduler_->cancel();
    if (wakeUps_)
        wakeUps_->remove();
}

void DesktopNotificationCenter::removeAllDeliveredNotifications() {
    presenter_->withdrawAll();
}

void DesktopNotificationCenter::getNotificationSettings(
    std::function<void(Common::NotificationSettings)> completion) {
    const auto stored = settings_->stringValue(NotificationKeys::authorization);
    Common::NotificationSettings result;
    // A missing or unknown value leaves the status at the default of NotificationSettings.
    if (stored == "authorized")
        result.authorizationStatus = Common::AuthorizationStatus::authorized;
    else if (stored == "denied")
        result.authorizationStatus = Common::AuthorizationStatus::denied;
    completion(result);
}

void DesktopNotificationCenter::requestAuthorization(Common::AuthorizationOptions,
                                                     std::function<void(bool)> completion) {
    // A stored answer is returned without prompting; the options are not used.
    if (const auto stored = settings_->stringValue(NotificationKeys::authorization)) {
        completion(*stored == "authorized");
        return;
    }
    // Without a way to ask, nothing is granted and nothing remembered: the next time asks.
    if (!prompt_) {
        completion(false);
        return;
    }
    prompt_([settings = settings_, alive = alive_, completion](bool granted) {
        // The answer is stored only while the center lives, but the caller is told either way.
        if (*alive)
            settings->setValue(NotificationKeys::authorization,
                               std::string(granted ? "authorized" : "denied"));
        completion(granted);
    });
}

void DesktopNotificationCenter::add(Common::NotificationRequest request) {
    const auto& time = request.trigger.matching;
    // A time out of range is dropped silently. A valid request replaces the earlier one, since
    // there is a single key.
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59)
        return;
    QJsonObject json{
        {QStringLiteral("identifier"), fromStd(request.identifier)},
        {QStringLiteral("title"), fromStd(request.content.title)},
        {QStringLiteral("body"), fromStd(request.content.body)},
        {QStringLiteral("hour"), time.hour},
        {QStringLiteral("minute"), time.minute},
        {QStringLiteral("repeats"), request.trigger.repeats},
        {QStringLiteral("since"), scheduler_->now().toString(Qt::ISODate)},
    };
    settings_->setValue(NotificationKeys::pendingRequest,
                        toStd(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact))));
    if (wakeUps_)
        wakeUps_->install(time.hour, time.minute);
    arm();
}

std::optional<DesktopNotificationCenter::Pending> DesktopNotificationCenter::readPending() const {
    const auto text = settings_->stringValue(NotificationKeys::pendingRequest);
    if (!text)
        return std::nullopt;
    // The settings file can be edited by hand: anything odd reads as no request.
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(*text)).object();
    // toInt(-1) makes a missing or non-numeric field fail the range check below.
    const int hour = json.value(QStringLiteral("hour")).toInt(-1);
    const int minute = json.value(QStringLiteral("minute")).toInt(-1);
    const QDateTime since =
        QDateTime::fromString(json.value(QStringLiteral("since")).toString(), Qt::ISODate);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || !since.isValid())
        return std::nullopt;
    Pending pending;
    pending.request.identifier = toStd(json.value(QStringLiteral("identifier")).toString());
    pending.request.content.title = toStd(json.value(QStringLiteral("title")).toString());
    pending.request.content.body = toStd(json.value(QStringLiteral("body")).toString());
    pending.request.trigger = {{hour, minute}, json.value(QStringLiteral("repeats")).toBool()};
    pending.since = since;
    return pending;
}

std::optional<Common::NotificationRequest> DesktopNotificationCenter::pendingRequest() const {
    auto pending = readPending();
    if (!pending)
        return std::nullopt;
    return pending->request;
}

bool DesktopNotificationCenter::claim(const std::string& day) {
    if (dayClaim_)
        return dayClaim_(day);
    // Without an injected claim, the last delivered day is kept in these settings; a second claim
    // for the same day is refused.
    if (settings_->stringValue(NotificationKeys::lastDelivered) == day)
        return false;
    settings_->setValue(NotificationKeys::lastDelivered, day);
    return true;
}

bool DesktopNotificationCenter::deliverIfDue() {
    const auto pending = readPending();
    if (!pending)
        return false;
    const QDateTime now = scheduler_->now();
    const QDateTime due = dueOn(now.date(), pending->request.trigger.matching);
    const std::string today = toStd(now.date().toString(Qt::ISODate));
    // Today's time has come, it was set before that time, and today has not been delivered.
    if (now < due || pending->since > due || !claim(today))
        return false;
    // A one-time request is removed before it is shown, so it cannot be delivered again.
    if (!pending->request.trigger.repeats)
        settings_->removeValue(NotificationKeys::pendingRequest);
    presenter_->show(pending->request.content);
    return true;
}

void DesktopNotificationCenter::arm() {
    const auto pending = readPending();
    if (!pending) {
        scheduler_->cancel();
        return;
    }
    const QDateTime now = scheduler_->now();
    QDateTime next = dueOn(now.date(), pending->request.trigger.matching);
    // At exactly the due time, the next wake is tomorrow; the delivery itself comes from
    // deliverIfDue.
    if (next <= now)
        next = dueOn(now.date().addDays(1), pending->request.trigger.matching);
    scheduler_->wakeAt(next, [this, alive = alive_] {
        if (!*alive)
            return;
        deliverIfDue();
        // Re-arming after each delivery schedules the next day's reminder.
        arm();
    });
}

DesktopNotificationCenter::DayClaim settingsFileDayClaim(const QString& iniFile) {
    return [iniFile](const std::string& day) {
        // The lock file sits beside the settings file, so processes sharing that file claim each
        // day at most once.
        QLockFile lock(iniFile + QStringLiteral(".reminder-lock"));
        // A claim that cannot be decided shows nothing: a missed reminder is better than two.
        if (!lock.tryLock(5000))
            return false;
        // A fresh store reads the value another process may have just written.
        SettingsStore fresh(iniFile);
        if (fresh.stringValue(NotificationKeys::lastDelivered) == day)
            return false;
        fresh.setValue(NotificationKeys::lastDelivered, day);
        return true;
    };
}

} // namespace Platform

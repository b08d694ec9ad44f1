#pragma once

#include "Platform/Links.h"
#include "Platform/Mail.h"
#include "common/AppAnalytics.h"
#include "common/NotificationModel.h"
#include "common/NotificationScheduler.h"
#include "common/ReviewHandler.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <string>

namespace TessaryKit {

// What the information screen acts through.
struct InfoServices {
    std::shared_ptr<Common::AppAnalytics> analytics;
    std::shared_ptr<Common::NotificationModel> notificationModel;
    std::shared_ptr<Common::NotificationScheduler> notificationScheduler;
    std::shared_ptr<Common::ReviewHandler> reviewHandler;
    std::shared_ptr<Platform::LinkOpener> links;
    std::shared_ptr<Platform::MailComposer> mail;
    std::function<void(const QString&)> copyToClipboard;
    QString deviceText;
    // The locale of the shown reminder time; empty: the default locale.
    std::string locale;
    // The app's version, shown last among the about rows (none when empty).
    QString version;
    // How reminders reach a closed app, when that needs saying.
    QString reminderNote;
};

// The information screen's rows and what they do: the "about" links with their usage events,
// the feedback mail, and the daily reminder's switch and time.
class InfoController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    // [{text, glyph}] in display order.
    Q_PROPERTY(QVariantList aboutRows READ aboutRows CONSTANT)
    Q_PROPERTY(bool dailyReminderOn READ dailyReminderOn WRITE setDailyReminderOn NOTIFY
                   dailyReminderOnChanged)
    Q_PROPERTY(QString remindAt READ remindAt NOTIFY remindAtChanged)
    Q_PROPERTY(QString remindAtLocalized READ remindAtLocalized NOTIFY remindAtChanged)
    Q_PROPERTY(int remindAtHour READ remindAtHour NOTIFY remindAtChanged)
    Q_PROPERTY(int remindAtMinute READ remindAtMinute NOTIFY remindAtChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString reminderNote READ reminderNote CONSTANT)

public:
    enum AboutRow { videoChannel, share, rateAndReview, email, joinUs, privacyPolicy };
    Q_ENUM(AboutRow)

    explicit InfoController(InfoServices services, QObject* parent = nullptr);

    QVariantList aboutRows() const;
    // Runs the row's action and logs its event.
    Q_INVOKABLE void selectAboutRow(int row);

    bool dailyReminderOn() const;
    // Stores the switch, reschedules, logs "daily_reminder_switch".
    void setDailyReminderOn(bool on);

    QString remindAt() const;
    QString remindAtLocalized() const;
    int remindAtHour() const;
    int remindAtMinute() const;
    // The time picker closed on this time: store it, reschedule, log "daily_reminder_time".
    Q_INVOKABLE void chooseRemindAt(int hour, int minute);
    // A time in the locale's short style, for the picker's live reading.
    Q_INVOKABLE QString shortTime(int hour, int minute) const;

    QString version() const { return services_.version; }
    QString reminderNote() const { return services_.reminderNote; }

signals:
    void dailyReminderOnChanged();
    void remindAtChanged();
    // A message for the learner: "Email can not be sent", the copied link, …
    void alert(const QString& title, const QString& message);

private:
    // Opens the link, or says that nothing could.
    void openOrSay(Platform::Link link);
    void sendFeedbackMail();
    InfoServices services_;
};

} // namespace TessaryKit

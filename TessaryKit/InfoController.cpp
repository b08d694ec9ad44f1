/*
 * Backs the information screen's QML. aboutRows lists text and glyph-name pairs from a fixed table
 * whose order matches the AboutRow enum, and selectAboutRow dispatches on that same index: it logs
 * an analytics event, then opens a link, copies the store link, asks for a review or composes
 * mail. Failures to act become the alert signal. The reminder properties read through the shared
 * notification model. Both reminder setters store the change, reschedule when a scheduler exists,
 * log the event and emit the change signal, in that order, so the event carries the stored time.
 */
#include "TessaryKit/InfoController.h"

#include "common/TimeOfDay.h"

#include <QVariantMap>

namespace TessaryKit {

namespace {

// The glyph is kept as a camel-case name, not an Ionicons value, so a row reaches QML as plain
// text.
struct AboutRowEntry {
    const char* text;
    const char* glyph;
};

// In the order of InfoController::AboutRow.
constexpr AboutRowEntry aboutRowEntries[] = {
    {"YouTube channel", "socialYoutubeOutline"},
    {"Share this application", "iosUploadOutline"},
    {"Rate and review", "iosStarOutline"},
    {"Send an email", "iosEmailOutline"},
    {"Join us", "socialFacebookOutline"},
    {"Privacy policy", "document"},
};

} // namespace

InfoController::InfoController(InfoServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

QVariantList InfoController::aboutRows() const {
    QVariantList rows;
    // Each row is a map with "text" and "glyph"; the list index is the AboutRow value that
    // selectAboutRow expects.
    for (const auto& entry : aboutRowEntries)
        rows.append(QVariantMap{{QStringLiteral("text"), QString::fromUtf8(entry.text)},
                                {QStringLiteral("glyph"), QString::fromUtf8(entry.glyph)}});
    return rows;
}

void InfoController::selectAboutRow(int row) {
    // analytics and links are dereferenced unconditionally, so both must be set; the other
    // services are checked before use.
    auto& analytics = *services_.analytics;
    auto& links = *services_.links;
    switch (row) {
    case videoChannel:
        analytics.openVideoChannel(Common::VideoChannelSource::informationScreen);
        openOrSay(Platform::Link::videoChannel);
        break;
    case share: {
        // The desktop has no share sheet: the link goes on the clipboard, and we say so.
        analytics.shareApp();
        const QString link = links.url(Platform::Link::appStorePage).toString();
        if (services_.copyToClipboard)
            services_.copyToClipboard(link);
        // The alert is emitted even when no clipboard callback is set.
        emit alert(tr("Link copied"), tr("The link to Quennet is on the clipboard:\n%1").arg(link));
        break;
    }
    case rateAndReview:
        analytics.rateAndReview();
        if (services_.reviewHandler)
            services_.reviewHandler->openWriteReview();
        break;
    case email:
        sendFeedbackMail();
        break;
    case joinUs:
        analytics.joinUs();
        // The social app first, then its web page; we say so when neither opens.
        if (!links.open(Platform::Link::socialDeepLink))
            openOrSay(Platform::Link::socialPage);
        break;
    case privacyPolicy:
        analytics.privacyPolicy();
        openOrSay(Platform::Link::privacyPolicy);
        break;
    // Indexes outside AboutRow, for example from QML, are ignored.
    default:
        break;
    }
}

void InfoController::openOrSay(Platform::Link link) {
    if (services_.links->open(link))
        return;
    // No browser or handler took it: a tap must never do nothing.
    emit alert(QStringLiteral("The link can not be opened"),
               QStringLiteral("There is no browser to open it. The address is:\n%1")
                   .arg(services_.links->url(link).toString()));
}

void InfoController::sendFeedbackMail() {
    // No mail service, or one that cannot send, gives the same alert with an empty message.
    if (!services_.mail || !services_.mail->canSendMail()) {
        emit alert(QStringLiteral("Email can not be sent"), QString());
        return;
    }
    QUrl recipient = services_.links->url(Platform::Link::supportEmail);
    // A configured support address that is not a mailto URL is replaced by the platform default;
    // that text is converted with its explicit size, because data() alone need not end in a null.
    if (recipient.scheme() != QLatin1String("mailto"))
        recipient = QUrl(QString::fromUtf8(
            Platform::defaultLinkAddress(Platform::Link::supportEmail).data(),
            static_cast<qsizetype>(
                Platform::defaultLinkAddress(Platform::Link::supportEmail).size())));
    if (!services_.mail->compose(Platform::feedbackMailUrl(recipient, services_.deviceText)))
        emit alert(QStringLiteral("Email can not be sent"), QString());
}

bool InfoController::dailyReminderOn() const {
    return services_.notificationModel->isDailyReminderOn();
}

void InfoController::setDailyReminderOn(bool on) {
    // Writing the current value returns early: no reschedule, no event, no signal.
    if (on == dailyReminderOn())
        return;
    services_.notificationModel->setIsDailyReminderOn(on);
    if (services_.notificationScheduler)
        services_.notificationScheduler->reschedule();
    services_.analytics->dailyReminderSwitch(on, services_.notificationModel->remindAt());
    emit dailyReminderOnChanged();
}

QString InfoController::remindAt() const {
    return QString::fromStdString(services_.notificationModel->remindAt());
}

QString InfoController::remindAtLocalized() const {
    return QString::fromStdString(services_.notificationModel->remindAtLocalized(services_.locale));
}

int InfoController::remindAtHour() const {
    return services_.notificationModel->remindAtDate().hour;
}

int InfoController::remindAtMinute() const {
    return services_.notificationModel->remindAtDate().minute;
}

void InfoController::chooseRemindAt(int hour, int minute) {
    // Out-of-range times, such as 24:00, are dropped without a signal.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    // Unlike the switch, choosing the same time again still reschedules, logs and signals.
    services_.notificationModel->setRemindAtDate({hour, minute});
    if (services_.notificationScheduler)
        services_.notificationScheduler->reschedule();
    services_.analytics->dailyReminderTime(services_.notificationModel->remindAt());
    emit remindAtChanged();
}

QString InfoController::shortTime(int hour, int minute) const {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return {};
    // Invalid times give an empty text, so the picker shows nothing.
    return QString::fromStdString(Common::formatShortTime({hour, minute}, services_.locale));
}

} // namespace TessaryKit

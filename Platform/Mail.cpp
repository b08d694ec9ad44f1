/*
 * On Linux, asks xdg-mime whether any program handles mailto: addresses; other platforms are
 * assumed to have one. Both compose and the feedback address go through QDesktopServices and QUrl.
 */
#include "Platform/Mail.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

namespace Platform {

bool DesktopMailComposer::canSendMail() const {
#if defined(Q_OS_LINUX)
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/mailto")});
    // Waits up to three seconds. A hung query is killed and reaped for up to one more second, then
    // counts as no handler.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    // A failed query or blank output means no default handler is set.
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}

bool DesktopMailComposer::compose(const QUrl& mailto) {
    return QDesktopServices::openUrl(mailto);
}

QString deviceDescription() {
    return QSysInfo::currentCpuArchitecture() + QLatin1Char(' ') + QSysInfo::prettyProductName();
}

QUrl feedbackMailUrl(const QUrl& recipient, const QString& device) {
    const QString subject = QStringLiteral("\"Quennet Problems\" feedback ") + device;
    const QString body = QStringLiteral("Hi Developers, \n\n\n From ") + device;
    QUrl url = recipient;
    // Every reserved character is encoded, so a device text with "&" or "=" stays one value.
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
                     QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body)),
                 QUrl::StrictMode);
    return url;
}

} // namespace Platform

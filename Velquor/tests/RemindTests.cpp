// `quennet --remind`, as the reminder's timer runs it: no window and no display, today's
// reminder shown once over a real session bus, and nothing when it is not due.

#include "Platform/NotificationCenter.h"
#include "Platform/ReminderWakeUps.h"
#include "Platform/SettingsStore.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// The notification service, as the test's own object on the bus.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList summaries;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&,
                const QStringList&, const QVariantMap&, int) {
        summaries << summary;
        return static_cast<uint>(summaries.size());
    }
    void CloseNotification(uint) {}
};

// The words of a unit's ExecStart= line as systemd reads them: double-quoted words with C-style
// escapes, "%%" for '%' and "$$" for '$'.
QStringList execStartWords(const QString& unit) {
    QString line;
    for (const QString& candidate : unit.split(QLatin1Char('\n')))
        if (candidate.startsWith(QStringLiteral("ExecStart=")))
            line = candidate.mid(10);
    QStringList words;
    QString word;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
        if (c == QLatin1Char('"')) {
            if (quoted)
                words << word;
            word.clear();
            quoted = !quoted;
        } else if (quoted && c == QLatin1Char('\\')) {
            word += next;
            ++i;
        } else if (quoted && (c == QLatin1Char('%') || c == QLatin1Char('$')) && next == c) {
            word += c;
            ++i;
        } else if (quoted) {
            word += c;
        }
    }
    return words;
}

} // namespace

class RemindTests : public QObject {
    Q_OBJECT

    // Runs the app with `arguments` and only `environment`; its exit code and output.
    struct Run {
        int code = -1;
        QString out, err;
    };
    Run runApp(const QStringList& arguments, const QProcessEnvironment& environment) {
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(QUENNET_APP), arguments);
        QSignalSpy finished(&app, &QProcess::finished);
        // The event loop runs meanwhile, so the server answers the app's call.
        if (!finished.wait(60000))
            app.kill();
        return {app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1,
                QString::fromUtf8(app.readAllStandardOutput()),
                QString::fromUtf8(app.readAllStandardError())};
    }

private slots:
    void versionIsPrinted() {
        const Run run = runApp({QStringLiteral("--version")}, QProcessEnvironment());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, QStringLiteral("quennet " QUENNET_VERSION "\n"));
    }

    void remindShowsTodaysReminderOnceWithoutAWindow() {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--print-address=1"),
                      QStringLiteral("--print-pid=1"), QStringLiteral("--fork"),
                      QStringLiteral("--nopidfile")});
        if (!daemon.waitForStarted())
            QSKIP("dbus-daemon is not installed (package dbus)");
        QVERIFY(daemon.waitForFinished());
        const QList<QByteArray> lines = daemon.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QString address = QString::fromUtf8(lines[0].trimmed());
        const pid_t pid = static_cast<pid_t>(lines[1].trimmed().toLongLong());
        auto stopDaemon = qScopeGuard([pid] { ::kill(pid, SIGTERM); });

        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("server"));
        QVERIFY(bus.isConnected());
        NotificationServer server;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        auto disconnect =
            qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("server")); });

        QTemporaryDir data;
        QVERIFY(data.isValid());
        // No display of any kind: the light mode must not need one.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment.insert(QStringLiteral("HOME"), data.path());
        const QStringList remind{QStringLiteral("--remind"), QStringLiteral("--data-dir"),
                                 data.path()};

        // Nothing pending: nothing shown, and the data folder is only read.
        Run run = runApp(remind, environment);
        QCOMPARE(run.code, 0);
        QVERIFY(server.summaries.isEmpty());

        // Due today since a minute after midnight, set yesterday.
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        const QString request =
            QStringLiteral("{\"identifier\":\"DailyPracticeNotification\",\"title\":\"Hi!\","
                           "\"body\":\"It's time to practice your Math.\",\"hour\":0,\"minute\":0,"
                           "\"repeats\":true,\"since\":\"%1\"}")
                .arg(yesterday.toString(Qt::ISODate));
        Platform::SettingsStore(data.filePath(QStringLiteral("settings.ini")))
            .setValue(Platform::NotificationKeys::pendingRequest, request.toStdString());
        // First as the timer fires it: the command of the service unit the app writes, read
        // back as systemd reads it (no user manager runs here to fire it); then once more.
        const auto unit = Platform::ReminderWakeUps::serviceUnit(
            QStringList{QStringLiteral(QUENNET_APP)} + remind);
        QVERIFY(unit);
        const QStringList fired = execStartWords(*unit);
        QCOMPARE(fired, QStringList{QStringLiteral(QUENNET_APP)} + remind);
        run = runApp(fired.mid(1), environment);
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QCOMPARE(server.summaries, QStringList{QStringLiteral("Hi!")});
        run = runApp(remind, environment);
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QCOMPARE(server.summaries, QStringList{QStringLiteral("Hi!")});
        QCOMPARE(Platform::SettingsStore(data.filePath(QStringLiteral("settings.ini")))
                     .stringValue(Platform::NotificationKeys::lastDelivered),
                 QDate::currentDate().toString(Qt::ISODate).toStdString());
    }
};

QTEST_GUILESS_MAIN(RemindTests)
#include "RemindTests.moc"

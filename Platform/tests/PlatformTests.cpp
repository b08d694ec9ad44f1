// The desktop stand-ins: settings survive a reopen, events land as JSON lines, a crash leaves a
// report that the next launch carries into the event log, and links only ever open web or
// mail addresses.

#include "Data/PinnedSubjectsRepository.h"
#include "Platform/AppPaths.h"
#include "Platform/Links.h"
#include "Platform/SettingsStore.h"
#include "Platform/UsageLogger.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Platform;

namespace {

// Parses each non-empty line as one JSON object; a file that cannot be opened gives an empty list.
QList<QJsonObject> readLines(const QString& path) {
    QList<QJsonObject> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

// A fixed clock in UTC, so the logged timestamp is exactly 2026-12-13T09:30:00.000Z.
QDateTime fixedTime() {
    return QDateTime(QDate(2026, 12, 13), QTime(9, 30), Qt::UTC);
}

} // namespace

class PlatformTests : public QObject {
    Q_OBJECT

private slots:
    // The location is normalised, so "/tmp/q/../q" becomes "/tmp/q".
    void noDataLocationIsNoFolder() {
        // An empty platform location must not fall back on the working folder.
        QVERIFY(!AppPaths::fromLocation(QString()).has_value());
        const auto located = AppPaths::fromLocation(QStringLiteral("/tmp/q/../q"));
        QVERIFY(located.has_value());
        QCOMPARE(located->dataDir, QStringLiteral("/tmp/q"));
    }

    void settingsSurviveReopening() {
        QTemporaryDir dir;
        // The nested folder does not exist yet; ensureExists creates it.
        AppPaths paths = AppPaths::at(dir.filePath(QStringLiteral("data/nested")));
        QVERIFY(paths.ensureExists());
        {
            SettingsStore settings(paths.settingsFile());
            settings.setValue("ostrel.Quennet#NotificationIsDailyReminderOn", true);
            settings.setValue("ostrel.Quennet#RequestReviewCount", std::int64_t{-7});
            settings.setValue("ostrel.Quennet#NotificationRemindAt", std::string("07:30"));
            settings.setValue("a/b", std::string("flat"));
            // A key that is set and then removed reads back as absent.
            settings.setValue("gone", std::string("x"));
            settings.removeValue("gone");
        }
        // The first store is gone before this one opens the same file, so only what reached the
        // file is read.
        SettingsStore settings(paths.settingsFile());
        QCOMPARE(settings.boolValue("ostrel.Quennet#NotificationIsDailyReminderOn"), true);
        QCOMPARE(settings.integerValue("ostrel.Quennet#RequestReviewCount"), -7);
        QCOMPARE(settings.stringValue("ostrel.Quennet#NotificationRemindAt"),
                 std::optional<std::string>("07:30"));
        QCOMPARE(settings.stringValue("a/b"), std::optional<std::string>("flat"));
        QVERIFY(!settings.value("gone"));
        QVERIFY(!settings.value("never set"));
        // A subgroup key would have been a different entry.
        QVERIFY(!SettingsStore(paths.settingsFile(), QStringLiteral("a")).value("b"));
    }

    // The repository starts with "Fraction" pinned and "Early math" not. Changes written through
    // one group must reappear in a new store on that group and stay out of the ungrouped one.
    void pinnedSubjectsLiveInTheirOwnGroup() {
        QTemporaryDir dir;
        QString file = dir.filePath(QStringLiteral("settings.ini"));
        auto standard = std::make_shared<SettingsStore>(file);
        {
            Data::DefaultsPinnedSubjectsRepository pins(
                std::make_shared<SettingsStore>(file, QStringLiteral("pannow.pinnedSubjects")));
            QVERIFY(pins.isPinned("Fraction"));
            QVERIFY(!pins.isPinned("Early math"));
            pins.setPinned("Fraction", false);
            pins.setPinned("Early math", true);
        }
        Data::DefaultsPinnedSubjectsRepository reopened(
            std::make_shared<SettingsStore>(file, QStringLiteral("pannow.pinnedSubjects")));
        QVERIFY(!reopened.isPinned("Fraction"));
        QVERIFY(reopened.isPinned("Early math"));
        QVERIFY(!standard->value("Fraction"));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("[pannow.pinnedSubjects]"));
    }

    void eventsAreJsonLines() {
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("events.jsonl"));
        // No crash log means no crash reporting; fixedTime serves as the clock.
        JsonLinesUsageLogger logger(path, {}, fixedTime);
        logger.logEvent("before_start", std::nullopt); // not started: dropped
        logger.start();
        // The second start does nothing, so there is a single launch line. The five lines are that
        // launch, three events and one property.
        logger.start();
        logger.logEvent("pin_subject", Common::EventParameters{{"subject", std::string("Fraction")},
                                                               {"pinned", std::string("false")}});
        logger.logEvent(
            "daily_reminder_switch",
            Common::EventParameters{{"value", true}, {"remindAt", std::string("18:00")}});
        logger.logEvent("share_app", std::nullopt);
        // The value comes first and the name second, in the base interface's order.
        logger.setUserProperty("p:0,g:1,s:2,b:5", "earned_trophies");

        auto lines = readLines(path);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0].value("launch").toBool(), true);
        QCOMPARE(lines[0].value("time").toString(), QStringLiteral("2026-12-13T09:30:00.000Z"));
        QCOMPARE(lines[1].value("event").toString(), QStringLiteral("pin_subject"));
        QCOMPARE(lines[1].value("parameters").toObject().value("pinned").toString(),
                 QStringLiteral("false"));
        QCOMPARE(lines[2].value("parameters").toObject().value("value").toBool(), true);
        // An event with no parameters has no "parameters" key at all, not an empty object.
        QVERIFY(!lines[3].contains("parameters"));
        QCOMPARE(lines[4].value("userProperty").toString(), QStringLiteral("earned_trophies"));
        QCOMPARE(lines[4].value("value").toString(), QStringLiteral("p:0,g:1,s:2,b:5"));
    }

    // The folder does not exist; the test only needs start and logEvent to return, with the logger
    // still counted as started.
    void unwritableLogIsHarmless() {
        QTemporaryDir dir;
        JsonLinesUsageLogger logger(dir.filePath(QStringLiteral("missing/folder/events.jsonl")));
        logger.start();
        logger.logEvent("share_app", std::nullopt);
        QVERIFY(logger.isStarted());
    }

    // A log of exactly rotateAtBytes already counts as full: it moves to ".1" unchanged, and the
    // new file holds only the launch line.
    void fullLogIsMovedAside() {
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("events.jsonl"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(JsonLinesUsageLogger::rotateAtBytes, 'x'));
        }
        JsonLinesUsageLogger logger(path);
        logger.start();
        QCOMPARE(readLines(path).size(), 1);
        QCOMPARE(QFileInfo(path + QStringLiteral(".1")).size(),
                 JsonLinesUsageLogger::rotateAtBytes);
    }

    void crashIsReportedAtTheNextLaunch() {
        QTemporaryDir dir;
        AppPaths paths = AppPaths::at(dir.path());
        // The child process arms the crash reporter and raises SIGSEGV; _exit keeps the child from
        // returning into the test runner if the raise returns.
        pid_t child = fork();
        if (child == 0) {
            JsonLinesUsageLogger logger(paths.eventLogFile(), paths.crashLogFile());
            logger.start();
            std::raise(SIGSEGV);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // Being killed by SIGSEGV shows that the handler let the signal take its default course
        // after writing the line.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGSEGV);

        // The second launch writes its launch line, then the report, and empties the crash log, so
        // the crashed run's launch line stays first.
        JsonLinesUsageLogger next(paths.eventLogFile(), paths.crashLogFile());
        next.start();
        auto lines = readLines(paths.eventLogFile());
        QCOMPARE(lines.size(), 3); // the crashed run's launch, this launch, the report
        QVERIFY(lines[2].value("crashReport").toString().startsWith("crashed with SIGSEGV"));
        QCOMPARE(QFileInfo(paths.crashLogFile()).size(), 0);
    }

    void linksOpenOnlyWebAndMailAddresses() {
        auto settings = std::make_shared<Common::InMemoryKeyValueStore>();
        QList<QUrl> opened;
        // The opener records each URL instead of opening it and reports success.
        LinkOpener links(settings, [&](const QUrl& url) {
            opened.append(url);
            return true;
        });
        QCOMPARE(links.url(Link::supportEmail).scheme(), QStringLiteral("mailto"));
        QVERIFY(LinkOpener::isAllowed(links.url(Link::privacyPolicy)));

        // A stored address overrides the companion app's default link.
        settings->setValue(linkKey(Link::companionApp), std::string("https://example.org/app"));
        QVERIFY(links.open(Link::companionApp));
        QCOMPARE(opened.last(), QUrl(QStringLiteral("https://example.org/app")));

        // Each of these is refused as the stored address, so open falls back on the default and
        // still reports success.
        for (const char* unsafe : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
                                   "ftp://example.org/x", "https://", "not a url at all"}) {
            settings->setValue(linkKey(Link::companionApp), std::string(unsafe));
            QVERIFY(links.open(Link::companionApp));
            QCOMPARE(opened.last().toString().toStdString(),
                     std::string(defaultLinkAddress(Link::companionApp)));
        }
    }
};

QTEST_GUILESS_MAIN(PlatformTests)
#include "PlatformTests.moc"

// The reminder's wake-ups for a closed app: the systemd user units (or the autostart entry)
// follow the switch and the time, the command in them is quoted so that no path can change
// what runs, systemd itself accepts the units, and two processes never show one day twice.

#include "Platform/NotificationCenter.h"
#include "Platform/ReminderWakeUps.h"
#include "Platform/SettingsStore.h"
#include "common/NotificationScheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace Platform;

namespace {

// A missing or unreadable file reads as an empty string.
QString read(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

// A clock fixed at 06:00 on the 13th that ignores wake-ups, for tests that only look at files or
// call deliverIfDue directly.
struct FixedScheduler final : ReminderScheduler {
    QDateTime clock = QDateTime(QDate(2026, 12, 13), QTime(6, 0));
    QDateTime now() const override { return clock; }
    void wakeAt(const QDateTime&, std::function<void()>) override {}
    void cancel() override {}
};

struct CountingPresenter final : NotificationPresenter {
    int shown = 0;
    void show(const Common::NotificationContent&) override { ++shown; }
    void withdrawAll() override {}
};

struct ImmediateQueue final : Common::MainQueue {
    void post(std::function<void()> task) override { task(); }
};

} // namespace

class ReminderWakeUpsTests : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    // The argument lists handed to the injected runner in place of a real systemctl call.
    QList<QStringList> systemctlCalls;

    std::shared_ptr<ReminderWakeUps> wakeUps(WakeUpKind kind, QStringList command) {
        return std::make_shared<ReminderWakeUps>(
            config.path(), kind, std::move(command),
            [this](const QStringList& arguments) { systemctlCalls << arguments; });
    }

private slots:
    // The one temporary folder serves every test, so it is emptied and made again before each
    // test.
    void init() {
        QVERIFY(config.isValid());
        QDir(config.path()).removeRecursively();
        QDir().mkpath(config.path());
        systemctlCalls.clear();
    }

    void timerFollowsTheSwitchAndTheTime() {
        auto settings = std::make_shared<Common::InMemoryKeyValueStore>();
        // The prompt agrees at once, so the first reschedule schedules.
        auto center = std::make_shared<DesktopNotificationCenter>(
            settings, std::make_shared<FixedScheduler>(), std::make_shared<CountingPresenter>(),
            [](auto answer) { answer(true); });
        const QStringList command{QStringLiteral("/usr/bin/quennet"), QStringLiteral("--remind")};
        auto units = wakeUps(WakeUpKind::systemdTimer, command);
        // With wake-ups attached, each change to the pending request writes or removes the unit
        // files.
        center->setClosedAppWakeUps(units);
        auto model = std::make_shared<Common::NotificationModel>(settings);
        Common::NotificationScheduler reminder(model, center, std::make_shared<ImmediateQueue>());

        QCOMPARE(units->timerFile(), config.path() + "/systemd/user/quennet-reminder.timer");
        QCOMPARE(units->serviceFile(), config.path() + "/systemd/user/quennet-reminder.service");

        model->setIsDailyReminderOn(true); // no time stored: 18:00
        reminder.reschedule();
        QCOMPARE(read(units->timerFile()),
                 QStringLiteral("[Unit]\n"
                                "Description=Quennet's daily practice reminder\n"
                                "\n"
                                "[Timer]\n"
                                "OnCalendar=*-*-* 18:00:00\n"
                                "Persistent=true\n"
                                "\n"
                                "[Install]\n"
                                "WantedBy=timers.target\n"));
        QCOMPARE(read(units->serviceFile()),
                 QStringLiteral("[Unit]\n"
                                "Description=Quennet's daily practice reminder\n"
                                "\n"
                                "[Service]\n"
                                "Type=oneshot\n"
                                "ExecStart=\"/usr/bin/quennet\" \"--remind\"\n"));
        // Enabled as `systemctl --user enable` would: the link in timers.target.wants.
        QCOMPARE(QFileInfo(units->wantsLink()).symLinkTarget(), units->timerFile());
        // Removing and adding in one turn reloads and restarts once.
        QVERIFY(systemctlCalls.isEmpty());
        // The systemctl calls come later from the event loop, so QTRY_COMPARE waits for them: a
        // reload, then a restart of the timer.
        QTRY_COMPARE(systemctlCalls.size(), 2);
        QCOMPARE(systemctlCalls[0], QStringList{"daemon-reload"});
        QCOMPARE(systemctlCalls[1], (QStringList{"restart", "quennet-reminder.timer"}));

        // A new time rewrites the timer and adds one more reload and restart.
        model->setRemindAt("07:05");
        reminder.reschedule();
        QVERIFY(read(units->timerFile()).contains("\nOnCalendar=*-*-* 07:05:00\n"));
        QTRY_COMPARE(systemctlCalls.size(), 4);

        model->setIsDailyReminderOn(false);
        reminder.reschedule();
        // isSymLink catches a dangling link, which exists() reports as missing.
        for (const QString& file : {units->timerFile(), units->serviceFile(), units->wantsLink()})
            QVERIFY2(!QFileInfo(file).exists() && !QFileInfo(file).isSymLink(), qPrintable(file));
        QTRY_COMPARE(systemctlCalls.size(), 6);
        QCOMPARE(systemctlCalls[5], (QStringList{"stop", "quennet-reminder.timer"}));
    }

    void autostartWithoutAUserManager() {
        // The systemd units are installed first, so that installing the autostart entry must clear
        // them.
        auto timer = wakeUps(WakeUpKind::systemdTimer, {QStringLiteral("/usr/bin/quennet")});
        timer->install(7, 30);
        auto login = wakeUps(WakeUpKind::autostart,
                             {QStringLiteral("/usr/bin/quennet"), QStringLiteral("--remind")});
        login->install(7, 30);
        QCOMPARE(login->autostartFile(), config.path() + "/autostart/quennet-reminder.desktop");
        QCOMPARE(read(login->autostartFile()),
                 QStringLiteral("[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Quennet reminder\n"
                                "Comment=Shows today's practice reminder when it is due\n"
                                "Exec=\"/usr/bin/quennet\" \"--remind\"\n"
                                "NoDisplay=true\n"
                                "X-GNOME-Autostart-enabled=true\n"));
        // What an earlier session with a user manager left would remind a second time.
        QVERIFY(!QFileInfo::exists(login->timerFile()));
        QVERIFY(!QFileInfo(login->wantsLink()).isSymLink());
        // remove deletes the autostart entry again.
        login->remove();
        QVERIFY(!QFileInfo::exists(login->autostartFile()));
    }

    // An empty expectation: that format refuses the command.
    void commandsAreQuotedOrRefused_data() {
        // Command, expected ExecStart text and expected Exec text; an empty expectation means that
        // format refuses the command.
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("execStart");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringList{"/usr/bin/quennet", "--remind"}
                               << "\"/usr/bin/quennet\" \"--remind\""
                               << "\"/usr/bin/quennet\" \"--remind\"";
        // systemd: % doubled; in the arguments \ and " escaped and $ doubled (the program is
        // not searched for variables). Desktop entry: " ` $ \ escaped inside the quotes, %
        // doubled, then every backslash doubled for the string value.
        QTest::newRow("awkward")
            << QStringList{"/opt/my apps/q$HOME%h;&|*?#()<>~`/quennet", "/d/50% $x", "a\"b\\c'd"}
            << "\"/opt/my apps/q$HOME%%h;&|*?#()<>~`/quennet\" \"/d/50%% $$x\" \"a\\\"b\\\\c'd\""
            << "\"/opt/my apps/q\\\\$HOME%%h;&|*?#()<>~\\\\`/quennet\" \"/d/50%% \\\\$x\" "
               "\"a\\\\\"b\\\\\\\\c'd\"";
        // systemd refuses a program holding quotes or backslashes; the desktop entry quotes it.
        QTest::newRow("quote in the program") << QStringList{"/opt/it's/quennet"} << ""
                                              << "\"/opt/it's/quennet\"";
        // A relative program, a line break in an argument, and an empty command are refused by
        // both formats.
        QTest::newRow("relative program") << QStringList{"quennet", "--remind"} << ""
                                          << "";
        QTest::newRow("line break")
            << QStringList{"/usr/bin/quennet", "--data-dir", "/a\nExecStartPost=/bin/rm"} << ""
            << "";
        QTest::newRow("empty") << QStringList{} << ""
                               << "";
    }
    void commandsAreQuotedOrRefused() {
        QFETCH(QStringList, command);
        QFETCH(QString, execStart);
        QFETCH(QString, exec);
        // Both builders are static and return the file text, or nothing when they refuse the
        // command.
        const auto service = ReminderWakeUps::serviceUnit(command);
        const auto entry = ReminderWakeUps::autostartEntry(command);
        QCOMPARE(service.has_value(), !execStart.isEmpty());
        QCOMPARE(entry.has_value(), !exec.isEmpty());
        if (service)
            QVERIFY2(service->endsWith("\nExecStart=" + execStart + "\n"), qPrintable(*service));
        if (entry)
            QVERIFY2(entry->contains("\nExec=" + exec + "\n"), qPrintable(*entry));
        if (!service) {
            // Nothing half-written: no file and one message.
            auto units = wakeUps(WakeUpKind::systemdTimer, command);
            // For a command that systemd refuses, install emits failed exactly once and leaves the
            // config folder empty.
            QSignalSpy failed(units.get(), &ReminderWakeUps::failed);
            units->install(7, 30);
            QCOMPARE(failed.size(), 1);
            QVERIFY(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
        }
    }

    // systemd's own reading of the units, where its analyser is installed.
    void systemdAcceptsTheUnits() {
        // Searches PATH; a missing analyser skips the test rather than failing it.
        const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (analyze.isEmpty())
            QSKIP("systemd-analyze is not installed");
        // The program must exist for the analyser; a folder with awkward characters holds it.
        const QString folder = config.path() + QStringLiteral("/bin 50% $x;&");
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/quennet");
        // The test binary itself serves as the program.
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        auto units = wakeUps(WakeUpKind::systemdTimer,
                             {program, QStringLiteral("--remind"), QStringLiteral("--data-dir"),
                              QStringLiteral("/home/a b/%n$USER \"q\" \\")});
        units->install(21, 45);
        QProcess verify;
        // --man=no skips the manual-page checks; any output at all counts as a failure.
        verify.start(analyze, {QStringLiteral("verify"), QStringLiteral("--man=no"),
                               units->timerFile(), units->serviceFile()});
        QVERIFY(verify.waitForFinished(60000));
        const QString output =
            QString::fromUtf8(verify.readAllStandardOutput() + verify.readAllStandardError());
        QVERIFY2(verify.exitCode() == 0 && output.trimmed().isEmpty(), qPrintable(output));

        QProcess calendar;
        // The same calendar expression the timer uses must parse and have a next elapse.
        calendar.start(analyze, {QStringLiteral("calendar"), QStringLiteral("*-*-* 21:45:00")});
        QVERIFY(calendar.waitForFinished(60000));
        QVERIFY(QString::fromUtf8(calendar.readAllStandardOutput()).contains("Next elapse:"));
    }

    // The app and the timer's run claim the day through the settings file; only one wins, even
    // when both try at once.
    void oneDeliveryADayAcrossProcesses() {
        const QString ini = config.path() + QStringLiteral("/settings.ini");
        // A claim is a callable taking a day string; it returns true only for the caller that
        // first records that day in the file.
        const auto claim = settingsFileDayClaim(ini);
        std::atomic<int> won{0};
        std::vector<std::thread> claimants;
        // Four threads, each with its own claim object, race on one file, and exactly one of them
        // may win the 13th.
        for (int i = 0; i < 4; ++i)
            claimants.emplace_back([&] {
                if (settingsFileDayClaim(ini)("2026-12-13"))
                    ++won;
            });
        for (auto& t : claimants)
            t.join();
        QCOMPARE(won.load(), 1);
        // The 13th is already taken; the 14th succeeds and is stored as the last delivered day.
        QVERIFY(!claim("2026-12-13"));
        QVERIFY(claim("2026-12-14"));
        QCOMPARE(SettingsStore(ini).stringValue(NotificationKeys::lastDelivered),
                 std::string("2026-12-14"));

        // A centre whose settings are an older copy still asks the file.
        auto settings = std::make_shared<Common::InMemoryKeyValueStore>();
        auto scheduler = std::make_shared<FixedScheduler>();
        auto presenter = std::make_shared<CountingPresenter>();
        DesktopNotificationCenter center(settings, scheduler, presenter);
        center.setDayClaim(claim);
        center.add({"DailyPracticeNotification",
                    {"Hi!", "It's time to practice your Math."},
                    {{7, 30}, true}});
        // 09:00 on the 14th is after 07:30, but that day is already claimed, so nothing is
        // delivered. On the 15th the claim succeeds once, and the repeat call delivers nothing.
        scheduler->clock = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
        QVERIFY(!center.deliverIfDue());
        scheduler->clock = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
        QVERIFY(center.deliverIfDue());
        QVERIFY(!center.deliverIfDue());
        QCOMPARE(presenter->shown, 1);
    }
};

QTEST_GUILESS_MAIN(ReminderWakeUpsTests)
#include "ReminderWakeUpsTests.moc"

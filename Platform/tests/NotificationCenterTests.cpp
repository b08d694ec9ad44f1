// The desktop reminder: its timing on a virtual clock, and its delivery through a real D-Bus
// session bus started for the test, with our own notification server registered on it.

#include "Platform/Mail.h"
#include "Platform/NotificationCenter.h"
#include "common/NotificationScheduler.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <csignal>
#include <deque>

using namespace Platform;

namespace {

// Time moves only when the test says so; a wake-up runs when its time is reached.
struct VirtualScheduler final : ReminderScheduler {
    // The virtual current time returned by now(); only the test or advanceTo moves it.
    QDateTime clock;
    // The single pending wake-up: wakeAt replaces any earlier one rather than queuing it, so at
    // most one time and task are held.
    QDateTime wake;
    std::function<void()> task;

    QDateTime now() const override { return clock; }
    void wakeAt(const QDateTime& when, std::function<void()> t) override {
        wake = when;
        task = std::move(t);
    }
    // Clearing both fields ends advanceTo's loop, since it runs only while a task is held.
    void cancel() override {
        wake = {};
        task = {};
    }
    // Runs each due wake-up in turn. The task is moved out and cleared before it runs, so a wakeAt
    // call made inside it (the next day's repeat) survives and is picked up by the loop. std::max
    // keeps the clock from going back when a wake time lies before it. Example: at 13 07:30 with
    // the next wake-up at 14 07:30, advanceTo(15 07:00) runs that one task. The task arms 15
    // 07:30, which lies after the target, so the loop stops and the clock becomes 15 07:00.
    void advanceTo(const QDateTime& to) {
        while (task && wake <= to) {
            clock = std::max(clock, wake);
            auto run = std::move(task);
            task = {};
            run();
        }
        clock = to;
    }
};

// Stands in for the desktop: it keeps every content shown and counts withdrawAll calls, without
// displaying anything.
struct RecordingPresenter final : NotificationPresenter {
    std::vector<Common::NotificationContent> shown;
    int withdrawals = 0;
    void show(const Common::NotificationContent& content) override { shown.push_back(content); }
    void withdrawAll() override { ++withdrawals; }
};

// Runs each posted task at once on the caller's stack, so the scheduler's work is done before
// reschedule returns and the checks that follow see it.
struct ImmediateQueue final : Common::MainQueue {
    void post(std::function<void()> task) override { task(); }
};

// Local times in one fixed month; the tests vary only the day, hour and minute.
QDateTime at(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
}

// Builds the request the tests expect the scheduler to produce, so results can be compared with
// ==.
Common::NotificationRequest dailyAt(int hour, int minute) {
    return {"DailyPracticeNotification", {"Hi!", "It's time to practice your Math."},
            {{hour, minute}, true}};
}

// The freedesktop notification service as the test's own object on the bus.
class TestNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The Notify arguments the tests check; the ignored ones are left unnamed in the slot.
    struct Shown {
        QString appName, summary, body;
        QVariantMap hints;
    };
    QList<Shown> shown;
    QList<uint> closed;

public slots:
    // Returns the list size after appending plus 100, so the first notification gets id 101, which
    // is the value checked through shownIds().
    uint Notify(const QString& appName, uint, const QString&, const QString& summary,
                const QString& body, const QStringList&, const QVariantMap& hints, int) {
        shown.append({appName, summary, body, hints});
        return static_cast<uint>(shown.size()) + 100;
    }
    // Records the ids it is asked to close, so that withdrawal can be checked against the id that
    // Notify gave out.
    void CloseNotification(uint id) { closed.append(id); }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

} // namespace

class NotificationCenterTests : public QObject {
    Q_OBJECT

    std::shared_ptr<Common::InMemoryKeyValueStore> settings;
    std::shared_ptr<VirtualScheduler> scheduler;
    std::shared_ptr<RecordingPresenter> presenter;

    // Every centre built here shares the fixtures' settings, scheduler and presenter, so a second
    // centre sees what an earlier one stored. With no prompt, add schedules without asking.
    std::unique_ptr<DesktopNotificationCenter> center(DesktopNotificationCenter::AuthorizationPrompt
                                                          prompt = {}) {
        return std::make_unique<DesktopNotificationCenter>(settings, scheduler, presenter,
                                                           std::move(prompt));
    }

private slots:
    // Runs before each test function, so no settings, wake-up or shown content carries over from
    // one test to the next.
    void init() {
        settings = std::make_shared<Common::InMemoryKeyValueStore>();
        scheduler = std::make_shared<VirtualScheduler>();
        presenter = std::make_shared<RecordingPresenter>();
    }

    // The centre starts at 06:00 and the request is for 07:30, so the first wake-up falls on the
    // same day; one minute earlier nothing is shown, and at 07:30 exactly one notification is
    // shown.
    void deliversDailyAtTheChosenTimeWhileRunning() {
        scheduler->clock = at(13, 6, 0);
        auto c = center();
        c->start();
        c->add(dailyAt(7, 30));
        QCOMPARE(scheduler->wake, at(13, 7, 30));
        scheduler->advanceTo(at(13, 7, 29));
        QCOMPARE(presenter->shown.size(), 0u);
        scheduler->advanceTo(at(13, 7, 30));
        QCOMPARE(presenter->shown.size(), 1u);
        QCOMPARE(presenter->shown[0].title, std::string("Hi!"));
        QCOMPARE(presenter->shown[0].body, std::string("It's time to practice your Math."));
        // Repeats the next day, once.
        QCOMPARE(scheduler->wake, at(14, 7, 30));
        // Jumping two days runs only the 14th's wake-up; the one it arms for the 15th at 07:30
        // lies after the target.
        scheduler->advanceTo(at(15, 7, 0));
        QCOMPARE(presenter->shown.size(), 2u);
        QVERIFY(c->pendingRequest().has_value());
    }

    // Rows give the time the request was added, the launch time and the expected number of
    // deliveries.
    void catchesUpOnceWhenLaunchedAfterTodaysTime_data() {
        QTest::addColumn<QDateTime>("added");
        QTest::addColumn<QDateTime>("launched");
        QTest::addColumn<int>("delivered");
        // 07:30 on the 13th passed after a request from the evening before, so one catch-up is
        // due. A 07:00 launch comes before the time. A request added at 08:00 on the 13th never
        // saw that day's time pass.
        QTest::newRow("set yesterday, launched after the time") << at(12, 20, 0) << at(13, 9, 0) << 1;
        QTest::newRow("launched before the time") << at(12, 20, 0) << at(13, 7, 0) << 0;
        QTest::newRow("set today after the time") << at(13, 8, 0) << at(13, 9, 0) << 0;
    }
    void catchesUpOnceWhenLaunchedAfterTodaysTime() {
        QFETCH(QDateTime, added);
        QFETCH(QDateTime, launched);
        QFETCH(int, delivered);
        // The request is stored while the clock reads `added`; the centres made in the loop read
        // it back from the shared settings.
        scheduler->clock = added;
        center()->add(dailyAt(7, 30));

        // Two launches the same day: at most one catch-up.
        for (int launch = 0; launch < 2; ++launch) {
            // Dropping the previous centre's wake-up acts like a quit, so only start's catch-up
            // can deliver.
            scheduler->cancel();
            scheduler->clock = launched;
            auto c = center();
            c->start();
            // The count is cumulative across both launches, so the second launch must add nothing.
            QCOMPARE(static_cast<int>(presenter->shown.size()), delivered);
        }
    }

    void removedRequestIsNotDeliveredAndUnreadableOneIsIgnored() {
        scheduler->clock = at(13, 6, 0);
        auto c = center();
        c->add(dailyAt(7, 30));
        // No wake-up is left to deliver, and withdrawing the delivered notifications calls
        // withdrawAll once.
        c->removeAllPendingNotificationRequests();
        c->removeAllDeliveredNotifications();
        scheduler->advanceTo(at(14, 9, 0));
        QCOMPARE(presenter->shown.size(), 0u);
        QCOMPARE(presenter->withdrawals, 1);

        // A JSON text cut off before its closing brace, stored under the pending key: it reads
        // back as no request, and start arms no wake-up.
        settings->setValue(NotificationKeys::pendingRequest, std::string("{\"hour\": 99"));
        QVERIFY(!c->pendingRequest());
        c->start();
        QVERIFY(!scheduler->task);
    }

    // The prompt keeps the reply instead of answering, like a dialog that is still open, so the
    // test decides when to answer.
    void asksForAuthorisationOnceThroughThePrompt() {
        int prompts = 0;
        std::function<void(bool)> answer;
        auto c = center([&](std::function<void(bool)> reply) {
            ++prompts;
            answer = std::move(reply);
        });
        // The model writes to the same settings store as the centre.
        auto model = std::make_shared<Common::NotificationModel>(settings);
        model->setIsDailyReminderOn(true);
        model->setRemindAt("07:30");
        std::shared_ptr<DesktopNotificationCenter> shared(std::move(c));
        Common::NotificationScheduler reminder(model, shared, std::make_shared<ImmediateQueue>());
        scheduler->clock = at(13, 6, 0);

        reminder.reschedule();
        QCOMPARE(prompts, 1);
        QVERIFY(!shared->pendingRequest()); // nothing before the answer
        // The answer completes the held request with the model's 07:30.
        answer(true);
        QVERIFY(shared->pendingRequest() == dailyAt(7, 30));

        // Asked once: later changes schedule without a prompt.
        model->setRemindAt("19:05");
        // The stored answer means this reschedule goes straight to scheduling 19:05.
        reminder.reschedule();
        QCOMPARE(prompts, 1);
        QVERIFY(shared->pendingRequest() == dailyAt(19, 5));

        model->setIsDailyReminderOn(false);
        reminder.reschedule();
        QVERIFY(!shared->pendingRequest());
    }

    // The prompt refuses at once, inside the reschedule call.
    void refusalLeavesNoReminderAndIsRemembered() {
        int prompts = 0;
        std::shared_ptr<DesktopNotificationCenter> shared = center([&](auto reply) {
            ++prompts;
            reply(false);
        });
        auto model = std::make_shared<Common::NotificationModel>(settings);
        model->setIsDailyReminderOn(true);
        Common::NotificationScheduler reminder(model, shared, std::make_shared<ImmediateQueue>());
        scheduler->clock = at(13, 6, 0);
        reminder.reschedule();
        QVERIFY(!shared->pendingRequest());
        // The stored refusal means no second prompt.
        reminder.reschedule();
        QCOMPARE(prompts, 1);
        // Denied still schedules, like the system: it just never shows.
        QVERIFY(shared->pendingRequest().has_value());
        QCOMPARE(settings->stringValue(NotificationKeys::authorization), std::string("denied"));
    }

    void deliveredThroughTheSessionBus() {
        QProcess daemon;
        // With --fork the started process prints the bus address and then the pid, one per line on
        // standard output, and exits. waitForFinished therefore waits for that process only, while
        // the daemon keeps running.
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
        // The guard stops the daemon on every way out, including a failed check that returns
        // early.
        auto stopDaemon = qScopeGuard([pid] { ::kill(pid, SIGTERM); });

        // Two named connections make the server and the app separate clients on one bus; the names
        // are used again to disconnect.
        QDBusConnection serverBus = QDBusConnection::connectToBus(address, QStringLiteral("server"));
        QDBusConnection appBus = QDBusConnection::connectToBus(address, QStringLiteral("app"));
        QVERIFY(serverBus.isConnected() && appBus.isConnected());
        TestNotificationServer server;
        // ExportAllSlots exposes Notify, CloseNotification and GetCapabilities as bus methods at
        // the standard path.
        QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        auto busPresenter = std::make_shared<FreedesktopNotificationPresenter>(appBus);
        // Each showFinished carries the notification id first and an error text second; the error
        // is empty when the show succeeds.
        QSignalSpy finished(busPresenter.get(), &FreedesktopNotificationPresenter::showFinished);
        scheduler->clock = at(13, 7, 0);
        DesktopNotificationCenter c(settings, scheduler, busPresenter);
        c.add(dailyAt(7, 30));
        scheduler->advanceTo(at(13, 7, 30));
        // The show goes over the bus asynchronously, so the test waits for its signal.
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(0).at(1).toString(), QString());
        QCOMPARE(server.shown.size(), 1);
        QCOMPARE(server.shown[0].appName, QStringLiteral("Quennet"));
        QCOMPARE(server.shown[0].summary, QStringLiteral("Hi!"));
        QCOMPARE(server.shown[0].body, QStringLiteral("It's time to practice your Math."));
        QCOMPARE(busPresenter->shownIds(), QList<uint>{101});

        // Switching the reminder off withdraws what was shown.
        c.removeAllDeliveredNotifications();
        // QTRY_COMPARE keeps the event loop running until the asynchronous close call reaches the
        // server.
        QTRY_COMPARE(server.closed, QList<uint>{101});

        // With the service gone, a show is one console line, not a failure of the app.
        serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        // The call now fails, so the second signal carries id 0 and a non-empty error.
        busPresenter->show({"Hi!", "again"});
        QVERIFY(finished.wait());
        QCOMPARE(finished.at(1).at(0).toUInt(), 0u);
        QVERIFY(!finished.at(1).at(1).toString().isEmpty());
        // Both connections are dropped before the scope guard stops the daemon.
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
    }

    // The cc item of the given address is dropped, leaving only subject and body. The & and = in
    // the text are encoded, so they add no query items.
    void feedbackMailCarriesSubjectAndBody() {
        const QUrl url = feedbackMailUrl(QUrl(QStringLiteral("mailto:help@example.org?cc=x")),
                                         QStringLiteral("arm64 A&B=C 1"));
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("help@example.org"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("\"Quennet Problems\" feedback arm64 A&B=C 1"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("Hi Developers, \n\n\n From arm64 A&B=C 1"));
    }
};

QTEST_GUILESS_MAIN(NotificationCenterTests)
#include "NotificationCenterTests.moc"

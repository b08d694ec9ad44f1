/*
 * Checks that QtScheduler runs zero-delay actions only once events are processed, in the order
 * they were scheduled. It also checks that once its context object is destroyed, neither pending
 * actions nor newly scheduled ones run.
 */
#include "ProblemView/QtScheduler.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

class QtSchedulerTests : public QObject {
    Q_OBJECT

private slots:
    // Zero delays keep the test off the real clock: order and the context's lifetime are what
    // matter here.
    void runsActionsInTheOrderTheyFallDue() {
        QObject context;
        ProblemView::QtScheduler scheduler(&context);
        std::vector<int> order;
        scheduler.schedule(0ms, [&] { order.push_back(1); });
        scheduler.schedule(0ms, [&] { order.push_back(2); });
        // Scheduling never runs an action on the spot, even with a zero delay.
        QVERIFY(order.empty());
        QCoreApplication::processEvents();
        QCOMPARE(order, (std::vector<int>{1, 2}));
    }

    void dropsTimersWhenTheContextGoes() {
        auto context = std::make_unique<QObject>();
        ProblemView::QtScheduler scheduler(context.get());
        bool ran = false;
        scheduler.schedule(0ms, [&] { ran = true; });
        // Destroying the context before any event processing must drop the timer that is already
        // pending.
        context.reset();
        QCoreApplication::processEvents();
        QVERIFY(!ran);
        scheduler.schedule(0ms, [&] { ran = true; });
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(QtSchedulerTests)
#include "QtSchedulerTests.moc"

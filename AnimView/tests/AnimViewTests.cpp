// The animated view's frame order and clock, and the gesture view's pan, wheel-pinch and tap.

#include "AnimView/AnimGestureViewItem.h"
#include "AnimView/AnimViewItem.h"
#include "AnimView/EngineBackends.h"
#include "AnimView/FrameClock.h"
#include "MathStep/FractionWidgetShapes.h"
#include "Anim/Animations.h"
#include "Anim/TextShape.h"
#include "ui-kit/QPainterContext.h"
#include "ui-kit/QtTextLayout.h"

#include <QPainter>
#include <QQuickWindow>
#include <QtTest>

using namespace AnimView;

namespace {

struct Window {
    QQuickWindow window;
    Window() {
        window.resize(200, 200);
        window.show();
    }
};

} // namespace

class AnimViewTests : public QObject {
    Q_OBJECT

private slots:
    void drawsTheFrameBeforeTickingItsTime() {
        Window w;
        auto* view = new AnimViewItem(w.window.contentItem());
        auto* clock = new ManualFrameClock;
        view->setFrameClock(clock);
        view->setSize({200, 100});
        const auto world = Anim::AnimWorld::create();
        std::vector<double> steps;
        world->addUpdater([&](double dt) { steps.push_back(dt); });
        view->setWorld(world);
        QVERIFY(view->isRunning());

        QImage image(200, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        clock->fire(1);
        view->paint(&painter);
        QCOMPARE(world->size().width, 200.0); // the size came from the item while drawing
        QCoreApplication::processEvents();    // the first tick only records the time
        clock->fire(1.5);
        view->paint(&painter);
        QVERIFY(steps.empty()); // drawn, not yet advanced
        QCoreApplication::processEvents();
        QCOMPARE(steps, std::vector<double>{0.5});
    }

    void theClockRunsOnlyWhileTheViewIsShown() {
        Window w;
        auto* view = new AnimViewItem;
        auto* clock = new ManualFrameClock;
        view->setFrameClock(clock);
        QVERIFY(!view->isRunning());
        view->setParentItem(w.window.contentItem());
        QVERIFY(view->isRunning());
        view->setVisible(false);
        QVERIFY(!view->isRunning());
        view->setVisible(true);
        QVERIFY(view->isRunning());
        view->setParentItem(nullptr);
        QVERIFY(!view->isRunning());
        delete view;
    }

    void startUpGivesTheEngineQtTextAndThePizzaPicture() {
        installEngineBackends();
        QCOMPARE(Anim::defaultTextLayout().get(), UiKit::QtTextLayout::shared().get());
        QVERIFY(!UiKit::QPainterContext::loadImage("pizza").isNull());
    }

    // A still scene costs no frames: a few frames after the last change the clock stops; a new
    // animation, a gesture or a change from outside starts it again, without advancing the new
    // animation by the time spent resting.
    void aStillWorldRestsUntilSomethingMoves() {
        Window w;
        auto* view = new AnimViewItem(w.window.contentItem());
        auto* clock = new ManualFrameClock;
        view->setFrameClock(clock);
        view->setSize({200, 100});
        auto* gestures = new AnimGestureViewItem(w.window.contentItem());
        gestures->setSize({200, 100});
        const auto world = Anim::AnimWorld::create();
        view->setWorld(world);
        gestures->setWorld(world);
        QVERIFY(view->isRunning());
        for (int i = 1; i <= AnimViewItem::stillFramesBeforeRest; ++i)
            clock->fire(i);
        QVERIFY(!view->isRunning());

        // Frames drawn by hand, as the render loop would draw them after each tick.
        QImage image(200, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        const auto frame = [&](double at) {
            clock->fire(at);
            view->paint(&painter);
            QCoreApplication::processEvents();
        };
        std::vector<double> values;
        world->play(std::make_shared<Anim::CallbackAnimation>(
            Anim::EasingMode::linear, 1.0, [&](double v) { values.push_back(v); }));
        QVERIFY(view->isRunning());
        frame(100); // records the time only: the rest is not played through
        frame(100.5);
        QVERIFY(!values.empty());
        QVERIFY(values.front() < 1);
        for (int i = 0; i < 4 + AnimViewItem::stillFramesBeforeRest; ++i)
            frame(101 + i);
        QVERIFY(!view->isRunning());

        // A press on the scene wakes it; from outside, requestFrames() does.
        QTest::mousePress(&w.window, Qt::LeftButton, {}, QPoint(100, 50));
        QVERIFY(view->isRunning());
        QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(100, 50));
        for (int i = 0; i < AnimViewItem::stillFramesBeforeRest; ++i)
            clock->fire(200 + i);
        QVERIFY(!view->isRunning());
        view->requestFrames();
        QVERIFY(view->isRunning());
    }

    void mouseTapsReachShapesOnlyWhenTapsAreOn() {
        Window w;
        auto* gestures = new AnimGestureViewItem(w.window.contentItem());
        gestures->setSize({200, 200});
        const auto world = Anim::AnimWorld::create();
        world->setSize({200, 200});
        const auto choco = MathStep::FractionChocoWidgetShape::create({0, 3, 5});
        world->add(choco);
        world->update(1.0 / 30);
        gestures->setWorld(world);
        gestures->setProps({false, false, false, false, true});
        // The first piece spans x -70...-42 around y 0: view (44, 100).
        QTest::mouseClick(&w.window, Qt::LeftButton, {}, QPoint(44, 100));
        QCOMPARE(choco->fraction().numerator, 2);
        gestures->setTap(false);
        QTest::mouseClick(&w.window, Qt::LeftButton, {}, QPoint(44, 100));
        QCOMPARE(choco->fraction().numerator, 2);
    }

    void mouseDragPansAndTheWheelPinches() {
        Window w;
        auto* gestures = new AnimGestureViewItem(w.window.contentItem());
        gestures->setSize({200, 200});
        const auto world = Anim::AnimWorld::create();
        world->setSize({200, 200});
        gestures->setWorld(world);
        QTest::mousePress(&w.window, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(&w.window, QPoint(120, 100));
        QTest::mouseMove(&w.window, QPoint(130, 100));
        QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(130, 100));
        // The world follows the finger: 30 points right shows 30 units further left.
        QCOMPARE(world->xRange().min, -130.0);
        QCOMPARE(world->xRange().max, 70.0);

        QWheelEvent wheel(QPointF(100, 100), w.window.mapToGlobal(QPointF(100, 100)), QPoint(),
                          QPoint(0, 960), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&w.window, &wheel);
        // 120 degrees doubles the scale: the ranges halve about the centre.
        QCOMPARE(world->xRange().max - world->xRange().min, 100.0);
    }
};

QTEST_MAIN(AnimViewTests)
#include "AnimViewTests.moc"

// The scratch pad: strokes drawn with the mouse and a finger, undo and redo over drawing and
// erasing, the height the learner can scroll over, and showing and hiding with their callbacks.

#include "ProblemView/ScratchCanvas.h"
#include "ui-kit/Theme.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace ProblemView;

namespace {

ScratchStroke line(QPointF from, QPointF to, double width = 3) {
    return {{{from, width}, {to, width}}, Qt::black, false};
}

// A pad over a container filling a phone-sized window.
struct Pad {
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem container;
    std::unique_ptr<QQuickItem> pad;
    ScratchCanvas* canvas = nullptr;
    QQuickItem* scroll = nullptr;

    explicit Pad(QSize size = {390, 844}) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size);
        container.setParentItem(window.contentItem());
        container.setSize(size);
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/ProblemView/ScratchPadView.qml")));
        pad.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("containerItem"), QVariant::fromValue(&container)}})));
        if (!pad)
            qWarning() << component.errorString();
        canvas = pad->findChild<ScratchCanvas*>(QStringLiteral("scratchCanvas"));
        scroll = pad->findChild<QQuickItem*>(QStringLiteral("scratchScroll"));
        engine.globalObject().setProperty(QStringLiteral("calls"), engine.newObject());
        engine.evaluate(QStringLiteral("calls.shown = 0; calls.hidden = 0"));
        window.show();
    }

    QJSValue counter(const char* name) {
        return engine.evaluate(QStringLiteral("(function () { calls.%1 += 1 })").arg(name));
    }
    int calls(const char* name) {
        return engine.evaluate(QStringLiteral("calls.%1").arg(name)).toInt();
    }
    void show() {
        QMetaObject::invokeMethod(pad.get(), "show", Q_ARG(QVariant, counter("shown").toVariant()),
                                  Q_ARG(QVariant, counter("hidden").toVariant()));
    }
    void call(const char* function) { QMetaObject::invokeMethod(pad.get(), function); }
    // Taps a control of the pad's tool palette.
    void tap(const QString& name) {
        QQuickItem* control = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == name)
                control = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(pad.get());
        QVERIFY2(control, qPrintable(name));
        const QPointF centre = control->mapToScene({control->width() / 2, control->height() / 2});
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
    void drag(std::initializer_list<QPoint> points) {
        auto it = points.begin();
        QTest::mousePress(&window, Qt::LeftButton, {}, *it);
        for (++it; it != points.end(); ++it)
            QTest::mouseMove(&window, *it);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, *(points.end() - 1));
    }
};

} // namespace

class ScratchPadTests : public QObject {
    Q_OBJECT

private slots:
    void drawsUndoesRedoesAndErases() {
        Pad pad;
        pad.show();
        pad.call("finishFades");
        QVERIFY(pad.canvas);
        pad.drag({{40, 100}, {120, 110}, {200, 130}});
        pad.drag({{40, 300}, {200, 300}});
        QCOMPARE(pad.canvas->strokeCount(), 2);
        QCOMPARE(pad.canvas->drawing().strokes()[0].points.size(), std::size_t(3));
        QVERIFY(pad.pad->property("canUndo").toBool());

        // The ink is on screen where the first stroke went, drawn from the cached image.
        const QImage shot = pad.window.grabWindow();
        QVERIFY(qGray(shot.pixel(QPoint(120, 110) * shot.devicePixelRatio())) < 100);
        QVERIFY(qGray(shot.pixel(QPoint(120, 200) * shot.devicePixelRatio())) > 200);
        // Black ink turns white in dark appearance, so the drawing stays readable.
        UiKit::Theme::instance()->setDark(true);
        const QImage darkShot = pad.window.grabWindow();
        UiKit::Theme::instance()->setDark(false);
        QVERIFY(qGray(darkShot.pixel(QPoint(120, 110) * darkShot.devicePixelRatio())) > 200);

        pad.call("undo");
        QCOMPARE(pad.canvas->strokeCount(), 1);
        QVERIFY(pad.pad->property("canRedo").toBool());
        pad.call("redo");
        QCOMPARE(pad.canvas->strokeCount(), 2);
        QVERIFY(!pad.pad->property("canRedo").toBool());

        // One eraser gesture through the first stroke, then one undo brings it back in place.
        const auto first = pad.canvas->drawing().strokes()[0].points.front().position;
        pad.tap(QStringLiteral("tool-eraser"));
        QCOMPARE(pad.canvas->tool(), QStringLiteral("eraser"));
        QCOMPARE(pad.canvas->strokeCount(), 2); // the tap on the palette drew nothing
        pad.drag({{120, 60}, {120, 160}});
        QCOMPARE(pad.canvas->strokeCount(), 1);
        pad.call("undo");
        QCOMPARE(pad.canvas->strokeCount(), 2);
        QCOMPARE(pad.canvas->drawing().strokes()[0].points.front().position, first);
        pad.call("redo");
        QCOMPARE(pad.canvas->strokeCount(), 1);

        // Picking an ink leaves the eraser for the pen.
        pad.tap(QStringLiteral("ink2"));
        QCOMPARE(pad.canvas->tool(), QStringLiteral("pen"));
        QCOMPARE(pad.canvas->color(), QColor(0xff, 0x3b, 0x30));
        // A finger draws too; a second finger is scrolling, not ink.
        auto* touch = QTest::createTouchDevice();
        QTest::touchEvent(&pad.window, touch).press(0, {50, 500});
        QTest::touchEvent(&pad.window, touch).move(0, {150, 520});
        QTest::touchEvent(&pad.window, touch).release(0, {150, 520});
        QCOMPARE(pad.canvas->strokeCount(), 2);
        QTest::touchEvent(&pad.window, touch).press(0, {50, 600}).press(1, {100, 600});
        QTest::touchEvent(&pad.window, touch).move(0, {50, 700}).move(1, {100, 700});
        QTest::touchEvent(&pad.window, touch).release(0, {50, 700}).release(1, {100, 700});
        QCOMPARE(pad.canvas->strokeCount(), 2);

        pad.call("clearDrawing");
        QCOMPARE(pad.canvas->strokeCount(), 0);
        QVERIFY(!pad.pad->property("canUndo").toBool());
    }

    // Erasing several strokes in one gesture and undoing it restores the exact order, however
    // the indices moved while erasing.
    void undoesAWholeErasureInOrder() {
        ScratchDrawing drawing;
        for (int i = 0; i < 4; ++i)
            drawing.add(line({0, 10.0 * i}, {100, 10.0 * i}));
        const auto before = drawing.strokes();
        const std::size_t mark = drawing.historySize();
        QVERIFY(drawing.erase({50, 20}, {50, 20}, 2)); // the third
        QVERIFY(drawing.erase({50, 0}, {50, 0}, 2));   // the first
        QVERIFY(!drawing.erase({50, 200}, {50, 200}, 2));
        QVERIFY(drawing.erase({50, 30}, {50, 30}, 2)); // the fourth
        drawing.mergeSince(mark);
        QCOMPARE(drawing.strokes().size(), std::size_t(1));
        drawing.undo();
        QCOMPARE(drawing.strokes().size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            QCOMPARE(drawing.strokes()[i].points[0].position, before[i].points[0].position);
        drawing.redo();
        QCOMPARE(drawing.strokes().size(), std::size_t(1));
        QCOMPARE(drawing.strokes()[0].points[0].position, QPointF(0, 10));
        QVERIFY(!drawing.canRedo());
    }

    void scrollsFiveHundredPointsBelowTheDrawing_data() {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("height");
        QTest::newRow("empty") << true << 0.0 << 1.0 << 844.0;
        QTest::newRow("high stroke") << false << 100.0 << 1.0 << 844.0;
        QTest::newRow("low stroke") << false << 800.0 << 1.0 << 1300.0;
        QTest::newRow("zoomed") << false << 400.0 << 2.0 << 1800.0;
    }
    void scrollsFiveHundredPointsBelowTheDrawing() {
        QFETCH(bool, empty);
        QFETCH(double, bottom);
        QFETCH(double, zoom);
        QFETCH(double, height);
        QCOMPARE(scratchContentHeight(empty, 844, bottom, zoom), height);
    }

    void pressureChangesThePenOnly() {
        QCOMPARE(scratchLineWidth(false, 0.8, false), ScratchCanvas::penWidth); // a mouse
        QCOMPARE(scratchLineWidth(false, 0.0, true), ScratchCanvas::penWidth * 0.5);
        QCOMPARE(scratchLineWidth(false, 1.0, true), ScratchCanvas::penWidth * 1.5);
        QCOMPARE(scratchLineWidth(false, 7.0, true), ScratchCanvas::penWidth * 1.5);
        QCOMPARE(scratchLineWidth(true, 0.1, true), ScratchCanvas::markerWidth);
    }

    void strokeAtTheBottomExtendsTheScroll() {
        Pad pad;
        pad.show();
        pad.call("finishFades");
        QCOMPARE(pad.scroll->property("contentHeight").toDouble(), 844.0);
        pad.drag({{100, 830}, {200, 840}});
        const double bottom = 840 + ScratchCanvas::penWidth / 2;
        QCOMPARE(pad.scroll->property("contentHeight").toDouble(), bottom + 500);
        // A wheel over the canvas scrolls the pad, not the page under it: the pad's scroll area
        // starts a flick (how far it goes is the scroll animation's business).
        QWheelEvent wheel(QPointF(200, 400), QPointF(200, 400), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&pad.window, &wheel);
        QVERIFY(wheel.isAccepted());
        QVERIFY(pad.scroll->property("flickingVertically").toBool());
        pad.scroll->setProperty("contentY", 0); // stops the flick
        QMetaObject::invokeMethod(pad.scroll, "cancelFlick");
        // Scrolled down, the canvas draws further down the drawing.
        pad.scroll->setProperty("contentY", 500);
        QCOMPARE(pad.canvas->contentY(), 500.0);
        pad.drag({{100, 700}, {200, 700}});
        QCOMPARE(pad.canvas->drawing().strokes()[1].points[0].position, QPointF(100, 1200));
        QCOMPARE(pad.scroll->property("contentHeight").toDouble(),
                 1200 + ScratchCanvas::penWidth / 2 + 500);
    }

    // The pad with pen, marker and eraser strokes in both appearances and sizes; saved with
    // QUENNET_PICTURE_DIR set. The marker is translucent: what lies under it shows through.
    void picturesWithStrokes() {
        for (const bool dark : {false, true}) {
            UiKit::Theme::instance()->setDark(dark);
            for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
                Pad pad(size);
                auto* content = new QQuickItem(&pad.container); // something under the pad
                content->setSize(size);
                pad.show();
                pad.call("finishFades");
                pad.drag({{40, 120}, {80, 90}, {120, 130}, {160, 100}, {200, 140}});
                pad.pad->findChild<QObject*>(QStringLiteral("scratchTools"))
                    ->setProperty("inkIndex", 2);
                pad.drag({{40, 200}, {100, 260}, {200, 220}});
                pad.canvas->setTool(QStringLiteral("marker"));
                pad.pad->findChild<QObject*>(QStringLiteral("scratchTools"))
                    ->setProperty("inkIndex", 1);
                pad.drag({{30, 125}, {220, 125}});
                const QImage shot = pad.window.grabWindow();
                const double r = shot.devicePixelRatio();
                const QColor under = shot.pixelColor(QPoint(60, 125) * r); // marker only
                QVERIFY(under.blue() > under.red() + 40);
                QVERIFY(under.alpha() == 255);
                const QColor red = shot.pixelColor(QPoint(100, 260) * r);
                QVERIFY2(red.red() > 200 && red.green() < 120, qPrintable(red.name()));
                const QString dir = qEnvironmentVariable("QUENNET_PICTURE_DIR");
                if (!dir.isEmpty())
                    shot.save(QStringLiteral("%1/scratchpad-%2-%3.png")
                                  .arg(dir, size.width() < 600 ? "phone" : "tablet",
                                       dark ? "dark" : "light"));
            }
        }
        UiKit::Theme::instance()->setDark(false);
    }

    // Strokes far apart down a long drawing all show wherever the learner scrolls, and a stroke
    // added after scrolling far shows at once.
    void showsEveryStrokeOfALongDrawing() {
        Pad pad;
        pad.show();
        pad.call("finishFades");
        auto inkAt = [&](QPoint point) {
            const QImage shot = pad.window.grabWindow();
            return qGray(shot.pixel(point * shot.devicePixelRatio())) < 100;
        };
        for (int i = 0; i < 4; ++i) {
            pad.scroll->setProperty("contentY", 1000 * i);
            pad.drag({{100, 400}, {200, 400}});
        }
        QCOMPARE(pad.canvas->drawing().strokes()[3].points[0].position, QPointF(100, 3400));
        for (const int y : {0, 3000, 1000, 2000, 0}) {
            pad.scroll->setProperty("contentY", y);
            QVERIFY2(inkAt({150, 400}), qPrintable(QString::number(y)));
            QVERIFY(!inkAt({150, 300}));
        }
        pad.scroll->setProperty("contentY", 3000);
        QVERIFY(inkAt({150, 400}));
        pad.drag({{100, 200}, {200, 200}});
        QVERIFY(inkAt({150, 200}));
    }

    void showsAndHidesOnce() {
        Pad pad;
        pad.call("hide"); // hidden already: nothing
        QCOMPARE(pad.calls("hidden"), 0);
        pad.show();
        pad.show();
        QCOMPARE(pad.calls("shown"), 1);
        QCOMPARE(pad.pad->parentItem(), &pad.container);
        QVERIFY(pad.pad->property("toolsShown").toBool());
        pad.call("finishFades");
        QCOMPARE(pad.pad->opacity(), 1.0);
        pad.drag({{40, 100}, {120, 110}});

        pad.call("hide");
        pad.call("hide");
        QVERIFY(!pad.pad->property("toolsShown").toBool());
        QCOMPARE(pad.calls("hidden"), 0); // only once faded out
        QCOMPARE(pad.pad->parentItem(), &pad.container);
        pad.call("finishFades");
        QCOMPARE(pad.calls("hidden"), 1);
        QCOMPARE(pad.pad->parentItem(), nullptr);
        pad.call("hide");
        QCOMPARE(pad.calls("hidden"), 1);

        // Shown again, the drawing is still there; the earlier onHide is not run again.
        pad.show();
        pad.call("finishFades");
        QCOMPARE(pad.canvas->strokeCount(), 1);
        pad.call("hide");
        pad.call("finishFades");
        QCOMPARE(pad.calls("hidden"), 2);
    }
};

QTEST_MAIN(ScratchPadTests)
#include "ScratchPadTests.moc"

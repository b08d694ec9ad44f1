// The modal overlay on a virtual animation clock: it covers its container dimmed and fades in,
// and a dismissal takes it away and runs its completion only once the fade-out has finished;
// an interrupted fade-out removes nothing and never completes.

#include "ui-kit/tests/AnimationClock.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(UiKitPlugin)

namespace {

// close() dismisses the overlay with a completion that counts up by one. The card has no size of
// its own, so any size it gets comes from the overlay.
const QByteArray scene = "import QtQuick\n"
                         "import UiKit\n"
                         "Item {\n"
                         "    id: container\n"
                         "    width: 400; height: 300\n"
                         "    property int completions: 0\n"
                         "    property alias modal: modal\n"
                         "    property alias card: card\n"
                         "    function close() { modal.dismiss(() => completions++) }\n"
                         "    Rectangle { id: card; color: 'red' }\n"
                         "    ModalView { id: modal; containerItem: container; content: card }\n"
                         "}\n";

} // namespace

class ModalViewTests : public QObject {
    Q_OBJECT

private:
    // The slots drive every fade by advancing this clock with advanceBy instead of waiting in real
    // time.
    TestClock::VirtualAnimationClock clock;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> container;
    QQuickItem* modal = nullptr;
    QQuickItem* card = nullptr;

    int completions() const { return container->property("completions").toInt(); }

private slots:
    void init() {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(scene, QUrl());
        // The container has no parent and belongs to the unique pointer, which cleanup resets.
        container.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(container, qPrintable(component.errorString()));
        modal = container->property("modal").value<QQuickItem*>();
        card = container->property("card").value<QQuickItem*>();
    }

    void cleanup() { container.reset(); }

    void showCoversTheContainerDimmedAndFadesIn() {
        QMetaObject::invokeMethod(modal, "show");
        QCOMPARE(modal->parentItem(), container.get());
        // The overlay is reparented into the container and covers it, 400 by 300, dimmed with
        // black at 0.3 alpha.
        QCOMPARE(modal->size(), QSizeF(400, 300));
        QCOMPARE(modal->property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.3f));
        // The content sits centred at the default 250 x 250.
        QCOMPARE(card->parentItem()->parentItem(), modal);
        // Centred, a 250 by 250 card in 400 by 300 sits at ((400 - 250) / 2, (300 - 250) / 2) =
        // (75, 25).
        QCOMPARE(card->mapRectToItem(modal, QRectF(0, 0, card->width(), card->height())),
                 QRectF(75, 25, 250, 250));

        QCOMPARE(modal->opacity(), 0.0);
        // Halfway through, the opacity is partway up, and it is fully 1 by 510 in total.
        clock.advanceBy(250);
        QVERIFY(modal->opacity() > 0.2 && modal->opacity() < 0.8);
        clock.advanceBy(260);
        QCOMPARE(modal->opacity(), 1.0);
    }

    void dismissalCompletesOnlyWhenTheFadeOutFinished() {
        QMetaObject::invokeMethod(modal, "show");
        clock.advanceBy(510);
        QMetaObject::invokeMethod(container.get(), "close");
        // 350 ms into the fade-out nothing is removed yet. By 410 ms the fade has finished: the
        // completion has run once, and the overlay and card are detached.
        clock.advanceBy(350);
        QCOMPARE(completions(), 0);
        QCOMPARE(modal->parentItem(), container.get());
        QCOMPARE(card->parentItem()->parentItem(), modal);

        clock.advanceBy(60);
        QCOMPARE(completions(), 1);
        QCOMPARE(modal->parentItem(), nullptr);
        QCOMPARE(card->parentItem(), nullptr);
        QCOMPARE(modal->property("shown").toBool(), false);
        // Further time passing never runs the completion a second time.
        clock.advanceBy(500);
        QCOMPARE(completions(), 1);

        // The next level's card comes through the same overlay.
        QMetaObject::invokeMethod(modal, "show");
        clock.advanceBy(510);
        QCOMPARE(modal->parentItem(), container.get());
        QCOMPARE(card->parentItem()->parentItem(), modal);
        QCOMPARE(card->size(), QSizeF(250, 250));
        QCOMPARE(modal->opacity(), 1.0);
    }

    void anInterruptedDismissalNeverCompletes() {
        QMetaObject::invokeMethod(modal, "show");
        clock.advanceBy(510);
        QMetaObject::invokeMethod(container.get(), "close");
        // Showing again 200 ms into the fade-out keeps the overlay in place, fully opaque, and the
        // pending completion never runs.
        clock.advanceBy(200);
        QMetaObject::invokeMethod(modal, "show");
        clock.advanceBy(1000);
        QCOMPARE(completions(), 0);
        QCOMPARE(modal->parentItem(), container.get());
        QCOMPARE(modal->opacity(), 1.0);
        QCOMPARE(card->parentItem()->parentItem(), modal);
    }
};

QTEST_MAIN(ModalViewTests)
#include "ModalViewTests.moc"

// The window's one math keyboard: made when a field first wants it, it follows the focused
// field, hides while a hardware keyboard is in use until the next tap on a field, and its return
// key submits.

#include "ui-kit/MathField.h"

#include <QQuickItem>
#include <QQmlEngine>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(UiKitPlugin)

using namespace UiKit;

namespace {

void collectKeys(QQuickItem* item, const QString& name, QList<QQuickItem*>& keys) {
    if (item->objectName() == name)
        keys.append(item);
    for (QQuickItem* child : item->childItems())
        collectKeys(child, name, keys);
}

} // namespace

class MathKeyboardHostTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> view;
    MathField* first = nullptr;
    MathField* second = nullptr;
    QQuickItem* other = nullptr;
    QQuickItem* host = nullptr;

    QQuickItem* item(const char* name) const {
        return qvariant_cast<QQuickItem*>(view->rootObject()->property(name));
    }
    bool shown() const { return host->property("shown").toBool(); }
    MathField* target() const { return qvariant_cast<MathField*>(host->property("field")); }
    // The keys of that identifier anywhere in the window.
    QList<QQuickItem*> keys(const QString& identifier) const {
        QList<QQuickItem*> found;
        collectKeys(view->rootObject(), QStringLiteral("key_") + identifier, found);
        return found;
    }
    void tap(QQuickItem* on) {
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
                          on->mapToScene({on->width() / 2, on->height() / 2}).toPoint());
    }

private slots:
    void init() {
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setSource(
            QUrl::fromLocalFile(QStringLiteral(QUENNET_UIKIT_TESTS_DIR "/KeyboardHostScreen.qml")));
        QCOMPARE(view->status(), QQuickView::Ready);
        first = qobject_cast<MathField*>(item("first"));
        second = qobject_cast<MathField*>(item("second"));
        other = item("other");
        host = item("host");
        QVERIFY(first && second && other && host);
        view->show();
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }

    void cleanup() { view.reset(); }

    void oneKeyboardFollowsTheFocusedField() {
        QVERIFY(!shown());
        QCOMPARE(host->height(), 0.0);
        // Not made until a field first wants it.
        QVERIFY(keys("digit7").isEmpty());

        first->forceActiveFocus();
        QVERIFY(shown());
        QCOMPARE(target(), first);
        QVERIFY(host->height() > 0);
        // The fields sit above the docked keyboard.
        QVERIFY(item("fields")->y() + item("fields")->height() <= host->y());
        tap(keys("digit7").first());
        QCOMPARE(first->latex(), QStringLiteral("7"));
        QVERIFY(first->hasActiveFocus()); // a key never takes the focus

        tap(second);
        QCOMPARE(target(), second);
        tap(keys("digit1").first());
        QCOMPARE(second->latex(), QStringLiteral("1"));
        QCOMPARE(first->latex(), QStringLiteral("7"));
        QCOMPARE(keys("digit1").size(), 1); // one keyboard for both fields

        QSignalSpy submitted(second, &MathField::submitted);
        tap(keys("done").first());
        QCOMPARE(submitted.count(), 1);

        other->forceActiveFocus();
        QVERIFY(!shown());
        QCOMPARE(target(), nullptr);
        QCOMPARE(host->height(), 0.0);
        // Kept once made, out of sight.
        QVERIFY(!keys("digit7").first()->isVisible());
    }

    void hardwareKeyHidesItUntilATapOnAField() {
        tap(first);
        QVERIFY(shown());
        QTest::keyClick(view.get(), '5');
        QCOMPARE(first->latex(), QStringLiteral("5"));
        QVERIFY(!shown());
        QVERIFY(!keys("digit5").first()->isVisible());
        QCOMPARE(host->height(), 0.0);

        // Focus moved by the hardware keyboard keeps it hidden, and no key is in the Tab
        // order: Tab goes from field to field to the plain item.
        QTest::keyClick(view.get(), Qt::Key_Tab);
        QCOMPARE(target(), second);
        QVERIFY(!shown());
        QTest::keyClick(view.get(), Qt::Key_Tab);
        QVERIFY(other->hasActiveFocus());
        second->forceActiveFocus(); // focus given by the screen, not a tap
        QVERIFY(!shown());

        tap(second);
        QVERIFY(shown());
        QCOMPARE(target(), second);
    }

    void focusFirstFieldSkipsHiddenOnes() {
        first->setVisible(false);
        QVERIFY(QMetaObject::invokeMethod(host, "focusFirstField",
                                          Q_ARG(QVariant, QVariant::fromValue(item("fields")))));
        QVERIFY(second->hasActiveFocus());
        QVERIFY(shown());
    }
};

QTEST_MAIN(MathKeyboardHostTests)
#include "MathKeyboardHostTests.moc"

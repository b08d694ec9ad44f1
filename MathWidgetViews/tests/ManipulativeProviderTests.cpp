// The manipulative provider: its five names over the default provider, the views it builds,
// their registration in the statement's store, and the line for options of another kind; the
// fraction widgets' divisions row and underline.

#include "MathWidgetViews/FractionWidgetViewModels.h"
#include "MathWidgetViews/ManipulativeWidgets.h"
#include "MathWidgetViews/NumberFrameViewModel.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVireView/rules/WidgetsStore.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(MathWidgetViewsPlugin)
Q_IMPORT_QML_PLUGIN(ZudoVireViewPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(AnimViewPlugin)

using namespace MathWidgetViews;
using ZudoVireView::ScoredWidgetState;

namespace {

ZudoVire::WidgetNode node(std::string id, std::string name, ZudoVire::OptionRecord record) {
    return {std::move(id), std::move(name),
            std::make_shared<const ZudoVire::OptionValue>(ZudoVire::OptionValue{std::move(record)})};
}

QQuickItem* named(QQuickItem* item, const QString& name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = named(child, name))
            return found;
    return nullptr;
}

} // namespace

class ManipulativeProviderTests : public QObject {
    Q_OBJECT

    QQmlEngine engine;

private slots:
    void initTestCase() { engine.addImportPath(QStringLiteral("qrc:/")); }

    // Tab reaches a bar's scene; the arrows and Space answer it as taps do, and a ring marks
    // the piece. A picture that only shows takes no focus.
    void keyboardReachesAndAnswersTheBar() {
        QQuickWindow window;
        window.resize(358, 200);
        window.contentItem()->setSize({358, 200});
        window.show();
        ZudoVireView::WidgetContext context;
        context.store = ZudoVireView::WidgetsStore::make();
        context.parent = window.contentItem();
        context.engine = &engine;
        const auto bar = node("fraction-choco-0", "fraction-choco",
                              ZudoVire::FractionChocoWidgetOptions{
                                  {0, 0, 9}, Rerodi::Fraction{0, 2, 9}, true, false, 9});
        auto* view = qobject_cast<ManipulativeWidgetItem*>(statementProvider()->view(bar, context));
        QVERIFY(view);
        auto* model = qobject_cast<FractionChocoViewModel*>(view->model());
        QQuickItem* keys = named(view, QStringLiteral("sceneKeys"));
        QQuickItem* ring = named(view, QStringLiteral("partFocusRing"));
        QVERIFY(keys && ring);
        QVERIFY(keys->activeFocusOnTab());
        keys->forceActiveFocus();
        QVERIFY(keys->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Left);
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(model->partName(), QStringLiteral("piece 9 of 9, shaded"));
        QVERIFY(model->fraction().isIdentical({0, 2, 9}));
        // The ninth piece is inside the scene: the world widened for the long bar.
        QTRY_VERIFY(ring->isVisible());
        const QRectF onScreen = ring->mapRectToScene(ring->boundingRect());
        QVERIFY2(onScreen.right() <= 358 + 3, qPrintable(QString::number(onScreen.right())));
        context.store->check();
        QCOMPARE(model->state(), ScoredWidgetState::answered(true));

        const auto picture = node("fraction-pizza-0", "fraction-pizza",
                                  ZudoVire::FractionPizzaWidgetOptions{
                                      {0, 1, 3}, std::nullopt, false, false, 3});
        auto* shown = statementProvider()->view(picture, context);
        QQuickItem* pictureKeys = named(shown, QStringLiteral("sceneKeys"));
        QVERIFY(pictureKeys);
        QVERIFY(!pictureKeys->activeFocusOnTab());
        delete shown;
        delete view;
    }

    // Typing into the divisions field: the hint only for text that is neither empty nor valid,
    // the scene resized for the pizzas the fraction needs; the underline in the appearance's
    // state colours once revealed or checked.
    void divisionsRowAndUnderline_data() {
        QTest::addColumn<bool>("dark");
        QTest::addRow("light") << false;
        QTest::addRow("dark") << true;
    }

    void divisionsRowAndUnderline() {
        QFETCH(bool, dark);
        QQuickItem block;
        block.setWidth(320);
        ZudoVireView::WidgetContext context;
        context.store = ZudoVireView::WidgetsStore::make();
        context.parent = &block;
        context.engine = &engine;
        context.appearance = dark ? Geometry::Appearance::dark : Geometry::Appearance::light;
        // 5/4 needs two small pizzas side by side; at halves, 1 1/2 still does.
        const auto pizza = node("p", "fraction-pizza",
                                ZudoVire::FractionPizzaWidgetOptions{
                                    {1, 1, 4}, Rerodi::Fraction{0, 1, 2}, true, true, 8});
        auto* view = qobject_cast<ManipulativeWidgetItem*>(
            statementProvider()->view(pizza, context));
        QVERIFY(view);
        auto* model = qobject_cast<FractionPizzaViewModel*>(view->model());
        QQuickItem* field = named(view, QStringLiteral("divisionsField"));
        QQuickItem* hint = named(view, QStringLiteral("divisionsHint"));
        QQuickItem* underline = named(view, QStringLiteral("underline"));
        QVERIFY(field && hint && underline);
        QCOMPARE(model->stateName(), QStringLiteral("showing"));
        QVERIFY(!hint->isVisible());
        const double heightBefore = view->implicitHeight();

        const struct {
            const char* text;
            bool hinted;
            const char* state;
        } edits[] = {{"9", true, "showing"}, {"x", true, "showing"}, {"", false, "showing"},
                     {"2", false, "answering"}};
        for (const auto& edit : edits) {
            // As the field's own edit: the binding writes the text into the model.
            field->setProperty("text", QString::fromLatin1(edit.text));
            QMetaObject::invokeMethod(field, "textEdited");
            QCOMPARE(model->divisions(), QString::fromLatin1(edit.text));
            QCOMPARE(hint->isVisible(), edit.hinted);
            QCOMPARE(model->stateName(), QString::fromLatin1(edit.state));
            if (edit.hinted)
                QCOMPARE(hint->property("text").toString(),
                         QStringLiteral("Please enter a number between 1 and 8"));
        }
        QVERIFY(model->fraction().isIdentical({1, 1, 2})); // 5/4 at halves keeps its whole part
        QCOMPARE(view->implicitHeight(), heightBefore); // the hint gave its line back

        QCOMPARE(underline->opacity(), 0.0);
        context.store->reveal();
        // One big pizza for 1/2, so the scene grows to its height.
        QVERIFY(view->implicitHeight() > heightBefore);
        QCOMPARE(underline->opacity(), 1.0);
        const QColor orange = underline->property("color").value<QColor>();
        context.store->resetToShow();
        model->setDivisions(QStringLiteral("4"));
        context.store->check();
        QCOMPARE(model->state(), ScoredWidgetState::answered(false));
        const QColor red = underline->property("color").value<QColor>();
        // The system colours of the appearance, not one fixed value.
        QCOMPARE(orange, dark ? QColor(0xff, 0x9f, 0x0a) : QColor(0xff, 0x95, 0x00));
        QCOMPARE(red, dark ? QColor(0xff, 0x45, 0x3a) : QColor(0xff, 0x3b, 0x30));
        delete view;
    }

    void buildsRegistersAndNamesWrongKinds() {
        const auto provider = statementProvider();
        for (const char* name : {"choices", "keyboard-input", "orderer", "matcher", "check",
                                 "number-frame", "fraction-number-line", "fraction-pizza",
                                 "fraction-choco", "math-input"})
            QVERIFY2(provider->builder(name), name);

        QQuickItem block;
        block.setWidth(320);
        ZudoVireView::WidgetContext context;
        context.store = ZudoVireView::WidgetsStore::make();
        context.parent = &block;
        context.engine = &engine;

        const auto choco = node("c", "fraction-choco",
                                ZudoVire::FractionChocoWidgetOptions{
                                    {0, 1, 4}, Rerodi::Fraction{0, 2, 4}, true, false, 12});
        auto* chocoView = qobject_cast<ManipulativeWidgetItem*>(provider->view(choco, context));
        QVERIFY(chocoView);
        QVERIFY(chocoView->implicitHeight() > 0);
        context.store->reveal();
        auto* model = qobject_cast<FractionChocoViewModel*>(chocoView->model());
        QCOMPARE(model->state(), ScoredWidgetState::revealed());

        const auto frame = node("f", "number-frame",
                                ZudoVire::NumberFrameWidgetOptions{true, 2, 5, ZudoVire::GridItem::orange()});
        auto* frameView = qobject_cast<ManipulativeWidgetItem*>(provider->view(frame, context));
        QVERIFY(frameView);
        QCOMPARE(frameView->implicitHeight(), 320 / 2.5);

        const auto wrong = node("w", "fraction-pizza",
                                ZudoVire::NumberFrameWidgetOptions{true, 1, 1, ZudoVire::GridItem::none()});
        QQuickItem* line = provider->view(wrong, context);
        QVERIFY(line);
        QVERIFY(!qobject_cast<ManipulativeWidgetItem*>(line));

        delete chocoView; // unregistered with its view: the store holds nothing to reset
        context.store->resetToShow();
    }
};

QTEST_MAIN(ManipulativeProviderTests)
#include "ManipulativeProviderTests.moc"

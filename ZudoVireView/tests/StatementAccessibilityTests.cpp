// A statement as a screen reader and a keyboard meet it: paragraphs read with their formulas'
// spoken forms, block math by its spoken form, and every kind of core widget named and
// reachable with Tab, nothing hidden exposed.

#include "Velquor/tests/AccessibilitySupport.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVire/ZudoVire.h"
#include "ZudoVireView/SpokenContent.h"
#include "ZudoVireView/StatementView.h"
#include "MathKit/SpokenMath.h"
#include "ZudoVireView/WidgetProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

// Checks what a screen reader and the keyboard reach in a statement. Spoken content is tested on
// small texts and on a number frame read by its counters. A full statement holding every core
// widget kind is then walked through Qt's accessibility tree. The faults the walk reports,
// together with any control missing from the Tab order, must come out empty; when they do not, the
// walk's dump is printed with them.
Q_IMPORT_QML_PLUGIN(ZudoVireViewPlugin)

using namespace ZudoVireView;
using namespace VelquorTest;

namespace {

// Turns each text into its own document, kept in order, for use as widget option values.
std::vector<ZudoVire::ZudoVire> docs(std::initializer_list<const char*> texts) {
    std::vector<ZudoVire::ZudoVire> out;
    for (const char* t : texts)
        out.emplace_back(t);
    return out;
}

} // namespace

class StatementAccessibilityTests : public QObject {
    Q_OBJECT

private slots:
    // Accessibility is turned on once, before any test, so the later walk finds interfaces for the
    // items.
    void initTestCase() { QAccessible::setActive(true); }

    // Content is read as words: no markup, pictures counted, frames by their counters, and
    // "empty" for nothing at all.
    void contentIsSpokenInWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("heading number") << "##5" << "5";
        QTest::newRow("bigger heading") << "### 12" << "12";
        // The expected wording comes from MathKit itself, so this row checks that the formula's
        // spoken form is passed through, not a particular phrasing.
        QTest::newRow("formula") << "$\\frac{1}{2}$" << QString::fromStdString(
                                                          MathKit::spokenLatex("\\frac{1}{2}"));
        QTest::newRow("pictures") << "\U0001F34E\U0001F34E\U0001F34E" << "3 apples";
        QTest::newRow("one picture") << "#\u26BD" << "1 ball";
        QTest::newRow("two groups") << "\U0001F34E\U0001F34E  \U0001F68C" << "2 apples, 1 bus";
        // Bold markup is dropped and the words inside it are kept.
        QTest::newRow("strong text") << "Put **5** objects" << "Put 5 objects";
        // An item with no objects holds a single blank.
        QTest::newRow("no objects") << " " << "empty";
    }
    void contentIsSpokenInWords() {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(ZudoVireView::spokenContent(ZudoVire::ZudoVire(text.toStdString())), spoken);
    }

    void aNumberFrameIsSpokenByItsCounters() {
        using ZudoVire::GridItem;
        // Five grid cells: two orange, one blue and two empty. The spoken form counts the three
        // filled cells and says how many of them are blue.
        ZudoVire::NumberFrameWidgetOptions frame(
            false, ZudoVire::Grid{{GridItem::orange(), GridItem::orange(), GridItem::blue(),
                                   GridItem::none(), GridItem::none()}});
        // The reference has spaces around the id and still binds to the number-frame-0 options.
        const ZudoVire::ZudoVire content("[[✧ number-frame-0 ]]",
                                         {ZudoVire::WidgetOptions("number-frame-0", frame)});
        QCOMPARE(ZudoVireView::spokenContent(content),
                 QStringLiteral("number frame with 3 circles, 1 of them blue"));
    }

    void everyWidgetKindIsNamedAndReachable() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Qt Quick's QML types, as the app has them before any statement is built.
        QQmlComponent quick(&engine);
        quick.setData("import QtQuick\nItem {}", QUrl());
        // The component's instance is created and destroyed at once; only the loading of the
        // QtQuick import matters here.
        std::unique_ptr<QObject>(quick.create());
        QQuickWindow window;
        window.resize(390, 1600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto choices = docs({"$\\frac{1}{2}$", "$\\frac{3}{4}$", "$2$"});
        const auto items = docs({"$1$", "$2$", "$3$"});
        const auto left = docs({"a", "b"});
        const auto right = docs({"B", "A"});
        std::vector<ZudoVire::WidgetOptions> options;
        options.emplace_back("choices-0", ZudoVire::ChoicesWidgetOptions(
                                              choices, 1, ZudoVire::CheckMode::automatic, false));
        options.emplace_back("keyboard-input-0",
                             ZudoVire::KeyboardInputWidgetOptions{
                                 .answer = "12",
                                 .exampleAnswer = "e.g. 5",
                                 .isCorrect = [](const std::string& t) { return t == "12"; }});
        options.emplace_back("orderer-0", ZudoVire::OrdererWidgetOptions{
                                              .items = items, .answer = {items[0], items[1]}});
        options.emplace_back("matcher-0",
                             ZudoVire::MatcherWidgetOptions{
                                 .left = left, .right = right, .answer = {right[1], right[0]}});
        options.emplace_back(
            "check-0", ZudoVire::CheckWidgetOptions{.showTryAgain = true, .showReveal = true});
        const ZudoVire::ZudoVire document(
            "Write $\\frac{3}{4}+\\frac{5}{6}$ as one fraction.\n\n$$2^{2}\\times3$$\n\n"
            "[[\u2727choices-0]]\n\n[[\u2727keyboard-input-0]]\n\n[[\u2727orderer-0]]\n\n"
            "[[\u2727matcher-0]]\n\n[[\u2727check-0]]",
            options);

        StatementView view(window.contentItem());
        view.setEngine(&engine);
        view.setProvider(WidgetProvider::defaultProvider());
        view.setWidth(390);
        view.setDocument(StatementDocument(document));
        // layoutNow builds and places the blocks synchronously; waiting for polish then lets the
        // QML items finish their own layout before the walk.
        view.layoutNow();
        QVERIFY(QQuickTest::qWaitForPolish(&window));

        const auto walk = walkAccessibility(&window);
        QStringList faults = walk.faults;
        // Controls that appear in the walk but cannot be reached in the Tab order are added to the
        // faults.
        faults << unreachableControls(walk, tabOrder(&window));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n') + "\n" + walk.dump().join('\n')));

        QVERIFY2(
            walk.find(QAccessible::StaticText, "Write 3 over 4 plus 5 over 6 as one fraction."),
            qPrintable(walk.dump().join('\n')));
        QVERIFY(walk.find(QAccessible::Equation, "2 squared times 3"));
        // The choice is named by its position and its spoken value. The control count that follows
        // is at least 10: 3 choices, 1 field, 3 orderer items, 2 matcher entries and 1 check
        // button.
        QVERIFY(walk.find(QAccessible::RadioButton, "Choice 2 of 3, 3 over 4"));
        // Each widget kind brings its own named controls.
        QVERIFY(walk.controls().size() >= 3 + 1 + 3 + 2 + 1);
    }
};

QTEST_MAIN(StatementAccessibilityTests)
#include "StatementAccessibilityTests.moc"

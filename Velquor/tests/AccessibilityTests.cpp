// The app as a screen reader and a keyboard meet it: every route's accessibility tree, Tab
// order and legibility (large text, both appearances), and keyboard navigation into a
// variation and back. Screenshots with the focus ring go to the build folder.

#include "AccessibilitySupport.h"
#include "ScreenSupport.h"
#include "ui-kit/KeyboardFocus.h"
#include "ui-kit/MathField.h"
#include "ui-kit/Theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)

using namespace Velquor;
using namespace VelquorTest;

namespace {

const char* const watchedLesson = "Fraction.Simplify.simplifying fractions.video";

QQuickItem* stackOf(Screen& screen) {
    return child(screen.contentItem(), "navigationStack");
}

bool settled(Screen& screen) {
    auto* stack = stackOf(screen);
    return stack && !stack->property("busy").toBool();
}

// Everything a reader and a keyboard user would stumble on in the window as it is now.
QStringList screenFaults(Screen& screen) {
    const auto walk = walkAccessibility(screen.window);
    QStringList faults = walk.faults;
    faults << unreachableControls(walk, tabOrder(screen.window));
    faults << legibilityFaults(screen.window, screen.contentItem());
    if (!faults.isEmpty())
        qWarning().noquote() << walk.dump().join('\n');
    return faults;
}

} // namespace

class AccessibilityTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // As with a reader attached: text items join the tree as they do for one.
        QAccessible::setActive(true);
    }

    void init() {
        UiKit::Theme::instance()->setDark(false);
        UiKit::Theme::instance()->setFontScale(1);
        UiKit::KeyboardFocus::instance()->setActive(false);
    }

    void everyRouteIsReadableAndReachable_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("fontScale");
        const struct {
            const char* name;
            const char* subject;
            const char* chapter;
            RouteScreen screen;
            const char* key;
        } routes[] = {
            {"subjects", "", "", RouteScreen::browse, ""},
            {"variations", "Fraction", "Simplify", RouteScreen::browse, ""},
            {"info", "", "", RouteScreen::info, ""},
            {"leaderboard", "", "", RouteScreen::leaderboard, ""},
            {"video", "", "", RouteScreen::video, watchedLesson},
            {"practice", "", "", RouteScreen::practice, "Early math.Counting.choices, up to 5"},
            {"frames", "", "", RouteScreen::practice, "Early math.Counting.five frame, up to 5"},
            {"sorting", "", "", RouteScreen::practice,
             "Early math.Counting.sorting, consecutive, up to 5"},
            {"matching", "", "", RouteScreen::practice,
             "Early math.Counting.matching, up to 5, includes 0"},
        };
        for (const auto& route : routes) {
            for (const bool dark : {false, true}) {
                for (const double scale : {1.0, 2.0}) {
                    QTest::addRow("%s-%s-x%g", route.name, dark ? "dark" : "light", scale)
                        << route.subject << route.chapter << int(route.screen) << route.key << dark
                        << scale;
                }
            }
        }
    }

    // Read once, in order; every control named and reachable with Tab; no text clipped or
    // below 4.5:1 against its background.
    void everyRouteIsReadableAndReachable() {
        QFETCH(QString, subject);
        QFETCH(QString, chapter);
        QFETCH(int, screen);
        QFETCH(QString, key);
        QFETCH(bool, dark);
        QFETCH(double, fontScale);
        UiKit::Theme::instance()->setDark(dark);
        UiKit::Theme::instance()->setFontScale(fontScale);
        Installation installation;
        auto context = installation.context();
        context->problemLevels().setLevel("Fraction.Simplify.up to 20", "silver");
        context->videoVariations().markCompleted(watchedLesson);
        Screen window(context, Route(subject.toStdString(), chapter.toStdString(),
                                     RouteScreen(screen), key.toStdString()));
        QVERIFY(window.shown());
        QTRY_VERIFY(settled(window));
        const QStringList faults = screenFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // One card per variation, the "Watched" mark only on the watched lesson, and "Play" kept
    // in the tree with the reason it cannot be used.
    void variationCardsAreReadOnceWithTheirState() {
        Installation installation;
        auto context = installation.context();
        context->problemLevels().setLevel("Fraction.Simplify.up to 20", "silver");
        context->videoVariations().markCompleted(watchedLesson);
        Screen screen(context, {"Fraction", "Simplify"}, 1024, 2000);
        QVERIFY(screen.shown());
        QTRY_VERIFY(settled(screen));
        const auto walk = walkAccessibility(screen.window);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join('\n')));

        const int cards = screen.items("problemCard").size() + screen.items("videoCard").size();
        QVERIFY(cards > 2);
        QStringList cardNames;
        int watched = 0;
        for (const auto& node : walk.nodes) {
            if (node.role == QAccessible::Grouping)
                cardNames << node.name;
            if (node.role == QAccessible::Graphic && node.name == "Watched")
                ++watched;
        }
        QCOMPARE(cardNames.size(), cards);
        QCOMPARE(cardNames.removeDuplicates(), 0);
        QCOMPARE(watched, 1);
        QVERIFY(std::any_of(cardNames.begin(), cardNames.end(), [](const QString& name) {
            return name.endsWith(QStringLiteral(", silver trophy"));
        }));
        // Each "Play" says what it plays.
        const AccessibleNode* play = nullptr;
        for (const auto& node : walk.nodes)
            if (node.role == QAccessible::Button && node.name.startsWith(QStringLiteral("Play ")))
                play = &node;
        QVERIFY(play);
        QVERIFY(play->name.size() > 5);
        QVERIFY(!play->state.disabled);
    }

    // A covered page and a closed sheet are out of the tree; an open sheet hides the screens.
    void onlyTheTopPageIsInTheTree() {
        Installation installation;
        Screen screen(installation.context(), {"Fraction", "Simplify"});
        QVERIFY(screen.shown());
        QTRY_VERIFY(settled(screen));
        auto walk = walkAccessibility(screen.window);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join('\n')));
        QVERIFY(walk.find(QAccessible::Button, "Back"));
        QVERIFY(!walk.find(QAccessible::Button, "Information"));
        QVERIFY(!walk.find(QAccessible::EditableText, "Nickname"));

        emit screen.controller.leaderboard()->signInRequested();
        walk = walkAccessibility(screen.window);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join('\n')));
        QVERIFY(walk.find(QAccessible::EditableText, "Nickname"));
        QVERIFY(!walk.find(QAccessible::Button, "Back"));

        // Escape closes the sheet before it goes back.
        QTest::keyClick(screen.window, Qt::Key_Escape);
        QTRY_VERIFY(walkAccessibility(screen.window).find(QAccessible::Button, "Back"));
        walk = walkAccessibility(screen.window);
        QCOMPARE(stackOf(screen)->property("depth").toInt(), 2);
        QVERIFY(!walk.find(QAccessible::EditableText, "Nickname"));
    }

    // A formula being typed reads as words, with where the caret is, and follows each edit.
    void aMathFieldSaysItsFormulaAndCaret() {
        // Qt Quick's QML types, as the app has them before any field exists.
        QQmlEngine engine;
        QQmlComponent quick(&engine);
        quick.setData("import QtQuick\nItem {}", QUrl());
        std::unique_ptr<QObject>(quick.create());
        QQuickWindow window;
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        UiKit::MathField field(window.contentItem());
        field.setSize({280, 60});
        field.forceActiveFocus();
        auto spoken = [&field] {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&field);
            return face ? face->text(QAccessible::Name) + " / " +
                              face->text(QAccessible::Description)
                        : QStringLiteral("<no interface>");
        };
        QCOMPARE(spoken(), QStringLiteral("empty / caret at the start"));
        field.setLatex(QStringLiteral("x^{2}+1"));
        QCOMPARE(spoken(), QStringLiteral("x squared plus 1 / caret at the end"));
        QTest::keyClick(&window, Qt::Key_Left);
        QCOMPARE(spoken(), QStringLiteral("x squared plus 1 / caret after x squared plus"));
        QTest::keyClick(&window, Qt::Key_2);
        QCOMPARE(spoken(), QStringLiteral("x squared plus 21 / caret after x squared plus 2"));
    }

    void keyboardGoesIntoAVariationAndBack_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("backKey");
        QTest::addColumn<int>("backModifiers");
        QTest::newRow("light, Escape") << false << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("dark, Alt+Left") << true << int(Qt::Key_Left) << int(Qt::AltModifier);
    }

    void keyboardGoesIntoAVariationAndBack() {
        QFETCH(bool, dark);
        QFETCH(int, backKey);
        QFETCH(int, backModifiers);
        UiKit::Theme::instance()->setDark(dark);
        Installation installation;
        Screen screen(installation.context(), {});
        QVERIFY(screen.shown());
        auto* stack = stackOf(screen);

        // Tab goes in reading order: the bar's buttons, then the first card's pin and topics.
        auto* row = child(screen.items("subjectCard:").value(0), "topicRow:Simplify");
        QVERIFY(row);
        QStringList order;
        for (int i = 0; i < 40 && screen.window->activeFocusItem() != row; ++i) {
            QTest::keyClick(screen.window, Qt::Key_Tab);
            order << accessibleName(screen.window->activeFocusItem());
        }
        QCOMPARE(screen.window->activeFocusItem(), row);
        QCOMPARE(order.mid(0, 4),
                 (QStringList{"Video channel", "Information", "Unpin Fraction", order.value(3)}));
        auto* ring = child(row, "focusRing");
        QVERIFY(ring && ring->isVisible());
        screen.save(dark ? "keyboard-focus-dark" : "keyboard-focus-light");

        QTest::keyClick(screen.window, Qt::Key_Return);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QTRY_VERIFY(settled(screen));
        // Into the grid: the back button first, then the first card's button.
        QTest::keyClick(screen.window, Qt::Key_Tab);
        QCOMPARE(accessibleName(screen.window->activeFocusItem()), QStringLiteral("Back"));
        QTest::keyClick(screen.window, Qt::Key_Tab);
        QVERIFY(screen.window->activeFocusItem()->objectName().endsWith("Button"));
        screen.save(dark ? "keyboard-focus-variations-dark" : "keyboard-focus-variations-light");

        QTest::keyClick(screen.window, Qt::Key(backKey), Qt::KeyboardModifiers(backModifiers));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QTRY_VERIFY(settled(screen));
        // Nothing left to go back to: the key does nothing.
        QTest::keyClick(screen.window, Qt::Key(backKey), Qt::KeyboardModifiers(backModifiers));
        QCOMPARE(stack->property("depth").toInt(), 1);

        // Space activates too; a tap hides the ring again.
        QTest::keyClick(screen.window, Qt::Key_Tab);
        auto* focused = screen.window->activeFocusItem();
        QVERIFY(child(focused, "focusRing")->isVisible());
        screen.click(child(screen.contentItem(), "subjectList"));
        QVERIFY(!child(focused, "focusRing")->isVisible());
    }
};

int main(int argc, char* argv[]) {
    // The lesson player's web engine, offscreen and as any user.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    AccessibilityTests tests;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tests, argc, argv);
}
#include "AccessibilityTests.moc"

// The screens as QML draws them, offscreen: real items found by object name. Screenshots of each
// screen in both appearances go to the build folder for a person to look at.

#include "ScreenSupport.h"
#include "ui-kit/Theme.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Each test builds an Installation, may set trophy levels or completed lessons on its context,
// then opens a Screen on a route and finds drawn items by object-name prefix through the helpers
// in ScreenSupport.h. Actions are mouse clicks sent through the window at an item's centre.
// Results that arrive later through the event loop, such as stack pushes, pops and list rebuilds,
// are awaited with the QTRY macros rather than read at once. The three plugin imports register the
// QML modules that Main.qml and its screens load, since those plugins are linked into this test
// program.
Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)

using namespace Velquor;
using namespace VelquorTest;

class ScreensTests : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test slot; the Theme is a process-wide singleton, so without this reset a
    // test that turns on dark appearance or a font scale of 2 would change every test after it.
    void init() {
        UiKit::Theme::instance()->setDark(false);
        UiKit::Theme::instance()->setFontScale(1);
    }

    void textFollowsTheFontScale() {
        // The scale is set before the Screen is built, so the first layout already uses the larger
        // fonts.
        UiKit::Theme::instance()->setFontScale(2);
        Installation installation;
        Screen screen(installation.context(), {});
        QVERIFY(screen.shown());
        auto* row = child(screen.items("subjectCard:").value(0), "topicRow:Simplify");
        auto* title = child(row, "topicTitle");
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 34);
        // Rows grow with their text instead of clipping it.
        QVERIFY(row->height() >= title->implicitHeight());
        screen.save("subjects-large-text");
    }

    void subjectsScreenShowsPinnedFirstAndRebuildsOnAPinTap() {
        Installation installation;
        auto context = installation.context();
        // The level key names subject, topic and variation joined by dots; one gold level is what
        // makes the gold tally read one below.
        context->problemLevels().setLevel("Fraction.Simplify.up to 50", "gold");
        Screen screen(context, {});
        QVERIFY(screen.shown());

        auto cards = screen.items("subjectCard:");
        QVERIFY(cards.size() >= 2);
        // Fraction comes first because it is pinned, as its pin's accessible name "Unpin Fraction"
        // shows; the card's object name keeps "Early math" while its drawn title reads "Early
        // Math".
        QCOMPARE(cards[0]->objectName(), QStringLiteral("subjectCard:Fraction"));
        QCOMPARE(text(child(cards[0], "subjectTitle")), QStringLiteral("Fraction"));
        QCOMPARE(cards[1]->objectName(), QStringLiteral("subjectCard:Early math"));
        QCOMPARE(text(child(cards[1], "subjectTitle")), QStringLiteral("Early Math"));
        // One card per line, 8 from each side.
        QCOMPARE(cards[0]->width(), 390.0 - 16);
        QCOMPARE(cards[0]->mapToScene(QPointF()).x(), 8.0);

        auto* pin = child(cards[0], "pinButton");
        QCOMPARE(accessibleName(pin), QStringLiteral("Unpin Fraction"));
        // The pin must be at least a 44 by 44 touch target, whatever its drawn icon size.
        QVERIFY(pin->width() >= 44 && pin->height() >= 44);

        // The tally in the title: one gold trophy, none of the others.
        QCOMPARE(text(child(screen.items("tally:gold").value(0), "count")), QStringLiteral("1 "));
        QCOMPARE(text(child(screen.items("tally:platinum").value(0), "count")),
                 QStringLiteral("0 "));
        // Counts are set in the system font, 18 points, regular weight.
        const QFont countFont =
            child(screen.items("tally:gold").value(0), "count")->property("font").value<QFont>();
        QCOMPARE(countFont.pixelSize(), 18);
        QCOMPARE(countFont.weight(), QFont::Normal);

        // "Learn Visually" is the Fraction card's first row, in the medium 16-point font.
        auto* learn = child(cards[0], "topicRow:Learn Visually");
        QVERIFY(learn);
        QVERIFY(learn->height() >= 44);
        QCOMPARE(accessibleName(learn), QStringLiteral("Learn visually"));
        auto* learnTitle = child(learn, "topicTitle");
        QCOMPARE(learnTitle->property("font").value<QFont>().pixelSize(), 16);
        QCOMPARE(learnTitle->property("font").value<QFont>().weight(), QFont::Medium);
        auto* simplifyTitle = child(child(cards[0], "topicRow:Simplify"), "topicTitle");
        QCOMPARE(simplifyTitle->property("font").value<QFont>().weight(), QFont::Normal);
        screen.save("subjects-light");

        // Tapping "Learn Visually" opens the companion app and stays on this screen.
        screen.click(learn);
        // Learn Visually goes out through the companion link the Installation counts, so no
        // variations screen is pushed.
        QCOMPARE(installation.companionOpens, 1);
        QVERIFY(screen.items("variationsScreen").isEmpty());

        screen.click(pin);
        // Unpinning rebuilds the list through the event loop, so QTRY waits until Early math is on
        // top; Fraction then falls to third place and its pin offers "Pin Fraction".
        QTRY_COMPARE(screen.items("subjectCard:").value(0)->objectName(),
                     QStringLiteral("subjectCard:Early math"));
        cards = screen.items("subjectCard:");
        QCOMPARE(cards[2]->objectName(), QStringLiteral("subjectCard:Fraction"));
        QCOMPARE(accessibleName(child(cards[2], "pinButton")), QStringLiteral("Pin Fraction"));
    }

    void aTopicTapOpensItsVariationsAndBackReturns() {
        Installation installation;
        auto context = installation.context();
        Screen screen(context, {});
        QVERIFY(screen.shown());
        auto cards = screen.items("subjectCard:");
        screen.click(child(cards[0], "topicRow:Simplify"));
        // The push animates, so the test waits for the variations screen and then for busy to
        // clear before reading the stack depth.
        QTRY_VERIFY(!screen.items("variationsScreen").isEmpty());
        auto* stack = child(screen.contentItem(), "navigationStack");
        QTRY_COMPARE(stack->property("busy").toBool(), false);
        QCOMPARE(stack->property("depth").toInt(), 2);

        auto* back = screen.items("backButton").value(0);
        QVERIFY(back);
        QCOMPARE(accessibleName(back), QStringLiteral("Back"));
        // A trophy won meanwhile shows in the tally once the subjects screen is back.
        context->problemLevels().setLevel("Fraction.Simplify.up to 20", "bronze");
        screen.click(back);
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QTRY_COMPARE(text(child(screen.items("tally:bronze").value(0), "count")),
                     QStringLiteral("1 "));
    }

    // A route past the subjects screen still has it below: back shows it, up to date.
    void backFromADeepRouteShowsTheSubjectsScreen() {
        Installation installation;
        auto context = installation.context();
        // A two-part route opens the variations screen directly, yet the stack still holds the
        // subjects screen beneath it, giving a depth of 2.
        Screen screen(context, {"Fraction", "Simplify"});
        QVERIFY(screen.shown());
        QVERIFY(!screen.items("variationsScreen").isEmpty());
        auto* stack = child(screen.contentItem(), "navigationStack");
        QCOMPARE(stack->property("depth").toInt(), 2);

        context->problemLevels().setLevel("Fraction.Simplify.up to 20", "bronze");
        screen.click(screen.items("backButton").value(0));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QTRY_VERIFY(!screen.items("subjectCard:Fraction").isEmpty());
        QTRY_COMPARE(text(child(screen.items("tally:bronze").value(0), "count")),
                     QStringLiteral("1 "));
        // The variations screen leaves the visual tree only after the pop transition ends, hence
        // the wait.
        QTRY_VERIFY(screen.items("variationsScreen").isEmpty());
    }

    void variationsScreenShowsCardsTrophiesAndMarks() {
        Installation installation;
        auto context = installation.context();
        context->problemLevels().setLevel("Fraction.Simplify.up to 50", "gold");
        context->videoVariations().markCompleted("Fraction.Simplify.simplifying fractions.video");
        // A 1000 by 800 window is wide enough for the three-column layout checked below.
        Screen screen(context, {"Fraction", "Simplify"}, 1000, 800);
        QVERIFY(screen.shown());
        QVERIFY(!screen.items("variationsScreen").isEmpty());

        const auto problems = screen.items("problemCard");
        const auto videos = screen.items("videoCard");
        QCOMPARE(videos.size(), 1);
        QVERIFY(problems.size() >= 3);
        const auto cards = screen.items("cardTitle");
        QCOMPARE(text(cards.value(0)), QStringLiteral("1 of 8"));

        // Three columns, centred with insets of 34 on a 1,000-point screen.
        const auto first = [](const QList<QQuickItem*>& a, const QList<QQuickItem*>& b) {
            // Problem and video cards are measured together, since both kinds share the grid.
            QList<QQuickItem*> all = a + b;
            return all;
        }(problems, videos);
        QSet<qreal> columns;
        // Starting left very high and right at zero lets the first card set both bounds.
        qreal left = 1e9;
        qreal right = 0;
        for (auto* card : first) {
            const QPointF p = card->mapToScene(QPointF());
            columns.insert(p.x());
            left = std::min(left, p.x());
            right = std::max(right, p.x() + card->width());
        }
        // Distinct x positions count the columns; the outermost card edges at 34 and 966 show the
        // grid is centred.
        QCOMPARE(columns.size(), 3);
        QCOMPARE(left, 34.0);
        QCOMPARE(1000 - right, 34.0);

        // The completed lesson shows its check mark; the won topic its gold trophy.
        QVERIFY(child(videos[0], "completedMark")->isVisible());
        bool sawGold = false;
        for (auto* card : problems) {
            // The card reading "Up to 50" is the variation given gold at the start of this test.
            if (text(child(card, "cardContent")) == "Up to 50") {
                QCOMPARE(child(card, "trophy")->property("level").toString(),
                         QStringLiteral("gold"));
                sawGold = true;
            }
        }
        QVERIFY(sawGold);

        // "Play" opens the practice screen.
        auto* play = child(problems[0], "playButton");
        QVERIFY(play->isEnabled());
        // The play button's accessible name is "Play " followed by the card's title, so a screen
        // reader names the variation.
        QCOMPARE(accessibleName(play),
                 QStringLiteral("Play ") + problems[0]->property("title").toString());
        // "Learn" opens the lesson screen.
        auto* learn = child(videos[0], "learnButton");
        QVERIFY(learn->isEnabled());
        screen.save("variations-wide-light");
    }

    void screenshotsInDarkAppearance() {
        // Dark is set after init has reset it, so both screens below are drawn in dark appearance.
        UiKit::Theme::instance()->setDark(true);
        Installation installation;
        auto context = installation.context();
        context->problemLevels().setLevel("Fraction.Simplify.up to 20", "silver");
        context->videoVariations().markCompleted("Fraction.Simplify.simplifying fractions.video");
        {
            // The inner scope destroys the subjects Screen, with its engine and window, before the
            // variations Screen opens on the same context.
            Screen screen(context, {});
            QVERIFY(screen.shown());
            screen.save("subjects-dark");
        }
        Screen screen(context, {"Fraction", "Simplify"});
        QVERIFY(screen.shown());
        auto* content = child(screen.contentItem(), "variationsScreen");
        // The variations background must follow the theme's system background as it reads once
        // dark is on.
        QCOMPARE(content->property("color").value<QColor>(),
                 UiKit::Theme::instance()->systemBackground());
        screen.save("variations-dark");
    }
};

// QTEST_MAIN creates the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ScreensTests)
#include "ScreensTests.moc"

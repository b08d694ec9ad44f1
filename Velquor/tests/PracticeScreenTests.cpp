// The practice screen inside the app, offscreen on a virtual clock: "Play" on a variation card
// opens it, the bar shows the score and the run's items, the scratch pad puts them aside, and a
// whole run answered through the real choice cells ends in a bronze trophy in the database.

#include "ScreenSupport.h"
#include "ZudoVire/Node.h"
#include "ZudoVire/WidgetKinds.h"
#include "ui-kit/Theme.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace std::chrono_literals;
using namespace Velquor;
using namespace VelquorTest;
using ProblemView::ProblemViewController;

namespace {

// The choices widget of a problem when it is the statement's only widget and a tap checks it.
const ZudoVire::ChoicesWidgetOptions* tapToAnswer(const MathGenerator::Problem& problem) {
    const auto nodes = problem.statement().widgetNodes();
    if (nodes.size() != 1)
        return nullptr;
    const auto* choices = ZudoVire::optionsAs<ZudoVire::ChoicesWidgetOptions>(*nodes.front());
    return choices && choices->checkMode == ZudoVire::CheckMode::automatic &&
                   choices->answerIndex()
               ? choices
               : nullptr;
}

// A variation whose problems are answered with one tap on a choice.
const Common::ProblemVariation* tapVariation(const Common::AllSubjectVariations& catalog) {
    for (const auto& subject : catalog.subjects()) {
        for (const auto& any : subject->variations()) {
            const auto* variation = std::get_if<Common::ProblemVariation>(&any);
            if (!variation)
                continue;
            bool all = true;
            for (int i = 0; i < 5 && all; ++i)
                all = tapToAnswer(*variation->generator()->generate()) != nullptr;
            if (all)
                return variation;
        }
    }
    return nullptr;
}

} // namespace

class PracticeScreenTests : public QObject {
    Q_OBJECT

    std::shared_ptr<ProblemView::VirtualClock> clock;

    AppPlatform platform() {
        return practicePlatform(clock, 7);
    }

    void advance(Screen& screen, std::chrono::milliseconds duration) {
        clock->advance(duration);
        settle(screen);
    }

    static void tapChoice(Screen& screen, ProblemViewController& controller, bool correct) {
        // A tap lands where the card will be: the flip runs on the real clock.
        if (auto* container = screen.items("practiceContainer").value(0))
            QMetaObject::invokeMethod(container, "finishFlip");
        settle(screen);
        const auto* choices = tapToAnswer(*controller.component().zudoVireProblem());
        QVERIFY(choices);
        const std::size_t answer = *choices->answerIndex();
        const std::size_t index = correct ? answer : (answer + 1) % choices->choices.size();
        auto* cell = child(controller.statementView(), QStringLiteral("choice_%1").arg(index));
        QVERIFY(cell);
        screen.click(cell);
        settle(screen);
    }

    static QString title(Screen& screen) {
        return text(screen.items("titleCorrect").value(0)) + " / " +
               text(screen.items("titleWrong").value(0));
    }

    static QStringList barItems(Screen& screen) {
        QStringList names;
        for (auto* item : screen.items("barItem_"))
            names << item->objectName().mid(8);
        return names;
    }

private slots:
    void init() {
        UiKit::Theme::instance()->setDark(false);
        clock = std::make_shared<ProblemView::VirtualClock>();
    }

    void playToBronzeStoresTheTrophy() {
        Installation installation;
        auto context = installation.context();
        const auto* variation = tapVariation(context->catalog());
        QVERIFY(variation);
        qInfo("playing %s", variation->key().c_str());
        Screen screen(context, {variation->subject(), variation->chapter()}, 390, 844, platform());
        QVERIFY(screen.shown());
        settle(screen);

        // "Play" on the variation's card.
        QQuickItem* card = nullptr;
        for (auto* candidate : screen.items("problemCard"))
            if (text(child(candidate, "cardContent"))
                    .compare(QString::fromStdString(variation->title()), Qt::CaseInsensitive) == 0)
                card = candidate;
        QVERIFY(card);
        screen.click(child(card, "playButton"));
        QTRY_VERIFY(controllerOf(screen));
        auto* stack = child(screen.contentItem(), "navigationStack");
        QTRY_COMPARE(stack->property("busy").toBool(), false);
        auto* controller = controllerOf(screen);
        QCOMPARE(title(screen), QStringLiteral("0 / 0"));
        QVERIFY(barItems(screen).isEmpty());
        QCOMPARE(installation.logger->events.back().name, "open_problem_view");
        screen.save("practice-start");

        // A first-try mistake spoils the window until it has slid past: one wrong, then a right
        // second try, then five right at the first try.
        tapChoice(screen, *controller, false);
        QCOMPARE(controller->lives(), 2);
        screen.save("practice-wrong");
        advance(screen, 900ms);
        tapChoice(screen, *controller, true);
        advance(screen, 1000ms);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(controller->congratsLevel().isEmpty());
            tapChoice(screen, *controller, true);
            advance(screen, 1000ms);
        }
        // The true count: the second try of the first problem was right too.
        QCOMPARE(title(screen), QStringLiteral("6 / 0"));
        QCOMPARE(context->problemLevels().level(variation->key()),
                 std::optional<std::string>("bronze"));
        QCOMPARE(controller->congratsLevel(), QStringLiteral("bronze"));
        QTRY_VERIFY(!screen.items("continueButton").isEmpty());
        QCOMPARE(text(screen.items("congratsText").value(0)),
                 QStringLiteral("Congratulations, you won a Bronze trophy!"));
        screen.save("practice-congrats");
        // The card has the keyboard, and keeps it: Tab stays on "Continue", Return continues.
        auto* continueButton = screen.items("continueButton").value(0);
        QCOMPARE(screen.window->activeFocusItem(), continueButton);
        QTest::keyClick(screen.window, Qt::Key_Tab);
        QCOMPARE(screen.window->activeFocusItem(), continueButton);
        QVERIFY(child(continueButton, "focusRing")->isVisible());
        screen.save("practice-congrats-keyboard");
        QTest::keyClick(screen.window, Qt::Key_Return);
        // The card fades out on the real clock, then the run plays for silver.
        QTRY_COMPARE(controller->progressModel()->level(), QStringLiteral("silver"));
        QCOMPARE(title(screen), QStringLiteral("6 / 0"));

        // Exit asks first; "No" stays, "Yes" goes back to the variations.
        screen.click(screen.items("exitButton").value(0));
        settle(screen);
        auto* prompt = screen.items("exitPrompt").value(0);
        QCOMPARE(text(child(prompt, "promptTitle")), QStringLiteral("Exit"));
        // The keyboard stays on the prompt's two buttons, both ways round.
        QStringList visited;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab,
                                  Qt::Key_Backtab, Qt::Key_Backtab}) {
            QTest::keyClick(screen.window, key);
            QQuickItem* focused = screen.window->activeFocusItem();
            QVERIFY(focused);
            visited << focused->objectName();
        }
        QCOMPARE(visited, (QStringList{"promptDecline", "promptAccept", "promptDecline",
                                       "promptAccept", "promptDecline", "promptAccept"}));
        screen.click(screen.items("promptDecline").value(0));
        settle(screen);
        QVERIFY(!screen.items("practiceScreen").isEmpty());
        screen.click(screen.items("exitButton").value(0));
        settle(screen);
        screen.click(screen.items("promptAccept").value(0));
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        // The variation's card shows the won trophy.
        const auto wonCardShown = [&] {
            for (auto* c : screen.items("problemCard"))
                if (text(child(c, "cardContent"))
                        .compare(QString::fromStdString(variation->title()), Qt::CaseInsensitive) ==
                    0)
                    return c->property("level").toString() == QStringLiteral("bronze");
            return false;
        };
        QTRY_VERIFY(wonCardShown());
    }

    void revealOffersTheNextProblemAndThePadPutsItemsAside() {
        Installation installation;
        auto context = installation.context();
        const auto* variation = tapVariation(context->catalog());
        QVERIFY(variation);
        Screen screen(context, Route{{}, {}, RouteScreen::practice, variation->key()}, 390, 844,
                      platform());
        QVERIFY(screen.shown());
        settle(screen);
        auto* controller = controllerOf(screen);
        QVERIFY(controller);
        const QStringList firstItems =
            controller->explanationAvailable() ? QStringList{"book"} : QStringList{};

        tapChoice(screen, *controller, false);
        QCOMPARE(barItems(screen), firstItems);
        auto* stack = child(screen.contentItem(), "navigationStack");
        if (controller->explanationAvailable()) {
            // The book opens the explanation, titled with the chapter; back returns.
            screen.click(screen.items("barItem_book").value(0));
            QTRY_VERIFY(!screen.items("explanationScreen").isEmpty());
            QTRY_COMPARE(stack->property("busy").toBool(), false);
            QCOMPARE(installation.logger->events.back().name, "explanation_opened");
            screen.save("practice-explanation");
            screen.click(screen.items("backButton").value(0));
            QTRY_COMPARE(stack->property("busy").toBool(), false);
            QTRY_VERIFY(screen.items("explanationScreen").isEmpty());
        }
        auto* toggle = screen.items("scratchPadToggle").value(0);
        screen.click(toggle);
        settle(screen);
        QVERIFY(barItems(screen).isEmpty());
        QVERIFY(!screen.items("undoButton").isEmpty());
        // A stroke across the pad, once it has faded in.
        auto* pad = child(screen.contentItem(), "scratchPad");
        QTRY_COMPARE(pad->property("opacity").toDouble(), 1.0);
        QTest::mousePress(screen.window, Qt::LeftButton, {}, QPoint(80, 400));
        for (int i = 1; i <= 8; ++i) {
            QTest::mouseMove(screen.window, QPoint(80 + 25 * i, 400 + (i % 2 ? 40 : -20)));
            settle(screen);
        }
        QTest::mouseRelease(screen.window, Qt::LeftButton, {}, QPoint(280, 420));
        settle(screen);
        QTRY_VERIFY(pad->property("canUndo").toBool());
        screen.save("practice-scratchpad");
        screen.click(toggle);
        QTRY_COMPARE(barItems(screen), firstItems);

        for (int i = 0; i < 2; ++i) {
            advance(screen, 900ms);
            tapChoice(screen, *controller, false);
        }
        advance(screen, 1000ms);
        QStringList revealed = firstItems;
        revealed << "forward.frame";
        std::reverse(revealed.begin(), revealed.end()); // the bar reads left to right
        QCOMPARE(controller->rightBarItems(), QStringList(revealed.rbegin(), revealed.rend()));
        QCOMPARE(barItems(screen), revealed);
        screen.save("practice-revealed");
        screen.click(screen.items("barItem_forward.frame").value(0));
        settle(screen);
        QCOMPARE(title(screen), QStringLiteral("0 / 1"));
        QVERIFY(barItems(screen).isEmpty());
    }
};

QTEST_MAIN(PracticeScreenTests)
#include "PracticeScreenTests.moc"

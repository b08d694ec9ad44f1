// A learner's hands on the real practice screen: every answer kind played through by mouse,
// touch and keyboard, many problems in a row, at phone and tablet sizes. Only synthesized input
// reaches the screen (presses, moves, releases, touch points, key clicks through the window);
// the problem's own options say what the right answer is, and the models are read only to
// check what the learner sees next.

#include "ScreenSupport.h"
#include "ZudoVire/Node.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVireView/ItemsViewModel.h"
#include "ui-kit/Theme.h"

#include <QPointingDevice>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <functional>

Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace std::chrono_literals;
using namespace Velquor;
using namespace VelquorTest;
using ProblemView::ProblemViewController;

namespace {

enum class Hands { mouse, touch };

const char* name(Hands hands) { return hands == Hands::mouse ? "mouse" : "touch"; }

// The kind of answer a problem asks for, from its only answer widget.
enum class Kind { choices, orderer, matcher, mathInput, keyboardInput, other };

Kind kindOf(const MathGenerator::Problem& problem) {
    Kind kind = Kind::other;
    for (const auto* node : problem.statement().widgetNodes()) {
        if (ZudoVire::optionsAs<ZudoVire::ChoicesWidgetOptions>(*node))
            kind = Kind::choices;
        else if (ZudoVire::optionsAs<ZudoVire::OrdererWidgetOptions>(*node))
            kind = Kind::orderer;
        else if (ZudoVire::optionsAs<ZudoVire::MatcherWidgetOptions>(*node))
            kind = Kind::matcher;
        else if (ZudoVire::optionsAs<ZudoVire::MathInputWidgetOptions>(*node))
            kind = Kind::mathInput;
        else if (ZudoVire::optionsAs<ZudoVire::KeyboardInputWidgetOptions>(*node))
            kind = Kind::keyboardInput;
    }
    return kind;
}

template <typename Options> const Options* optionsOf(const MathGenerator::Problem& problem) {
    for (const auto* node : problem.statement().widgetNodes())
        if (const auto* options = ZudoVire::optionsAs<Options>(*node))
            return options;
    return nullptr;
}

QPoint centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A typed answer as a learner types it on a hardware keyboard: "\frac{3}{4}" is "3/4".
QString keysFor(std::string answer) {
    QString text = QString::fromStdString(answer);
    static const QRegularExpression fraction(QStringLiteral("\\\\frac\\{([^}]*)\\}\\{([^}]*)\\}"));
    text.replace(fraction, QStringLiteral("\\1/\\2"));
    text.remove(QLatin1Char(' '));
    return text;
}

// Key presses through the window, as a hardware keyboard sends them to the focused item
// (QTest::keyClicks takes widgets only).
void typeKeys(QWindow* window, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

class ScriptedLearnerTests : public QObject {
    Q_OBJECT

    std::shared_ptr<ProblemView::VirtualClock> clock;
    QPointingDevice* touchScreen = nullptr;

    AppPlatform platform(std::uint64_t seed) {
        return practicePlatform(clock, seed);
    }

    void advance(Screen& screen, std::chrono::milliseconds duration) {
        clock->advance(duration);
        settle(screen);
    }

    // The new card has turned in: input lands where the learner sees it.
    static void cardSettled(Screen& screen) {
        if (auto* container = screen.items("practiceContainer").value(0))
            QMetaObject::invokeMethod(container, "finishFlip");
        settle(screen);
    }

    void press(Screen& screen, Hands hands, QPoint at) {
        if (hands == Hands::mouse)
            QTest::mousePress(screen.window, Qt::LeftButton, {}, at);
        else
            QTest::touchEvent(screen.window, touchScreen).press(0, at, screen.window);
        settle(screen);
    }
    void move(Screen& screen, Hands hands, QPoint to) {
        if (hands == Hands::mouse)
            QTest::mouseMove(screen.window, to);
        else
            QTest::touchEvent(screen.window, touchScreen).move(0, to, screen.window);
        settle(screen);
    }
    void release(Screen& screen, Hands hands, QPoint at) {
        if (hands == Hands::mouse)
            QTest::mouseRelease(screen.window, Qt::LeftButton, {}, at);
        else
            QTest::touchEvent(screen.window, touchScreen).release(0, at, screen.window);
        settle(screen);
    }
    void tap(Screen& screen, Hands hands, QQuickItem* item) {
        QVERIFY(item);
        const QPoint at = centreOf(item);
        press(screen, hands, at);
        release(screen, hands, at);
    }
    // A finger's drag: down, a few steps along the way, up.
    void drag(Screen& screen, Hands hands, QPoint from, QPoint to) {
        press(screen, hands, from);
        constexpr int steps = 6;
        for (int i = 1; i <= steps; ++i)
            move(screen, hands, from + (to - from) * i / steps);
        release(screen, hands, to);
    }

    // The statement's own Check button, when it has one (the orderer and the matcher do).
    void pressCheck(Screen& screen, Hands hands, QQuickItem* statement) {
        for (const char* name : {"mainButton", "checkButton"})
            if (auto* check = child(statement, QString::fromLatin1(name));
                check && check->isVisible() && check->isEnabled()) {
                tap(screen, hands, check);
                return;
            }
    }

    static ZudoVireView::ItemsViewModel* itemsModel(QQuickItem* statement) {
        auto* area = child(statement, QStringLiteral("dropArea"));
        auto* view = area ? area->parentItem() : nullptr;
        return view ? qobject_cast<ZudoVireView::ItemsViewModel*>(
                          qvariant_cast<QObject*>(view->property("viewModel")))
                    : nullptr;
    }

    // Answers the shown problem the right way, by the learner's hands only.
    void answerRight(Screen& screen, ProblemViewController& controller, Hands hands) {
        cardSettled(screen);
        const auto problem = controller.component().zudoVireProblem();
        QVERIFY(problem);
        QQuickItem* statement = controller.statementView();
        QVERIFY(statement);
        switch (kindOf(*problem)) {
        case Kind::choices: {
            const auto* choices = optionsOf<ZudoVire::ChoicesWidgetOptions>(*problem);
            QVERIFY(choices && choices->answerIndex());
            tap(screen, hands,
                child(statement, QStringLiteral("choice_%1").arg(*choices->answerIndex())));
            pressCheck(screen, hands, statement);
            break;
        }
        case Kind::orderer: {
            const auto* options = optionsOf<ZudoVire::OrdererWidgetOptions>(*problem);
            QVERIFY(options);
            // Each answer item dragged from the pool to the end of the drop area.
            for (const auto& wanted : options->answer) {
                const auto found = std::find(options->items.begin(), options->items.end(), wanted);
                QVERIFY(found != options->items.end());
                auto* source = child(statement, QStringLiteral("source_%1")
                                                    .arg(found - options->items.begin()));
                auto* area = child(statement, QStringLiteral("dropArea"));
                QVERIFY(source && area);
                const QPoint end =
                    area->mapToScene(QPointF(area->width() - 12, area->height() / 2)).toPoint();
                drag(screen, hands, centreOf(source), end);
            }
            pressCheck(screen, hands, statement);
            break;
        }
        case Kind::matcher: {
            const auto* options = optionsOf<ZudoVire::MatcherWidgetOptions>(*problem);
            auto* model = itemsModel(statement);
            QVERIFY(options && model);
            // Each position in turn gets its right item, dragged onto the one standing there.
            for (std::size_t j = 0; j < options->answer.size(); ++j) {
                const auto& entries = model->items().ordererState().orderedItems();
                std::size_t i = j;
                while (i < entries.size() && !(entries[i].orderedItem().value == options->answer[j]))
                    ++i;
                QVERIFY(i < entries.size());
                if (i == j)
                    continue;
                auto* from = child(statement, QStringLiteral("entry_%1").arg(i));
                auto* to = child(statement, QStringLiteral("entry_%1").arg(j));
                QVERIFY(from && to);
                drag(screen, hands, centreOf(from), centreOf(to));
                QVERIFY2(model->items().ordererState().orderedItems()[j].orderedItem().value ==
                             options->answer[j],
                         qPrintable(QStringLiteral("the drag to position %1 did not land").arg(j)));
            }
            pressCheck(screen, hands, statement);
            break;
        }
        case Kind::mathInput: {
            const auto* options = optionsOf<ZudoVire::MathInputWidgetOptions>(*problem);
            QVERIFY(options);
            // The field has the keys as the problem appears: a learner just types.
            QVERIFY(screen.window->activeFocusItem());
            QCOMPARE(screen.window->activeFocusItem()->objectName(),
                     QStringLiteral("mathInputField"));
            typeKeys(screen.window, keysFor(options->answer));
            QTest::keyClick(screen.window, Qt::Key_Return);
            settle(screen);
            break;
        }
        case Kind::keyboardInput: {
            const auto* options = optionsOf<ZudoVire::KeyboardInputWidgetOptions>(*problem);
            auto* field = child(statement, QStringLiteral("field"));
            QVERIFY(options && field);
            tap(screen, hands, field);
            typeKeys(screen.window, QString::fromStdString(options->answer));
            QTest::keyClick(screen.window, Qt::Key_Return);
            settle(screen);
            break;
        }
        case Kind::other:
            QFAIL("a problem without an answer widget this learner knows");
        }
    }

    // Plays `count` problems right in a row; each must be taken and followed by the next.
    void playRight(Screen& screen, ProblemViewController& controller, Hands hands, int count) {
        for (int i = 0; i < count; ++i) {
            const int shown = controller.problemCount();
            const qint64 correct = controller.correct();
            answerRight(screen, controller, hands);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(controller.feedback() == QStringLiteral("correct"),
                     qPrintable(QStringLiteral("problem %1 by %2 was not taken: feedback '%3'")
                                    .arg(i + 1)
                                    .arg(name(hands))
                                    .arg(controller.feedback())));
            // The title counts the answer at once.
            QCOMPARE(controller.correct(), correct + 1);
            advance(screen, 1000ms);
            if (!controller.congratsLevel().isEmpty() && screen.items("continueButton").size()) {
                QTest::keyClick(screen.window, Qt::Key_Return);
                QTRY_VERIFY(controller.problemCount() > shown);
            }
            QCOMPARE(controller.problemCount(), shown + 1);
        }
    }

    struct Practice {
        Installation installation;
        std::unique_ptr<Screen> screen;
        ProblemViewController* controller = nullptr;
    };

    void open(Practice& practice, const std::string& key, QSize size, std::uint64_t seed) {
        auto context = practice.installation.context();
        practice.screen = std::make_unique<Screen>(
            context, Route{{}, {}, RouteScreen::practice, key}, size.width(), size.height(),
            platform(seed));
        QVERIFY(practice.screen->shown());
        settle(*practice.screen);
        practice.controller = controllerOf(*practice.screen);
        QVERIFY(practice.controller);
    }

private slots:
    void initTestCase() { touchScreen = QTest::createTouchDevice(); }

    void init() {
        UiKit::Theme::instance()->setDark(false);
        clock = std::make_shared<ProblemView::VirtualClock>();
    }

    // A typed run with mistakes: wrong answers from a hardware keyboard show the full-size
    // animation, the third reveals the answer (which no key can change), the explanation opens
    // and closes, Escape and Alt+Left ask before leaving, and the keys always come back to the
    // answer field: after "No", after the scratch pad, on the next problem.
    void mistakesRevealExplanationAndLeaving() {
        Practice practice;
        open(practice, "Arithmetic.Addition.two digit positive numbers", QSize(390, 844), 11);
        if (QTest::currentTestFailed())
            return;
        Screen& screen = *practice.screen;
        ProblemViewController& controller = *practice.controller;
        const auto focusedName = [&] {
            QQuickItem* item = screen.window->activeFocusItem();
            return item ? item->objectName() : QStringLiteral("<nothing>");
        };
        const auto typeWrong = [&] {
            typeKeys(screen.window, QStringLiteral("9999"));
            QTest::keyClick(screen.window, Qt::Key_Return);
            settle(screen);
        };
        cardSettled(screen);
        QCOMPARE(focusedName(), QStringLiteral("mathInputField"));

        typeWrong();
        QCOMPARE(controller.feedback(), QStringLiteral("wrong"));
        // The animation plays over the card at its size, however the answer was typed.
        auto* animation = screen.items("feedbackAnimation").value(0);
        QVERIFY(animation);
        QQuickItem* card = nullptr;
        for (auto* item : screen.items("card"))
            if (item->objectName() == QStringLiteral("card"))
                card = item;
        QVERIFY(card);
        QTRY_VERIFY(animation->width() >= card->width() - 1);
        QVERIFY(animation->height() >= std::min(300.0, card->height() - 1));
        screen.save("learner-wrong-hardware-keyboard");
        advance(screen, 900ms);
        QCOMPARE(focusedName(), QStringLiteral("mathInputField"));
        typeWrong();
        advance(screen, 900ms);
        typeWrong();
        advance(screen, 1000ms);
        // Revealed: the answer stands, whatever is typed.
        QVERIFY(!screen.items("barItem_forward.frame").isEmpty());
        auto* field = child(controller.statementView(), QStringLiteral("mathInputField"));
        QVERIFY(field);
        const QString revealed = field->property("latex").toString();
        QTest::mouseClick(screen.window, Qt::LeftButton, {}, centreOf(field));
        typeKeys(screen.window, QStringLiteral("05"));
        QCOMPARE(field->property("latex").toString(), revealed);
        QCOMPARE(controller.wrong(), qint64(1));

        // The explanation, and back.
        if (controller.explanationAvailable()) {
            screen.click(screen.items("barItem_book").value(0));
            QTRY_VERIFY(!screen.items("explanationScreen").isEmpty());
            auto* stack = child(screen.contentItem(), "navigationStack");
            QTRY_COMPARE(stack->property("busy").toBool(), false);
            screen.save("learner-explanation");
            QTest::keyClick(screen.window, Qt::Key_Escape);
            QTRY_VERIFY(screen.items("explanationScreen").isEmpty());
            QTRY_COMPARE(stack->property("busy").toBool(), false);
        }
        screen.click(screen.items("barItem_forward.frame").value(0));
        cardSettled(screen);
        QCOMPARE(controller.problemCount(), 2);
        QTRY_COMPARE(focusedName(), QStringLiteral("mathInputField"));

        // Escape asks; Escape again is "No", and the keys are back on the field.
        QTest::keyClick(screen.window, Qt::Key_Escape);
        settle(screen);
        auto* prompt = screen.items("exitPrompt").value(0);
        QVERIFY2(prompt, "Escape left without asking");
        QVERIFY(!screen.items("practiceScreen").isEmpty());
        QTest::keyClick(screen.window, Qt::Key_Escape);
        settle(screen);
        QVERIFY(screen.items("exitPrompt").isEmpty());
        QTRY_COMPARE(focusedName(), QStringLiteral("mathInputField"));
        // "No" by a click does the same.
        screen.click(screen.items("exitButton").value(0));
        settle(screen);
        screen.click(screen.items("promptDecline").value(0));
        settle(screen);
        QTRY_COMPARE(focusedName(), QStringLiteral("mathInputField"));

        // The scratch pad open and closed.
        auto* toggle = screen.items("scratchPadToggle").value(0);
        screen.click(toggle);
        settle(screen);
        screen.click(toggle);
        settle(screen);
        QTRY_COMPARE(focusedName(), QStringLiteral("mathInputField"));

        // Alt+Left asks too; "Yes" leaves.
        QTest::keyClick(screen.window, Qt::Key_Left, Qt::AltModifier);
        settle(screen);
        QVERIFY(!screen.items("exitPrompt").isEmpty());
        screen.click(screen.items("promptAccept").value(0));
        QTRY_VERIFY(screen.items("practiceScreen").isEmpty());
    }

    void tenInARow_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("hands");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("seed");
        const QSize phone(390, 844);
        const QSize tablet(1024, 768);
        const QString sorting = QStringLiteral("Early math.Counting.sorting, consecutive, up to 5");
        const QString matching = QStringLiteral("Early math.Counting.matching, up to 5, includes 0");
        const QString frames = QStringLiteral("Early math.Counting.five frame, up to 5");
        const QString typed = QStringLiteral("Arithmetic.Addition.two digit positive numbers");
        const QString fraction = QStringLiteral("Fraction.Simplify.up to 20");
        const QString choices = QStringLiteral("Fraction.Comparison.up to 100");
        for (const auto& [key, seed] : {std::pair{sorting, 7}, std::pair{matching, 3},
                                        std::pair{frames, 5}, std::pair{choices, 5}})
            for (const Hands hands : {Hands::mouse, Hands::touch})
                for (const QSize size : {phone, tablet})
                    QTest::addRow("%s %s %dx%d", qPrintable(key), name(hands), size.width(),
                                  size.height())
                        << key << int(hands) << size << seed;
        for (const QString& key : {typed, fraction})
            for (const QSize size : {phone, tablet})
                QTest::addRow("%s keyboard %dx%d", qPrintable(key), size.width(), size.height())
                    << key << int(Hands::mouse) << size << 11;
    }

    void tenInARow() {
        QFETCH(QString, key);
        QFETCH(int, hands);
        QFETCH(QSize, size);
        QFETCH(int, seed);
        Practice practice;
        open(practice, key.toStdString(), size, std::uint64_t(seed));
        if (QTest::currentTestFailed())
            return;
        playRight(*practice.screen, *practice.controller, Hands(hands), 10);
    }
};

QTEST_MAIN(ScriptedLearnerTests)
#include "ScriptedLearnerTests.moc"

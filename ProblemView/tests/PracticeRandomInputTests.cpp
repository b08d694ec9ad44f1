// Random taps, drags and key presses over practice runs of variations with each kind of answer
// widget, on a virtual clock. Whatever the learner does, the app must not crash, must never be
// left without a way on (an answered problem has a timer pending, a revealed one offers the next
// problem), and must count each answer exactly once. The random source is seeded; a failure
// names the seed and step to replay.

#include "Data/ObjectStore.h"
#include "Data/ProblemLevelRepository.h"
#include "ProblemView/ProblemViewController.h"
#include "Velquor/catalog/Catalog.h"
#include "ZudoVire/Node.h"
#include "ZudoVireView/StatementView.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <memory>
#include <random>

// Links the statically built ProblemViewPlugin, so the QML types the controller loads from qrc:/
// resolve in this test binary.
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace std::chrono_literals;
using ProblemView::ProblemViewController;
using ZudoVireView::ScoredWidgetState;

namespace {

// The fixed seed goes to the controller's services and, mixed with the row name, to the action
// generator, so every row replays the same run on each execution.
constexpr std::uint32_t testSeed = 20261214;
constexpr int stepsPerRun = 700;

// The first problem variation whose problems carry a widget of that reference name, one with
// no other kind of widget when there is one.
std::shared_ptr<const Common::ProblemVariation> variationWith(const std::string& widgetName) {
    const auto& catalog = Velquor::sharedCatalog();
    // While this scope lives, generation draws from a word source seeded with 1, so the scan sees
    // the same problem for each variation every run and picks the same variation.
    MathGenerator::GeneratorRandomScope seeded(std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(1)));
    const Common::ProblemVariation* mixed = nullptr;
    for (const auto& subject : catalog->subjects()) {
        for (const auto& any : subject->variations()) {
            // Catalog entries are variants, and entries that are not a ProblemVariation are
            // skipped.
            const auto* variation = std::get_if<Common::ProblemVariation>(&any);
            if (!variation)
                continue;
            const auto problem = variation->generator()->generate();
            // has means at least one widget node carries the name; only means every widget node is
            // that name or "check". For example, {choices, check} gives true and true, so it is
            // returned. {choices, math-input} gives true and false, so it is kept as the fallback.
            // A problem with no widget nodes gives has false and is never picked.
            bool has = false, only = true;
            for (const auto* node : problem->statement().widgetNodes()) {
                has = has || node->name == widgetName;
                only = only && (node->name == widgetName || node->name == "check");
            }
            if (has && only)
                return std::shared_ptr<const Common::ProblemVariation>(catalog, variation);
            if (has && !mixed)
                mixed = variation;
        }
    }
    // Null when no generated problem shows the widget, which the test reports through QVERIFY2.
    return mixed ? std::shared_ptr<const Common::ProblemVariation>(catalog, mixed) : nullptr;
}

} // namespace

class PracticeRandomInputTests : public QObject {
    Q_OBJECT

    void settle(QQuickWindow& window) {
        // Two rounds of events and polish let layout changes caused by the first round settle.
        // Deferred deletes are then flushed, so items dropped with deleteLater are gone before the
        // next random action hits the window.
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::processEvents();
            if (QQuickTest::qIsPolishScheduled(&window))
                QVERIFY(QQuickTest::qWaitForPolish(&window));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // One row per widget reference name, and each row gets its own variation and its own action
    // sequence.
    void randomInputNeverCrashesSticksOrCountsTwice_data() {
        QTest::addColumn<QString>("widget");
        for (const char* name : {"choices", "orderer", "matcher", "math-input", "number-frame"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void randomInputNeverCrashesSticksOrCountsTwice() {
        QFETCH(QString, widget);
        const auto variation = variationWith(widget.toStdString());
        QVERIFY2(variation, "no variation shows this widget");
        qInfo("%s: %s", qPrintable(widget), variation->key().c_str());

        QTemporaryDir folder;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQuickWindow window;
        // The host covers x 16..374 and y 52..684 of the window, which is exactly the range
        // anywhere() draws from, so every random point lands on the practice view.
        window.resize(390, 700);
        auto* host = new QQuickItem(window.contentItem());
        host->setPosition({16, 52});
        host->setSize({358, 632});
        QQmlEngine::setContextForObject(host, engine.rootContext());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Controller timers fire only when advance() is called, so the delays depend on the random
        // steps rather than on wall time.
        auto clock = std::make_shared<ProblemView::VirtualClock>();
        ProblemView::PracticeServices services;
        services.levels = std::make_shared<Data::StoreProblemLevelRepository>(
            std::make_shared<Data::ObjectStore>(folder.path().toStdString()));
        services.scheduler = clock;
        services.seed = testSeed;
        ProblemViewController controller(variation, services);
        controller.setComponentView(host);

        // Every step from the statement into an answer, as the statement reports it.
        int answeredTransitions = 0;
        bool wasAnswered = false;
        connect(&controller.component(), &ProblemView::ZudoVireInteractionComponent::stateChanged,
                this, [&] {
                    const bool answered = controller.component().state().isAnswered();
                    if (answered && !wasAnswered)
                        ++answeredTransitions;
                    wasAnswered = answered;
                });
        bool congratulating = false;
        connect(&controller, &ProblemViewController::congratsRequested, this,
                [&] { congratulating = true; });

        controller.start();
        settle(window);

        // XOR with the row name's hash gives each widget a different sequence that still replays
        // exactly from testSeed.
        std::mt19937 random(testSeed ^ static_cast<std::uint32_t>(qHash(widget)));
        // below(n) returns 0..n-1 by modulo, so n must be positive.
        const auto below = [&](int n) { return static_cast<int>(random() % std::uint32_t(n)); };
        const auto anywhere = [&] {
            return QPoint(16 + below(358), 52 + below(632));
        };
        static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Space,
                                       Qt::Key_Return, Qt::Key_Left,   Qt::Key_Right,
                                       Qt::Key_Up,    Qt::Key_Down,    Qt::Key_Backspace,
                                       Qt::Key_1,     Qt::Key_2,       Qt::Key_5,
                                       Qt::Key_Slash, Qt::Key_Minus,   Qt::Key_Period};

        std::int64_t wrongAnswers = 0;
        int problems = controller.problemCount();
        int answersOnProblem = 0;
        bool correctOnProblem = false;
        for (int step = 0; step < stepsPerRun; ++step) {
            const QByteArray where = QByteArray("step ") + QByteArray::number(step);
            const int livesBefore = controller.lives();
            const std::int64_t correctBefore = controller.progress()->correct();

            // The split is 45% taps, 15% drags, 22% keys, 15% clock advances of 0–1299 ms, and 3%
            // direct requests for the next problem.
            const int action = below(100);
            if (action < 45) {
                QTest::mouseClick(&window, Qt::LeftButton, {}, anywhere());
            } else if (action < 60) {
                const QPoint from = anywhere(), to = anywhere();
                QTest::mousePress(&window, Qt::LeftButton, {}, from);
                settle(window);
                // The drag goes in four equal moves with a settle after each, so handlers see a
                // real path. For example, (20,60) to (100,140) passes (40,80), (60,100), (80,120)
                // and ends at (100,140).
                for (int i = 1; i <= 4; ++i) {
                    QTest::mouseMove(&window, from + (to - from) * i / 4);
                    settle(window);
                }
                QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
            } else if (action < 82) {
                QTest::keyClick(&window, keys[below(int(std::size(keys)))]);
            } else if (action < 97) {
                clock->advance(std::chrono::milliseconds(below(1300)));
            } else {
                controller.nextProblem();
            }
            settle(window);
            // The card is closed with a one-in-four chance per step, so it can stay up across
            // several random actions.
            if (congratulating && below(4) == 0) {
                congratulating = false;
                controller.congratulationClosed();
                settle(window);
            }

            // Answers counted: each correct one raises the score, each wrong one takes a life.
            if (controller.problemCount() != problems) {
                problems = controller.problemCount();
                answersOnProblem = 0;
                correctOnProblem = false;
                QCOMPARE(controller.lives(), 3);
            } else {
                const std::int64_t correctNow = controller.progress()->correct() - correctBefore;
                const int livesLost = livesBefore - controller.lives();
                // A single step may count at most one answer, and neither the score nor the lives
                // may move the wrong way.
                QVERIFY2(correctNow >= 0 && livesLost >= 0 && correctNow + livesLost <= 1,
                         where.constData());
                wrongAnswers += livesLost;
                answersOnProblem += int(correctNow) + livesLost;
                // Once a problem has been answered correctly, nothing more may be counted on it.
                QVERIFY2(!(correctOnProblem && correctNow + livesLost > 0), where.constData());
                correctOnProblem = correctOnProblem || correctNow > 0;
                QVERIFY2(answersOnProblem <= 4, where.constData());
            }
            // Every answered transition matches exactly one counted answer over the whole run.
            QCOMPARE(controller.progress()->correct() + wrongAnswers,
                     std::int64_t(answeredTransitions));

            // Never stuck: an answered problem has its timer coming, a revealed one offers the
            // next problem, a won level shows its card.
            const ScoredWidgetState state = controller.component().state();
            // An answered statement must leave a pending timer unless the congratulation card is
            // showing.
            if (state.isAnswered())
                QVERIFY2(clock->pending() > 0 || congratulating, where.constData());
            // With no lives left and nothing scheduled, the only way on is the forward.frame item
            // in the right bar.
            if (controller.lives() == 0 && clock->pending() == 0)
                QVERIFY2(controller.rightBarItems().contains("forward.frame"), where.constData());
            QVERIFY2(controller.statementView(), where.constData());
        }
        qInfo("%s: %d problems, %lld correct, %lld wrong answers", qPrintable(widget),
              controller.problemCount(), static_cast<long long>(controller.progress()->correct()),
              static_cast<long long>(wrongAnswers));
        // The run went on through the noise.
        QVERIFY(controller.problemCount() > 1);
    }
};

QTEST_MAIN(PracticeRandomInputTests)
#include "PracticeRandomInputTests.moc"

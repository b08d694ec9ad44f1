// The practice screen tells its recorder about each problem: the seed it was made from (which
// makes it again), its statement, the answers, the reveal and the explanation.

#include "Data/Attempts.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "ProblemView/ProblemViewController.h"
#include "ProblemView/rules/Scheduler.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVire/ZudoVire.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <memory>

// Links the static QML plugin so the statement view's QML resolves from qrc:/.
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace std::chrono_literals;
using ProblemView::ProblemViewController;

namespace {

// A problem type with no fields, which only carries the statement that PickGenerator builds.
class PickProblem final : public MathGenerator::Problem {
public:
    using Problem::Problem;
    std::string_view typeName() const override { return "PickProblem"; }
    std::vector<MathGenerator::ProblemField> fields() const override { return {}; }
};

// "Which is N?" with N drawn from the generators' random source; the second choice is right.
class PickGenerator final : public MathGenerator::ProblemGenerator {
public:
    std::shared_ptr<const MathGenerator::Problem> generate() const override {
        // Drawn from generatorRandom(), so a scope with a given seed yields the same n and the
        // same statement. For example, n = 42 offers "41", "42" and "43", and choice 1 ("42") is
        // right.
        const std::int64_t n = MathGenerator::generatorRandom().uniform(10, 99);
        std::vector<ZudoVire::ZudoVire> choices{ZudoVire::ZudoVire(std::to_string(n - 1)),
                                                ZudoVire::ZudoVire(std::to_string(n)),
                                                ZudoVire::ZudoVire(std::to_string(n + 1))};
        std::vector<ZudoVire::WidgetOptions> widgets;
        // The reference name "choices-0" must match the [[✧choices-0]] placeholder in the
        // statement text.
        widgets.emplace_back("choices-0",
                             ZudoVire::ChoicesWidgetOptions(std::move(choices), 1,
                                                            ZudoVire::CheckMode::automatic, false));
        return std::make_shared<PickProblem>(
            ZudoVire::ZudoVire("Which is " + std::to_string(n) + "?\n\n[[✧choices-0]]",
                               std::move(widgets)),
            nullptr);
    }
    std::string_view typeName() const override { return "PickProblem"; }
};

// Appends one word per callback so the test can compare the whole sequence. Each start also keeps
// its seed and statement for regeneration afterwards.
struct Recorded final : Data::PracticeRecorder {
    QStringList events;
    std::vector<std::pair<std::uint64_t, std::string>> problems;
    void problemStarted(std::uint64_t seed, std::string statement) override {
        events << QStringLiteral("start");
        problems.emplace_back(seed, std::move(statement));
    }
    void answered(bool correct) override {
        events << (correct ? QStringLiteral("right") : QStringLiteral("wrong"));
    }
    void revealed() override { events << QStringLiteral("reveal"); }
    void explanationOpened() override { events << QStringLiteral("explanation"); }
    void trophyWon(std::string_view level) override {
        events << QStringLiteral("trophy:") + QString::fromUtf8(level.data(), level.size());
    }
    void finished() override { events << QStringLiteral("finished"); }
};

// Depth-first preorder search that returns the first item with the name, or null for a null root
// or no match.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace

class PracticeRecorderTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* host = nullptr;
    std::shared_ptr<ProblemView::VirtualClock> clock;

    // Three rounds of events and polish, so a tap's effects and the layout they cause are in place
    // before the next check.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            if (QQuickTest::qIsPolishScheduled(window.get()))
                QVERIFY(QQuickTest::qWaitForPolish(window.get()));
        }
    }
    // Clicks the centre of the statement's "choice_N" item, mapped to scene coordinates. If the
    // item is missing, the helper fails and clicks nothing.
    void tap(ProblemViewController& controller, int choice) {
        QQuickItem* cell =
            findItem(controller.statementView(), QStringLiteral("choice_%1").arg(choice));
        QVERIFY(cell);
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          cell->mapToScene(cell->boundingRect().center()).toPoint());
        settle();
    }
    // Only the virtual clock moves here, so scheduled transitions such as the next problem run
    // exactly at this point.
    void advance(std::chrono::milliseconds duration) {
        clock->advance(duration);
        settle();
    }

private slots:
    void init() {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 600);
        host = new QQuickItem(window->contentItem());
        host->setSize({358, 500});
        host->setPosition({16, 44});
        QQmlEngine::setContextForObject(host, engine->rootContext());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        clock = std::make_shared<ProblemView::VirtualClock>();
    }
    // Deferred deletes are flushed, then the window is destroyed before the engine its items were
    // created with.
    void cleanup() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        engine.reset();
    }

    void eachProblemIsReportedWithASeedThatMakesItAgain() {
        auto generator = std::make_shared<PickGenerator>();
        auto variation = std::make_shared<const Common::ProblemVariation>(
            "Arithmetic", "Numbers", "Pick", generator);
        auto recorded = std::make_shared<Recorded>();
        ProblemView::PracticeServices services;
        services.scheduler = clock;
        services.recorder = recorded;
        {
            ProblemViewController controller(variation, services);
            controller.setComponentView(host);
            controller.start();
            settle();
            // Choice 1 is right; after 1000 ms the second problem starts. Choice 0 is then wrong
            // three times, and the third wrong answer leads to the reveal.
            tap(controller, 1);
            advance(1000ms);
            for (int i = 0; i < 3; ++i) {
                tap(controller, 0);
                advance(1000ms);
            }
            QCOMPARE(recorded->events, (QStringList{"start", "right", "start", "wrong", "wrong",
                                                    "wrong", "reveal"}));
        }
        // Leaving the block destroys the controller, and only then is finished reported.
        QCOMPARE(recorded->events.last(), QStringLiteral("finished"));
        QCOMPARE(recorded->problems.size(), std::size_t{2});
        // Each problem gets its own seed.
        QVERIFY(recorded->problems[0].first != recorded->problems[1].first);
        for (const auto& [seed, statement] : recorded->problems) {
            // Regenerating under each recorded seed must give the recorded statement, so the seed
            // alone recreates the problem.
            MathGenerator::GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(
                std::make_shared<Numerics::SeededWordSource>(seed)));
            QCOMPARE(QString::fromStdString(generator->generate()->statement().content()),
                     QString::fromStdString(statement));
        }
    }
};

QTEST_MAIN(PracticeRecorderTests)
#include "PracticeRecorderTests.moc"

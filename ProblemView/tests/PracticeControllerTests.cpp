// The practice screen's controller over a real statement in a window, on a virtual clock: the
// title, lives and right bar items through a run, the scratch pad putting the items aside, and
// the won level stored before the congratulation card shows, so that it outlives the process
// killed at that moment.

#include "Data/ObjectStore.h"
#include "Data/ProblemLevelRepository.h"
#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "ProblemView/ProblemViewController.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVire/ZudoVire.h"

#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <csignal>
#include <memory>

// Only the ProblemView module is linked in statically here; the controller builds its views from
// it inside the host item.
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace std::chrono_literals;
using ProblemView::ProblemViewController;

namespace {

// The macro declares the PickSevenExplanation type that generate() creates when explanations are
// switched on.
MATHGENERATOR_STEPS_EXPLANATION(PickSevenExplanation);

class PickSevenProblem final : public MathGenerator::Problem {
public:
    using Problem::Problem;
    // The problem has no fields, so it is defined entirely by its statement and its explanation.
    std::string_view typeName() const override { return "PickSevenProblem"; }
    std::vector<MathGenerator::ProblemField> fields() const override { return {}; }
};

// "Which is 7?" with three choices checked on the tap; the second is right.
class PickSevenGenerator final : public MathGenerator::ProblemGenerator {
public:
    // Every call builds a fresh problem with the same statement, so "the same problem again" and
    // "the next problem" look alike. Choice index 1 ("7") is the right one, and
    // CheckMode::automatic checks an answer as soon as it is tapped.
    explicit PickSevenGenerator(bool explained) : explained_(explained) {}
    std::shared_ptr<const MathGenerator::Problem> generate() const override {
        std::vector<ZudoVire::ZudoVire> choices{ZudoVire::ZudoVire("5"), ZudoVire::ZudoVire("7"),
                                                ZudoVire::ZudoVire("9")};
        std::vector<ZudoVire::WidgetOptions> widgets;
        // The widget id "choices-0" must match the "[[✧choices-0]]" placeholder in the statement,
        // or the choices have nowhere to appear.
        widgets.emplace_back("choices-0",
                             ZudoVire::ChoicesWidgetOptions(std::move(choices), 1,
                                                            ZudoVire::CheckMode::automatic, false));
        // Without an explanation, the pointer stays null; the tests then expect
        // explanationAvailable() to be false and no "book" item.
        std::shared_ptr<const MathGenerator::Explanation> explanation;
        if (explained_)
            explanation = std::make_shared<PickSevenExplanation>(
                std::vector<MathGenerator::ExplanationStep>{MathGenerator::ExplanationStep::mathText(
                    "Seven is $7$.", MathGenerator::TextAlignment::left)});
        return std::make_shared<PickSevenProblem>(
            ZudoVire::ZudoVire("Which is 7?\n\n[[✧choices-0]]", std::move(widgets)),
            explanation);
    }
    std::string_view typeName() const override { return "PickSevenProblem"; }

private:
    bool explained_;
};

// Each event is kept by name, with ":" and the trophy parameter appended when there is one, so a
// bronze win is recorded as "trophy_win:bronze".
class RecordingLogger final : public Common::UsageEventLogger {
public:
    void logEvent(std::string_view name, const std::optional<Common::EventParameters>& p) override {
        std::string text(name);
        if (p && p->count("trophy"))
            text += ":" + std::get<std::string>(p->at("trophy"));
        events.append(QString::fromStdString(text));
    }
    void setUserProperty(std::string_view, std::string_view) override {}
    QStringList events;
};

// Counts impact calls; three wrong taps in one problem are expected to make three.
class CountingImpact final : public Common::ImpactFeedback {
public:
    void impactOccurred() override { ++count; }
    int count = 0;
};

// Unlike a plain recursive search, this one accepts a null root and returns nullptr, so the search
// is also safe when the statement view is null.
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

// init() builds a fresh temporary folder, store, engine, window and host for every test, so no
// stored level or event list carries over between tests.
class PracticeControllerTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // The host is a child of the window's content item, so it is destroyed with the window in
    // cleanup(); it gets the engine's root context in init().
    QQuickItem* host = nullptr;
    // The same virtual clock is handed to the controller as its scheduler, so its timed steps,
    // such as the feedback reset, the bounce and the reveal, happen only when advance() moves it.
    std::shared_ptr<ProblemView::VirtualClock> clock;
    std::shared_ptr<RecordingLogger> logger;
    std::shared_ptr<CountingImpact> impact;
    std::shared_ptr<Data::ObjectStore> store;
    std::unique_ptr<ProblemViewController> controller;
    // Counts calls to requestReview; only the platinum test expects one.
    int reviews = 0;

    // A stored level is written before the controller is made, so the controller starts at the
    // level that comes after it: a stored "gold" starts the run at platinum.
    void make(bool explained, std::optional<std::string> storedLevel = std::nullopt) {
        auto variation = std::make_shared<const Common::ProblemVariation>(
            "Arithmetic", "Numbers", "Pick seven", std::make_shared<PickSevenGenerator>(explained));
        auto levels = std::make_shared<Data::StoreProblemLevelRepository>(store);
        if (storedLevel)
            levels->setLevel(variation->key(), *storedLevel);
        ProblemView::PracticeServices services;
        services.levels = levels;
        services.analytics = std::make_shared<Common::AppAnalytics>(logger);
        services.requestReview = [this] { ++reviews; };
        services.impact = impact;
        services.scheduler = clock;
        controller = std::make_unique<ProblemViewController>(variation, services);
        // The view host is set, then start() is called, then the UI is settled, in that order,
        // before the test touches anything.
        controller->setComponentView(host);
        controller->start();
        settle();
    }

    // Three rounds are run because one round of events can schedule a polish, whose results can
    // post further events.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            if (QQuickTest::qIsPolishScheduled(window.get()))
                QVERIFY(QQuickTest::qWaitForPolish(window.get()));
        }
    }

    // Taps a choice of the shown problem: 1 is right.
    void tap(int choice) {
        QQuickItem* cell =
            findItem(controller->statementView(), QStringLiteral("choice_%1").arg(choice));
        QVERIFY(cell);
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          cell->mapToScene(cell->boundingRect().center()).toPoint());
        settle();
    }

    // The virtual clock moves on by exactly the given amount, then the UI settles, so everything
    // that time set off is visible when the next check runs.
    void advance(std::chrono::milliseconds duration) {
        clock->advance(duration);
        settle();
    }

    // Reads as "correct / wrong", for example "0 / 1" after one failed problem.
    QString title() const {
        return QStringLiteral("%1 / %2").arg(controller->correct()).arg(controller->wrong());
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        store = std::make_shared<Data::ObjectStore>(folder->path().toStdString());
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 600);
        host = new QQuickItem(window->contentItem());
        host->setSize({358, 500});
        host->setPosition({16, 44});
        QQmlEngine::setContextForObject(host, engine->rootContext());
        window->show();
        // Waiting until the window is exposed makes sure the clicks in the tests reach a window
        // that is actually shown.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        clock = std::make_shared<ProblemView::VirtualClock>();
        logger = std::make_shared<RecordingLogger>();
        impact = std::make_shared<CountingImpact>();
        reviews = 0;
    }
    // The controller goes first, and deferred deletes are flushed so that items it released are
    // gone before the window and engine they belong to. The store is closed before its folder is
    // removed.
    void cleanup() {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        engine.reset();
        store.reset();
        folder.reset();
    }

    // With an explanation, the first wrong answer adds "book", and the reveal adds "forward.frame"
    // after it; without one, only "forward.frame" ever appears.
    void threeMistakesRevealWithTheRightItems_data() {
        QTest::addColumn<bool>("explained");
        QTest::addColumn<QStringList>("afterFirst");
        QTest::addColumn<QStringList>("afterReveal");
        QTest::newRow("explained") << true << QStringList{"book"}
                                   << QStringList{"book", "forward.frame"};
        QTest::newRow("unexplained") << false << QStringList{} << QStringList{"forward.frame"};
    }
    // Trace: tapping 0 is wrong and drops the lives from 3 to 2. At 500 ms the explanation
    // bounces, but only when there is one. At 900 ms the feedback resets to the same problem. Two
    // more wrong taps bring the lives to 0 with three impacts, and 1000 ms later the answer is
    // revealed.
    void threeMistakesRevealWithTheRightItems() {
        QFETCH(bool, explained);
        QFETCH(QStringList, afterFirst);
        QFETCH(QStringList, afterReveal);
        make(explained);
        QCOMPARE(title(), QStringLiteral("0 / 0"));
        QCOMPARE(controller->lives(), 3);
        QCOMPARE(controller->problemCount(), 1);
        QVERIFY(controller->rightBarItems().isEmpty());
        QCOMPARE(controller->explanationAvailable(), explained);
        QSignalSpy bounces(controller.get(), &ProblemViewController::bounceExplanation);

        tap(0);
        QCOMPARE(controller->feedback(), QStringLiteral("wrong"));
        QCOMPARE(findItem(host, "rootView")->property("feedback").toString(), "wrong");
        QCOMPARE(controller->lives(), 2);
        QCOMPARE(controller->rightBarItems(), afterFirst);
        advance(500ms);
        QCOMPARE(bounces.count(), explained ? 1 : 0);
        advance(400ms); // reset: the same problem again
        QCOMPARE(controller->feedback(), QString());
        tap(2);
        advance(900ms);
        tap(0);
        QCOMPARE(controller->lives(), 0);
        QCOMPARE(impact->count, 3);
        // The title is the true count at once: the failed problem is wrong already.
        QCOMPARE(title(), QStringLiteral("0 / 1"));
        advance(1000ms);
        QCOMPARE(controller->rightBarItems(), afterReveal);
        QVERIFY(logger->events.contains("answer_revealed"));
        // A revealed answer takes no more taps.
        tap(1);
        QCOMPARE(controller->progress()->correct(), 0);

        // nextProblem() asks for one flip, counts a second problem, restores three lives and
        // clears the items, while the title keeps the failed problem as "0 / 1".
        QSignalSpy flips(controller.get(), &ProblemViewController::flipRequested);
        controller->nextProblem();
        settle();
        QCOMPARE(flips.count(), 1);
        QCOMPARE(controller->problemCount(), 2);
        QCOMPARE(title(), QStringLiteral("0 / 1"));
        QCOMPARE(controller->lives(), 3);
        QVERIFY(controller->rightBarItems().isEmpty());
        // The next-problem item is gone: a second tap on it skips nothing.
        controller->nextProblem();
        QCOMPARE(controller->problemCount(), 2);
        QCOMPARE(logger->events.first(), QStringLiteral("open_problem_view"));
    }

    // Opening the scratch pad empties the right bar items, and they return once the pad has been
    // hidden.
    void scratchPadPutsTheItemsAsideAndBack() {
        make(true);
        tap(0);
        QCOMPARE(controller->rightBarItems(), QStringList{"book"});
        controller->scratchPadOpening();
        QVERIFY(controller->rightBarItems().isEmpty());
        controller->scratchPadClosing();
        controller->scratchPadHidden();
        QCOMPARE(controller->rightBarItems(), QStringList{"book"});

        // The reveal comes while the learner draws: the next problem is offered once the pad
        // is gone, not lost under it.
        advance(900ms);
        // Trace: a second wrong answer leaves one life, the pad opens, a third wrong answer ends
        // the problem, and the reveal 1000 ms later is held back until scratchPadHidden(). One
        // close_scratch_pad is logged across one scratchPadClosing() and two scratchPadHidden()
        // calls.
        tap(0);
        advance(900ms);
        controller->scratchPadOpening();
        tap(2);
        advance(1000ms);
        QVERIFY(controller->rightBarItems().isEmpty());
        controller->scratchPadHidden();
        QCOMPARE(controller->rightBarItems(), (QStringList{"book", "forward.frame"}));
        QCOMPARE(logger->events.count("open_scratch_pad"), 2);
        QCOMPARE(logger->events.count("close_scratch_pad"), 1);
    }

    // Without a stored level, the run starts at bronze; five correct answers, each followed by
    // 1000 ms, win it.
    void bronzeIsStoredBeforeTheCardShows() {
        make(false);
        QCOMPARE(controller->progressModel()->level(), QStringLiteral("bronze"));
        std::optional<std::string> storedWhenShown;
        // The handler opens a second store on the same folder while the card is being requested,
        // so "bronze" is found only if it was already written before the signal was emitted.
        connect(controller.get(), &ProblemViewController::congratsRequested, this, [&] {
            // Another connection to the file, as the next start of the app would open it.
            Data::StoreProblemLevelRepository reopened(
                std::make_shared<Data::ObjectStore>(folder->path().toStdString()));
            storedWhenShown = reopened.level(controller->variation().key());
        });
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(controller->congratsLevel(), QString());
            tap(1);
            QCOMPARE(controller->feedback(), QStringLiteral("correct"));
            advance(1000ms);
        }
        QCOMPARE(controller->congratsLevel(), QStringLiteral("bronze"));
        QCOMPARE(storedWhenShown, std::optional<std::string>("bronze"));
        QVERIFY(logger->events.contains("trophy_win:bronze"));
        QCOMPARE(controller->problemCount(), 5);

        // The card stays up on problem 5; closing it moves on to problem 6, switches the bar to
        // silver and keeps the title at "5 / 0".
        controller->congratulationClosed();
        settle();
        QCOMPARE(controller->problemCount(), 6);
        QCOMPARE(controller->progressModel()->level(), QStringLiteral("silver"));
        QCOMPARE(title(), QStringLiteral("5 / 0"));
    }

    // Run twice: the test starts itself again as a child that plays to bronze in a folder of the
    // parent's and kills itself (SIGKILL, nothing flushed or closed) as the card is asked for;
    // the parent then opens that folder as the next start of the app would.
    void bronzeOutlivesAKillAsTheCardShows() {
        // When this variable is set, the process is the child: it plays to bronze in the given
        // folder and kills itself in the congratsRequested handler. QFAIL is reached only if the
        // card never comes.
        const QByteArray childFolder = qgetenv("QUENNET_KILLED_RUN_FOLDER");
        if (!childFolder.isEmpty()) {
            store = std::make_shared<Data::ObjectStore>(childFolder.toStdString());
            make(false);
            connect(controller.get(), &ProblemViewController::congratsRequested, this,
                    [] { std::raise(SIGKILL); });
            for (int i = 0; i < 5; ++i) {
                tap(1);
                advance(1000ms);
            }
            QFAIL("the card was never asked for");
        }
        QTemporaryDir killedFolder;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUENNET_KILLED_RUN_FOLDER"), killedFolder.path());
        child.setProcessEnvironment(environment);
        // The module's test executable runs the class named first.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("PracticeControllerTests"),
                     QStringLiteral("bronzeOutlivesAKillAsTheCardShows")});
        QVERIFY(child.waitForFinished(60000));
        // A kill by signal is reported as a crash exit; a child that ended normally never reached
        // the kill.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // A check that failed in the child before the kill still shows FAIL in its output, even
        // though the child ends with a crash.
        QVERIFY2(!child.readAllStandardOutput().contains("FAIL"), "the child run failed");
        Data::StoreProblemLevelRepository reopened(
            std::make_shared<Data::ObjectStore>(killedFolder.path().toStdString()));
        // The key is the variation's path, "Arithmetic.Numbers.Pick seven", as built in make().
        QCOMPARE(reopened.level("Arithmetic.Numbers.Pick seven"),
                 std::optional<std::string>("bronze"));
    }

    // A stored "gold" starts the run at platinum, and thirty correct answers fill its window of
    // two rows of fifteen. The review is requested only when the card is closed, not when it
    // appears, and the bar then moves to completed.
    void platinumWinAsksForAReviewAndMovesToCompleted() {
        make(false, "gold");
        QCOMPARE(controller->progressModel()->level(), QStringLiteral("platinum"));
        for (int i = 0; i < 30; ++i) {
            tap(1);
            advance(1000ms);
        }
        QCOMPARE(controller->congratsLevel(), QStringLiteral("platinum"));
        QCOMPARE(reviews, 0);
        controller->congratulationClosed();
        QCOMPARE(reviews, 1);
        QCOMPARE(controller->progressModel()->level(), QStringLiteral("completed"));
    }
};

QTEST_MAIN(PracticeControllerTests)
#include "PracticeControllerTests.moc"

// The learners behind the screens: the first launch's name, choosing, the leaderboard name, and
// the parent gate in front of adding, renaming, removing and the PIN.

#include "Data/LeaderboardRepository.h"
#include "Data/Learners.h"
#include "Data/ProblemLevelRepository.h"
#include "Velquor/LearnersController.h"
#include "common/types/KeyValueStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Velquor::LearnersController;

class LearnersTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::shared_ptr<Data::ObjectStore> store;
    std::shared_ptr<Data::CurrentLearner> current;
    std::shared_ptr<Data::LeaderboardRepository> leaderboard;
    std::shared_ptr<Common::InMemoryKeyValueStore> settings;
    std::unique_ptr<LearnersController> learners;
    std::uint64_t word = 0; // the gate's next question: word 0 asks for 21

    // Reads each learner's "name" entry in the order the controller lists the learners.
    QStringList names() const {
        QStringList list;
        for (const QVariant& learner : learners->learners())
            list << learner.toMap().value(QStringLiteral("name")).toString();
        return list;
    }
    // The id is read as a 64-bit integer so it can be passed back to `renameLearner`,
    // `removeLearner` and `choose`.
    qint64 idOf(int index) const {
        return learners->learners().at(index).toMap().value(QStringLiteral("id")).toLongLong();
    }

private slots:
    // Every test starts from a new temporary folder, store and controller. The first test calls
    // `init` again itself to start over in the middle.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        store = std::make_shared<Data::ObjectStore>(folder->path().toStdString());
        current = std::make_shared<Data::CurrentLearner>(store);
        leaderboard = std::make_shared<Data::LeaderboardRepository>(store);
        settings = std::make_shared<Common::InMemoryKeyValueStore>();
        // The lambda passed below reads this member on every call. A test can therefore set `word`
        // and change the question the gate asks next.
        word = 0;
        learners = std::make_unique<LearnersController>(store, current, leaderboard, settings,
                                                        [this] { return word; });
    }
    // The controller goes first, then the test's store handle, and the temporary folder is deleted
    // last.
    void cleanup() {
        learners.reset();
        store.reset();
        folder.reset();
    }

    void firstLaunchNamesTheLearnerWhoIsAlsoOnTheLeaderboard() {
        // A new install needs the welcome screen and not the chooser.
        QVERIFY(learners->needsWelcome());
        QVERIFY(!learners->needsChooser());
        // A name of blanks only counts as skipping. It returns no error, leaves one learner with
        // an empty name and sets no leaderboard player.
        QCOMPARE(learners->welcome(QStringLiteral("   ")), QString()); // Skip
        QVERIFY(!learners->needsWelcome());
        QCOMPARE(names(), QStringList{QString()});
        QCOMPARE(leaderboard->localPlayer(), std::nullopt);
        // The welcome succeeds only once, so a second call returns a message.
        QVERIFY2(!learners->welcome(QStringLiteral("Ana")).isEmpty(), "only once");

        init();
        // 25 characters is one too many.
        QCOMPARE(learners->welcome(QString(25, QChar('x'))),
                 QStringLiteral("A name has 1 to 24 characters."));
        QSignalSpy changed(learners.get(), &LearnersController::currentChanged);
        // Blanks around the name are trimmed before it is stored, shown and given to the
        // leaderboard, and `currentChanged` fires once.
        QCOMPARE(learners->welcome(QStringLiteral(" Zoë ")), QString());
        QCOMPARE(learners->currentName(), QStringLiteral("Zoë"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(leaderboard->localPlayer(), std::optional<std::string>("Zoë"));
    }

    void gateStandsBeforeChangesAndAWrongAnswerAsksAgain() {
        learners->welcome(QStringLiteral("Ana"));
        // The closed gate refuses changes until it is opened.
        QCOMPARE(learners->gatePrompt(), QStringLiteral("Type the number twenty-one"));
        QCOMPARE(learners->addLearner(QStringLiteral("Ben"), {}, {}),
                 QStringLiteral("Ask a grown-up first."));
        // After this the failed attempts below are followed by the question drawn from the new
        // word.
        word = 25; // the next questions ask for 48
        // Only digits answer the question, and a number written in words fails.
        QVERIFY(!learners->openGate(QStringLiteral("twenty-one")));
        QCOMPARE(learners->gatePrompt(), QStringLiteral("Type the number forty-eight"));
        QVERIFY(!learners->openGate(QStringLiteral("21")));
        // Blanks around the answer are trimmed.
        QVERIFY(learners->openGate(QStringLiteral(" 48 ")));
        QVERIFY(learners->gateOpen());
        QCOMPARE(learners->addLearner(QStringLiteral("Ben"), QStringLiteral("🦊"),
                                      QStringLiteral("#ff8800")),
                 QString());
        // Names are compared without regard to letter case, so "ana" clashes with "Ana".
        QCOMPARE(learners->addLearner(QStringLiteral("ana"), {}, {}),
                 QStringLiteral("Someone already has that name."));
        // Renaming the current learner also renames the leaderboard player.
        QCOMPARE(learners->renameLearner(idOf(0), QStringLiteral("Anna")), QString());
        QCOMPARE(names(), (QStringList{"Anna", "Ben"}));
        QCOMPARE(leaderboard->localPlayer(), std::optional<std::string>("Anna"));
        // Closing the gate makes later changes ask for a grown-up again.
        learners->closeGate();
        QCOMPARE(learners->renameLearner(idOf(1), QStringLiteral("Bo")),
                 QStringLiteral("Ask a grown-up first."));
    }

    void pinReplacesTheQuestionAndIsNeverStoredInTheClear() {
        learners->welcome(QStringLiteral("Ana"));
        QVERIFY(learners->openGate(QStringLiteral("21")));
        // The PIN can only be set while the gate is open, and it must be exactly four digits.
        QCOMPARE(learners->setPin(QStringLiteral("12a4")), QStringLiteral("A PIN is 4 digits."));
        QCOMPARE(learners->setPin(QStringLiteral("4071")), QString());
        // The PIN is stored under the controller's key as a "pbkdf-sha256$" text, and the digits
        // themselves do not appear in it.
        const auto stored = settings->stringValue(LearnersController::pinKey);
        QVERIFY(stored);
        QVERIFY(stored->find("4071") == std::string::npos);
        QVERIFY(stored->rfind("pbkdf-sha256$", 0) == 0);
        QVERIFY(learners->hasPin());
        learners->closeGate();
        // Once a PIN is set it replaces the number question, so 21 no longer opens the gate.
        QCOMPARE(learners->gatePrompt(), QStringLiteral("Enter the PIN"));
        QVERIFY(!learners->openGate(QStringLiteral("21")));
        QVERIFY(!learners->openGate(QStringLiteral("4070")));
        QVERIFY(learners->openGate(QStringLiteral("4071")));
        // An empty PIN removes it, which also requires the gate to be open.
        QCOMPARE(learners->setPin(QString()), QString());
        QVERIFY(!learners->hasPin());
    }

    void removingAsksTwiceAndSaysWhatIsLost() {
        learners->welcome(QStringLiteral("Ana"));
        QVERIFY(learners->openGate(QStringLiteral("21")));
        learners->addLearner(QStringLiteral("Ben"), {}, {});
        // This repository reads and writes through the same current learner, so these two trophies
        // belong to Ana.
        Data::StoreProblemLevelRepository levels(store, current);
        levels.setLevel("Fraction.Addition.like denominators", "gold");
        levels.setLevel("Fraction.Addition.unlike denominators", "bronze");
        const qint64 ana = idOf(0);
        QCOMPARE(learners->removalWarning(ana),
                 QStringLiteral("Removing Ana deletes 2 trophies, 0 practised problems and 0 "
                                "watched lessons. This cannot be undone."));
        // The second argument counts confirmations. Only 2 removes the learner, and 1 leaves both
        // learners in place.
        QCOMPARE(learners->removeLearner(ana, 1),
                 QStringLiteral("Removing needs to be confirmed twice."));
        QCOMPARE(names(), (QStringList{"Ana", "Ben"}));
        QCOMPARE(learners->removeLearner(ana, 2), QString());
        QCOMPARE(names(), QStringList{"Ben"});
        // Removing the current learner makes the remaining one current.
        QCOMPARE(learners->currentName(), QStringLiteral("Ben"));
        // The lookup goes through the current learner, now Ben, and finds no level.
        QCOMPARE(levels.level("Fraction.Addition.like denominators"), std::nullopt);
    }

    void chooserOpensWithTwoLearnersUntilOneIsChosen() {
        learners->welcome(QStringLiteral("Ana"));
        QVERIFY(learners->openGate(QStringLiteral("21")));
        learners->addLearner(QStringLiteral("Ben"), {}, {});
        // The next launch: nobody chosen yet.
        current = std::make_shared<Data::CurrentLearner>(store);
        // This controller gets no source for the gate's word. The test does not open the gate
        // again.
        learners = std::make_unique<LearnersController>(store, current, leaderboard, settings);
        // With two learners and nobody current, the chooser is needed.
        QVERIFY(learners->needsChooser());
        learners->choose(idOf(1));
        QVERIFY(!learners->needsChooser());
        QCOMPARE(learners->currentName(), QStringLiteral("Ben"));
        // Choosing also updates the leaderboard player.
        QCOMPARE(leaderboard->localPlayer(), std::optional<std::string>("Ben"));
        learners->choose(12345); // gone: nothing changes
        QCOMPARE(learners->currentName(), QStringLiteral("Ben"));
        // The switch button brings the chooser back until someone is chosen.
        QSignalSpy changed(learners.get(), &LearnersController::currentChanged);
        learners->switchLearner();
        QVERIFY(learners->needsChooser());
        learners->choose(idOf(0));
        QVERIFY(!learners->needsChooser());
        QCOMPARE(learners->currentName(), QStringLiteral("Ana"));
        // The spy counts two changes in total across switching away and choosing Ana.
        QCOMPARE(changed.count(), 2);
    }
};

// QTEST_MAIN supplies `main`. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(LearnersTests)
#include "LearnersTests.moc"

/*
 * Tests the Speaker, the read-aloud service and practice reading against the recording engine,
 * linked statically and chosen by name. They check that the engine starts only when first needed
 * and that non-empty parts are said in order. They check that a second press stops, that a new
 * source interrupts, and that the rate is clamped and forwarded. They check that each way the
 * engine can be missing ends quickly with a reason, that settings are stored per subject, and that
 * practice reads each new problem and its feedback. init clears the shared Recording before every
 * test, so counts and event lists start empty.
 */
#include "RecordingEngine.h"
#include "Speech/PracticeReading.h"
#include "Speech/ReadAloudService.h"
#include "Speech/Speaker.h"

#include "ZudoVire/WidgetOptions.h"
#include "ZudoVireView/StatementView.h"
#include "common/types/KeyValueStore.h"

#include <QSignalSpy>
#include <QTextToSpeech>
#include <QtPlugin>
#include <QtTest>

// Registers the statically built plugin, which is why availableEngines lists "recording" without
// any plugin directory.
Q_IMPORT_PLUGIN(RecordingPlugin)

using Speech::Speaker;
using SpeechTesting::Recording;

namespace {

// Options for the recording engine in US English; the parameters reach the engine's constructor
// unchanged.
Speaker::Options recordingEngine(QVariantMap parameters = {}) {
    Speaker::Options options;
    options.engine = QStringLiteral("recording");
    options.parameters = std::move(parameters);
    options.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return options;
}

QVariantMap finishingAfter(int milliseconds) {
    return {{QStringLiteral("finishAfterMs"), milliseconds}};
}

} // namespace

class SpeakerTests : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so engine counts and events come only from that test.
    void init() { Recording::shared().clear(); }

    // The engine count is still 0 after construction and available() is already true, so the
    // speaker expects success before any engine exists. The count is 1 after the read.
    void theEngineStartsOnFirstNeedOnly() {
        QVERIFY(QTextToSpeech::availableEngines().contains(QStringLiteral("recording")));
        Speaker::Options options = recordingEngine(finishingAfter(10));
        // The UK locale is checked at the end through the engine's "locale:en_GB" event.
        options.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        Speaker speaker(options);
        QCOMPARE(speaker.status(), Speaker::Status::unknown);
        QVERIFY(speaker.available());
        QCOMPARE(Recording::shared().engines(), 0);

        QList<int> parts;
        connect(&speaker, &Speaker::partChanged, this, [&] { parts.append(speaker.part()); });
        QList<Speaker::State> states;
        // Only changes are kept, so a repeated signal for the same state does not show in the
        // sequence.
        connect(&speaker, &Speaker::stateChanged, this, [&] {
            if (states.isEmpty() || states.last() != speaker.state())
                states.append(speaker.state());
        });
        // The empty middle text is never sent to the engine, and partChanged reports 0, 1 and then
        // -1 when reading ends. finishAfterMs 10 lets each part end by itself.
        speaker.read({QStringLiteral("Count circles."), QString(), QStringLiteral("Is it 5 or 3?")},
                     QStringLiteral("statement"));
        // Asked at once, even before the engine is up.
        QCOMPARE(speaker.state(), Speaker::State::waiting);
        QCOMPARE(speaker.source(), QStringLiteral("statement"));
        QTRY_COMPARE(speaker.state(), Speaker::State::idle);
        QCOMPARE(states, QList<Speaker::State>({Speaker::State::waiting, Speaker::State::speaking,
                                                Speaker::State::idle}));
        QCOMPARE(Recording::shared().said(),
                 QStringList({QStringLiteral("Count circles."), QStringLiteral("Is it 5 or 3?")}));
        QCOMPARE(parts, QList<int>({0, 1, -1}));
        // The source is cleared once the reading finishes.
        QCOMPARE(speaker.source(), QString());
        QCOMPARE(speaker.status(), Speaker::Status::ready);
        QCOMPARE(speaker.voice(), QStringLiteral("Recorder"));
        QVERIFY(speaker.startMilliseconds() >= 0);
        QCOMPARE(Recording::shared().engines(), 1);
        QVERIFY(Recording::shared().events().contains(QStringLiteral("locale:en_GB")));
    }

    // Without finishAfterMs the engine speaks until stopped, so the second toggle with the same
    // source is what ends it.
    void pressAgainStops() {
        Speaker speaker(recordingEngine());
        const QStringList parts{QStringLiteral("Order numbers from smallest to largest.")};
        speaker.toggle(parts, QStringLiteral("statement"));
        QTRY_COMPARE(speaker.state(), Speaker::State::speaking);
        speaker.toggle(parts, QStringLiteral("statement"));
        // Idle at once; the engine hears the stop on its own thread.
        QCOMPARE(speaker.state(), Speaker::State::idle);
        QVERIFY(!speaker.busy());
        // The stop reaches the engine later, so the log is polled.
        QTRY_VERIFY(Recording::shared().events().contains(QStringLiteral("stop")));
        QCOMPARE(speaker.state(), Speaker::State::idle);
    }

    // A toggle with a different source starts the new reading instead of stopping.
    void anotherSourceInterruptsTheReading() {
        Speaker speaker(recordingEngine());
        speaker.read({QStringLiteral("First problem."), QStringLiteral("Second part.")},
                     QStringLiteral("problem 1"));
        QTRY_COMPARE(speaker.state(), Speaker::State::speaking);
        speaker.toggle({QStringLiteral("Second problem.")}, QStringLiteral("problem 2"));
        QCOMPARE(speaker.source(), QStringLiteral("problem 2"));
        QTRY_COMPARE(Recording::shared().said(),
                     QStringList({QStringLiteral("First problem."), QStringLiteral("Second problem.")}));
        const QStringList events = Recording::shared().events();
        // The engine's stop must fall between the old text and the new one.
        QVERIFY(events.indexOf(QStringLiteral("stop")) > events.indexOf(QStringLiteral("say:First problem.")));
        QVERIFY(events.indexOf(QStringLiteral("stop")) < events.indexOf(QStringLiteral("say:Second problem.")));
        // The end of the interrupted text does not end the new one, nor move on to its parts.
        QTRY_COMPARE(speaker.state(), Speaker::State::speaking);
        QCOMPARE(speaker.source(), QStringLiteral("problem 2"));
        QCOMPARE(speaker.part(), 0);
        QVERIFY(!Recording::shared().said().contains(QStringLiteral("Second part.")));
    }

    // Rate handling: 7 is clamped to 1.0, then -0.4 is set again before the read that starts the
    // engine. The event is searched for rather than matched in a full list, since the engine logs
    // only changed rates.
    void rateGoesToTheEngine() {
        Speaker speaker(recordingEngine(finishingAfter(0)));
        speaker.setRate(-0.4);
        speaker.setRate(7); // clamped
        QCOMPARE(speaker.rate(), 1.0);
        speaker.setRate(-0.4);
        speaker.read({QStringLiteral("Slowly.")}, QStringLiteral("s"));
        QTRY_VERIFY(Recording::shared().events().contains(QStringLiteral("rate:-0.4")));
    }

    // Each row names an engine, its parameters, and the reason text expected once the speaker
    // gives up.
    void withoutAnEngineNothingWaits_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not installed")
            << "none-such" << QVariantMap() << "The speech engine \"none-such\" is not installed.";
        QTest::newRow("does not start")
            << "recording" << QVariantMap{{"fail", true}}
            << "The speech engine did not start: no audio device";
        QTest::newRow("no voice")
            << "recording" << QVariantMap{{"noVoices", true}} << "No voice speaks English.";
        QTest::newRow("never answers")
            << "recording" << QVariantMap{{"startDelayMs", 1500}} << "The speech engine did not answer.";
    }

    void withoutAnEngineNothingWaits() {
        QFETCH(QString, engine);
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, reason);
        Speaker::Options options = recordingEngine(parameters);
        options.engine = engine;
        options.startTimeoutMs = 300;
        Speaker speaker(options);
        QElapsedTimer clock;
        clock.start();
        speaker.read({QStringLiteral("Anyone there?")}, QStringLiteral("s"));
        // The call returns at once, whatever the engine does.
        QVERIFY(clock.elapsed() < 100);
        QCOMPARE(speaker.status(), Speaker::Status::starting);
        QTRY_COMPARE(speaker.status(), Speaker::Status::unavailable);
        QVERIFY(!speaker.available());
        QCOMPARE(speaker.reason(), reason);
        QCOMPARE(speaker.state(), Speaker::State::idle);
        // Later asks are answered at once with nothing.
        speaker.read({QStringLiteral("Still there?")}, QStringLiteral("s"));
        QCOMPARE(speaker.state(), Speaker::State::idle);
        QVERIFY(Recording::shared().said().isEmpty());
    }

    // Subject switches and rate go through the in-memory store. Early math is on and Arithmetic
    // off by default, and setting the same value twice emits subjectsChanged once. Each subject is
    // kept under "ostrel.Quennet#ReadAloud.<subject>". The rate is kept as whole hundredths, so
    // 0.25 becomes 25. A stored value that is not a number makes the rate read back as the default
    // -0.2.
    void settingsPerSubjectAndRate() {
        auto settings = std::make_shared<Common::InMemoryKeyValueStore>();
        Speech::ReadAloudService::Configuration configuration;
        configuration.settings = settings;
        configuration.speaker = recordingEngine();
        configuration.subjects = {QStringLiteral("Early math"), QStringLiteral("Arithmetic")};
        auto* service = Speech::ReadAloudService::configure(configuration);
        QVERIFY(service->readsAloud(QStringLiteral("Early math")));
        QVERIFY(!service->readsAloud(QStringLiteral("Arithmetic")));
        QSignalSpy subjectsChanged(service, &Speech::ReadAloudService::subjectsChanged);
        service->setReadsAloud(QStringLiteral("Early math"), false);
        service->setReadsAloud(QStringLiteral("Early math"), false);
        QCOMPARE(subjectsChanged.count(), 1);
        QCOMPARE(settings->boolValue("ostrel.Quennet#ReadAloud.Early math"), false);
        QCOMPARE(service->subjects().at(0).toMap().value("on").toBool(), false);

        QCOMPARE(service->rate(), -0.2);
        QCOMPARE(service->speaker()->rate(), -0.2);
        service->setRate(0.25);
        QCOMPARE(settings->integerValue("ostrel.Quennet#ReadAloudRate"), 25);
        QCOMPARE(service->speaker()->rate(), 0.25);
        settings->setValue("ostrel.Quennet#ReadAloudRate", std::string("fast"));
        QCOMPARE(service->rate(), -0.2);
    }

    // finishingAfter(-1) keeps each text speaking until stopped, so every new document or feedback
    // must replace the one before.
    void practiceReadsEachNewProblemAndAnswers() {
        Speech::ReadAloudService::Configuration configuration;
        configuration.speaker = recordingEngine(finishingAfter(-1));
        auto* service = Speech::ReadAloudService::configure(configuration);
        Speaker* speaker = service->speaker();
        ZudoVireView::StatementView statement;
        Speech::PracticeReading reading;
        reading.setStatement(&statement);
        reading.setSubject(QStringLiteral("Early math"));

        // "Count circles" becomes the part "Count circles." with a full stop added.
        statement.setDocument(ZudoVire::ZudoVire("Count circles"));
        QCOMPARE(reading.parts(), QStringList({QStringLiteral("Count circles.")}));
        QTRY_COMPARE(speaker->state(), Speaker::State::speaking);
        QCOMPARE(speaker->source(), reading.source());

        // The next problem stops the old reading and reads itself.
        const QString first = reading.source();
        // Only the heading is spoken here; the math line does not appear in what is said.
        statement.setDocument(ZudoVire::ZudoVire("Find the sum\n\n$$ 3 + 4 = ? $$"));
        QVERIFY(reading.source() != first);
        QCOMPARE(speaker->source(), reading.source());
        QTRY_COMPARE(Recording::shared().said(),
                     QStringList({QStringLiteral("Count circles."), QStringLiteral("Find the sum.")}));

        // "correct" is said as "Great!" and "wrong" as "Try again"; feedback is cleared between
        // the two answers.
        reading.setFeedback(QStringLiteral("correct"));
        QTRY_COMPARE(Recording::shared().said().last(), QStringLiteral("Great!"));
        reading.setFeedback(QString());
        reading.setFeedback(QStringLiteral("wrong"));
        QTRY_COMPARE(Recording::shared().said().last(), QStringLiteral("Try again"));

        // A subject that is not read aloud: a new problem only stops what was being read.
        Recording::shared().clear();
        reading.setSubject(QStringLiteral("Arithmetic"));
        // Reading through the speaker directly gives the new document something to stop.
        speaker->read(reading.parts(), reading.source());
        QTRY_COMPARE(speaker->state(), Speaker::State::speaking);
        statement.setDocument(ZudoVire::ZudoVire("What is $12 - 5$"));
        QCOMPARE(speaker->state(), Speaker::State::idle);
        // Parts are still computed when the subject is off; "$12 - 5$" is spoken as "12 minus 5".
        QCOMPARE(reading.parts(), QStringList({QStringLiteral("What is 12 minus 5.")}));
        reading.setFeedback(QStringLiteral("correct"));
        QCOMPARE(speaker->state(), Speaker::State::idle);
    }
};

// A full application is needed, because StatementView is created in the practice test.
QTEST_MAIN(SpeakerTests)
#include "SpeakerTests.moc"

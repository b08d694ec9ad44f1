// The desktop's own engine, where this machine has one: speech-dispatcher with espeak-ng says
// the first statement of a counting variation, and espeak-ng writes the same words as speech to
// a WAV file. Skipped, with the reason, where either is missing or cannot speak.
#include "ReadAloud/SpokenStatement.h"
#include "Speech/Speaker.h"
#include "Velquor/catalog/Catalog.h"
#include "common/AllSubjectVariations.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextToSpeech>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using Speech::Speaker;

namespace {

// Both tests read the first statement of this variation in the shared catalog.
constexpr auto variationKey = "Early math.Counting.five frame, up to 5";

// Generates one problem and splits its statement into spoken parts. Returns an empty list when the
// catalog lacks the key, which each test turns into a failure naming the key. std::get throws if
// the entry is not a problem variation.
std::vector<ReadAloud::SpokenPart> firstStatement() {
    const auto* variation = Velquor::sharedCatalog()->variation(variationKey);
    if (!variation)
        return {};
    const auto& problems = std::get<Common::ProblemVariation>(*variation);
    return ReadAloud::spokenParts(problems.generator()->generate()->statement());
}

// Zero fields and empty samples mean no fmt or data chunk was found, so a bad file fails the
// format checks rather than crashing.
struct Wave {
    int sampleRate = 0;
    int bitsPerSample = 0;
    int channels = 0;
    QByteArray samples;
};

// The format and sample data of a RIFF WAVE file; empty when it is not one.
Wave readWave(const QByteArray& file) {
    Wave wave;
    // The header is 12 bytes: "RIFF", a four-byte size, then "WAVE".
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return wave;
    qsizetype at = 12;
    // Each chunk is a four-byte id, a four-byte little-endian body size, then the body; the loop
    // stops when fewer than 8 header bytes remain.
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        // mid clips a body whose size runs past the end of the file, so a truncated data chunk
        // keeps the bytes that are there.
        const QByteArray body = file.mid(at + 8, qsizetype(size));
        // The fmt body holds channels at offset 2, sample rate at 4 and bits per sample at 14, all
        // within its first 16 bytes.
        if (id == "fmt " && body.size() >= 16) {
            wave.channels = qFromLittleEndian<quint16>(body.constData() + 2);
            wave.sampleRate = int(qFromLittleEndian<quint32>(body.constData() + 4));
            wave.bitsPerSample = qFromLittleEndian<quint16>(body.constData() + 14);
        } else if (id == "data") {
            wave.samples = body;
        }
        // Chunk bodies are padded to an even length: a 5-byte body puts the next chunk 14 bytes
        // on. If there are several data chunks, the last one wins.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return wave;
}

} // namespace

class RealEngineTests : public QObject {
    Q_OBJECT

private slots:
    // Skips unless Qt offers speechd and the speaker comes up. Then it logs how long the read
    // takes to reach speaking, and checks that stop returns to idle at once.
    void speechDispatcherSaysTheCountingStatement() {
        const auto parts = firstStatement();
        QVERIFY2(!parts.empty(), variationKey);
        QStringList texts;
        for (const auto& part : parts)
            texts.append(QString::fromStdString(part.text));
        qInfo().noquote() << "reading:" << texts.join(u' ');

        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            QSKIP("No speech-dispatcher engine for Qt here (package qt6-speech-speechd-plugin)");
        Speaker::Options options;
        options.engine = QStringLiteral("speechd");
        options.locale = QLocale(QLocale::English);
        // The 15 s start timeout sits inside the 20 s wait below, so the speaker's own timeout
        // decides and its reason is reported.
        options.startTimeoutMs = 15000;
        Speaker speaker(options);
        speaker.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(speaker.status() != Speaker::Status::starting, 20000);
        if (!speaker.available())
            QSKIP(qPrintable(QStringLiteral("The speech engine cannot speak here: ") +
                             speaker.reason()));
        qInfo() << "engine up in" << speaker.startMilliseconds() << "ms, voice" << speaker.voice();

        QElapsedTimer tap;
        tap.start();
        speaker.read(texts, QStringLiteral("statement"));
        // Speaking must begin within 5 s of the read; the elapsed time is logged as the
        // tap-to-speech delay.
        QTRY_COMPARE_WITH_TIMEOUT(speaker.state(), Speaker::State::speaking, 5000);
        qInfo() << "tap to speaking:" << tap.elapsed() << "ms";
        speaker.stop();
        // Checked with no waiting: the speaker must be idle as soon as stop returns.
        QCOMPARE(speaker.state(), Speaker::State::idle);
    }

    // Needs only the espeak-ng program. It speaks the joined statement into a WAV file and checks
    // that the file holds about a sentence of real sound.
    void espeakWritesTheSameWordsAsSpeech() {
        const auto parts = firstStatement();
        QVERIFY2(!parts.empty(), variationKey);
        const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
        if (espeak.isEmpty())
            QSKIP("espeak-ng is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("statement.wav"));
        QProcess process;
        process.start(espeak, {QStringLiteral("-v"), QStringLiteral("en"), QStringLiteral("-w"), file,
                               QString::fromStdString(ReadAloud::joined(parts))});
        // waitForFinished is false both on a 30 s timeout and when the program cannot start.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);

        QFile wav(file);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const Wave wave = readWave(wav.readAll());
        // Sixteen-bit mono makes each sample two bytes, which the count and the reading loop below
        // rely on.
        QCOMPARE(wave.bitsPerSample, 16);
        QCOMPARE(wave.channels, 1);
        QVERIFY(wave.sampleRate > 0);
        // E.g. 88200 bytes at 22050 Hz give 44100 samples, i.e. 2 seconds.
        const qsizetype count = wave.samples.size() / 2;
        const double seconds = double(count) / wave.sampleRate;
        // A short sentence or two: more than a second of sound, well under a minute.
        QVERIFY2(seconds > 1 && seconds < 60, qPrintable(QString::number(seconds)));
        // Speech, not silence: a good share of 20 ms windows carry sound.
        const qsizetype window = wave.sampleRate / 50;
        // At 22050 Hz a window is 441 samples; a partial window left at the end is not counted.
        int windows = 0;
        int voiced = 0;
        for (qsizetype start = 0; start + window <= count; start += window) {
            double energy = 0;
            for (qsizetype i = start; i < start + window; ++i) {
                // Each sample is a signed little-endian 16-bit value at byte offset 2·i.
                const double s = qFromLittleEndian<qint16>(wave.samples.constData() + 2 * i);
                energy += s * s;
            }
            ++windows;
            // A window whose RMS exceeds 500, out of a full scale of 32767, counts as voiced.
            if (std::sqrt(energy / double(window)) > 500)
                ++voiced;
        }
        // More than a quarter of the windows must be voiced: with 100 windows, at least 26.
        QVERIFY2(voiced * 4 > windows, qPrintable(QStringLiteral("%1 of %2 windows voiced")
                                                       .arg(voiced)
                                                       .arg(windows)));
    }
};

// Runs under a core application with no GUI, as neither test needs a window.
QTEST_GUILESS_MAIN(RealEngineTests)
#include "RealEngineTests.moc"

#pragma once

#include <QMutex>
#include <QStringList>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>

namespace SpeechTesting {

// What the recording engine was asked to do, in order ("say:<text>", "stop", "rate:<r>",
// "locale:<name>"), shared between the speaker's thread and the test.
class Recording {
public:
    static Recording& shared();
    void add(const QString& event);
    QStringList events() const;
    // The texts said, in order.
    QStringList said() const;
    int engines() const;
    void engineMade();
    void clear();

private:
    mutable QMutex mutex_;
    QStringList events_;
    int engines_ = 0;
};

// A speech engine of our own for tests and benchmarks: it records what it is asked and reports
// state changes as an engine does. Parameters: "finishAfterMs" (a text ends on its own after
// that long; absent or negative: it speaks until stopped), "startDelayMs" (a slow start),
// "fail" (the engine cannot start), "noVoices" (it has no voice).
class RecordingEngine : public QTextToSpeechEngine {
    Q_OBJECT

public:
    RecordingEngine(const QVariantMap& parameters, QObject* parent);

    QList<QLocale> availableLocales() const override;
    QList<QVoice> availableVoices() const override;
    void say(const QString& text) override;
    void stop(QTextToSpeech::BoundaryHint boundaryHint) override;
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return rate_; }
    bool setRate(double rate) override;
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& locale) override;
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override;
    bool setVoice(const QVoice&) override { return true; }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override { return reason_; }
    QString errorString() const override { return error_; }

private:
    void setState(QTextToSpeech::State state);

    QVariantMap parameters_;
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
    QTextToSpeech::ErrorReason reason_ = QTextToSpeech::ErrorReason::NoError;
    QString error_;
    QLocale locale_{QLocale::English, QLocale::UnitedStates};
    double rate_ = 0;
    quint64 utterance_ = 0;
};

class RecordingPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "recording.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap& parameters, QObject* parent,
                                                  QString* errorString) const override;
};

} // namespace SpeechTesting

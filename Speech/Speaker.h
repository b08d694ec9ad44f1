#pragma once

#include <QElapsedTimer>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QThread;

namespace Speech {

class EngineHost;

// Says texts through the desktop's speech engine. Nothing is loaded until the first need
// (`prepare`, or the first `read`); the engine then starts on a thread of its own, so neither
// start-up nor input ever waits for it. A text is said as parts, one after another: the engine
// tells when each part starts and ends, which is the progress shown (an engine of this Qt
// version reports no word boundaries, so nothing finer is claimed). A new `read` stops the one
// under way.
class Speaker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the read-aloud service")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    // False only once the engine is known not to work; `reason` then says why in one line.
    Q_PROPERTY(bool available READ available NOTIFY statusChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY statusChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // Asked to speak and not done yet (waiting for the engine, or speaking).
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    // What is being read, as named by the caller of `read`; empty while idle.
    Q_PROPERTY(QString source READ source NOTIFY stateChanged)
    // The part being said (-1 while idle) of `partCount`.
    Q_PROPERTY(int part READ part NOTIFY partChanged)
    Q_PROPERTY(int partCount READ partCount NOTIFY stateChanged)
    // The engine's rate, -1 (slowest) to 1 (fastest); 0 is the voice's own.
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)

public:
    enum class Status { unknown, starting, ready, unavailable };
    Q_ENUM(Status)
    // waiting: asked to speak, the engine has not started yet.
    enum class State { idle, waiting, speaking };
    Q_ENUM(State)

    struct Options {
        // Empty: the engine Qt prefers on this system.
        QString engine;
        QVariantMap parameters;
        // The voice is the engine's default for this locale.
        QLocale locale;
        // An engine that has not come up by then counts as missing.
        int startTimeoutMs = 8000;
    };

    explicit Speaker(Options options, QObject* parent = nullptr);
    ~Speaker() override;

    Status status() const { return status_; }
    bool available() const { return status_ != Status::unavailable; }
    QString reason() const { return reason_; }
    State state() const { return state_; }
    bool busy() const { return state_ != State::idle; }
    QString source() const { return source_; }
    int part() const { return part_; }
    int partCount() const { return int(parts_.size()); }
    double rate() const { return rate_; }
    void setRate(double rate);
    // The voice the engine chose, once ready.
    QString voice() const { return voice_; }
    // How long the engine took to come up, once it did (or failed); -1 before.
    qint64 startMilliseconds() const { return startMilliseconds_; }

    // Starts the engine if it is not up yet; returns at once.
    Q_INVOKABLE void prepare();
    // Says the parts (empty ones are skipped) in order, stopping whatever was being said.
    Q_INVOKABLE void read(const QStringList& parts, const QString& source);
    // Reads, or stops when this source is the one being read.
    Q_INVOKABLE void toggle(const QStringList& parts, const QString& source);
    Q_INVOKABLE void stop();

signals:
    void statusChanged();
    void stateChanged();
    void partChanged();
    void rateChanged();

private:
    void engineStarted(const QString& failure, const QString& voice, qint64 milliseconds);
    void engineStateChanged(int state, quint64 serial);
    void sayCurrentPart();
    void finish();
    void setStatus(Status status, const QString& reason = {});
    void setState(State state);
    void setPart(int part);

    Options options_;
    QThread* thread_ = nullptr;
    QPointer<EngineHost> host_;
    Status status_ = Status::unknown;
    QString reason_;
    State state_ = State::idle;
    QString source_;
    QStringList parts_;
    int part_ = -1;
    double rate_ = 0;
    QString voice_;
    qint64 startMilliseconds_ = -1;
    // Raised by every read and stop: engine reports about older texts are dropped.
    quint64 serial_ = 0;
    // The current part has been reported speaking, so its end is the next Ready.
    bool partStarted_ = false;
};

} // namespace Speech

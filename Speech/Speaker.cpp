/*
 * Drives the speech engine from the object's own thread. prepare creates a thread with an
 * EngineHost on it; every call to the host is queued onto that thread, and the host's started and
 * stateChanged signals come back here. A reading is a list of parts said one at a time. Each read
 * or stop raises serial_, and host reports that carry an older serial are ignored, so a stopped
 * text cannot advance the new one. status follows the engine's start, while state follows the
 * current reading.
 */
#include "Speaker.h"

#include "EngineHost.h"

#include <QTextToSpeech>
#include <QThread>

#include <algorithm>
#include <QTimer>

namespace Speech {

Speaker::Speaker(Options options, QObject* parent) : QObject(parent), options_(std::move(options)) {}

Speaker::~Speaker() {
    if (!thread_)
        return;
    if (host_)
        QMetaObject::invokeMethod(host_, &EngineHost::stop, Qt::QueuedConnection);
    thread_->quit();
    // An engine stuck in its start keeps its thread; leaving it is better than hanging on exit.
    if (!thread_->wait(2000))
        thread_->setParent(nullptr);
}

void Speaker::setRate(double rate) {
    rate = std::clamp(rate, -1.0, 1.0);
    // Both values are shifted by 2 because qFuzzyCompare does not work when either value is 0; the
    // shifted values lie in 1..3.
    if (qFuzzyCompare(rate + 2, rate_ + 2))
        return;
    rate_ = rate;
    emit rateChanged();
}

void Speaker::prepare() {
    // Once a thread exists, or after a failure, nothing is started again: an unavailable engine
    // stays unavailable for this Speaker's lifetime.
    if (thread_ || status_ == Status::unavailable)
        return;
    setStatus(Status::starting);
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("speech"));
    auto* host = new EngineHost(options_.engine, options_.parameters, options_.locale);
    host->moveToThread(thread_);
    host_ = host;
    // The host is deleted on its own thread when that thread's event loop ends.
    connect(thread_, &QThread::finished, host, &QObject::deleteLater);
    connect(host, &EngineHost::started, this, &Speaker::engineStarted);
    connect(host, &EngineHost::stateChanged, this, &Speaker::engineStateChanged);
    thread_->start();
    QMetaObject::invokeMethod(host, &EngineHost::start, Qt::QueuedConnection);
    // If neither success nor failure arrives within startTimeoutMs (8000 by default), the engine
    // counts as unavailable; a later started report is then dropped by the status check in
    // engineStarted.
    QTimer::singleShot(options_.startTimeoutMs, this, [this] {
        if (status_ == Status::starting) {
            setStatus(Status::unavailable, tr("The speech engine did not answer."));
            finish();
        }
    });
}

void Speaker::engineStarted(const QString& failure, const QString& voice, qint64 milliseconds) {
    if (status_ != Status::starting)
        return;
    startMilliseconds_ = milliseconds;
    if (!failure.isEmpty()) {
        setStatus(Status::unavailable, failure);
        finish();
        return;
    }
    voice_ = voice;
    setStatus(Status::ready);
    // A read that arrived during start-up left the state at waiting; its first part is said now.
    if (state_ == State::waiting)
        sayCurrentPart();
}

void Speaker::read(const QStringList& parts, const QString& source) {
    QStringList said;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            said.append(part);
    // Example: the parts {" ", "Two"} read only "Two". All-blank parts, or an engine known not to
    // work, just stop the current reading.
    if (said.isEmpty() || status_ == Status::unavailable) {
        stop();
        return;
    }
    // Raised before anything is sent, so reports still arriving for the previous text no longer
    // match.
    ++serial_;
    parts_ = said;
    source_ = source;
    setState(State::waiting);
    emit stateChanged(); // the source and part count changed even when the state did not
    setPart(0);
    if (status_ == Status::ready)
        sayCurrentPart();
    else
        prepare();
}

void Speaker::toggle(const QStringList& parts, const QString& source) {
    if (state_ != State::idle && source_ == source)
        stop();
    else
        read(parts, source);
}

void Speaker::stop() {
    ++serial_;
    if (host_ && state_ != State::idle)
        QMetaObject::invokeMethod(host_, &EngineHost::stop, Qt::QueuedConnection);
    finish();
}

void Speaker::sayCurrentPart() {
    partStarted_ = false;
    if (!host_)
        return;
    EngineHost* host = host_;
    QMetaObject::invokeMethod(
        host, [host, text = parts_.at(part_), serial = serial_,
               rate = rate_] { host->say(text, serial, rate); },
        Qt::QueuedConnection);
}

void Speaker::engineStateChanged(int state, quint64 serial) {
    if (serial != serial_ || state_ == State::idle)
        return;
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        partStarted_ = true;
        setState(State::speaking);
        return;
    case QTextToSpeech::Ready:
        // A Ready before this part was reported speaking comes from stopping the previous text,
        // not from the end of this part.
        if (!partStarted_)
            return;
        // Example: with 3 parts, Ready after part 1 moves on to part 2, and Ready after part 2
        // finishes the reading.
        if (part_ + 1 < parts_.size()) {
            setPart(part_ + 1);
            sayCurrentPart();
        } else {
            finish();
        }
        return;
    case QTextToSpeech::Error:
        finish();
        return;
    case QTextToSpeech::Paused:
        return;
    }
}

void Speaker::finish() {
    const bool changed = state_ != State::idle || !source_.isEmpty();
    parts_.clear();
    source_.clear();
    partStarted_ = false;
    setPart(-1);
    // Set directly rather than through setState, so a single stateChanged covers both the cleared
    // source and the idle state.
    state_ = State::idle;
    if (changed)
        emit stateChanged();
}

void Speaker::setStatus(Status status, const QString& reason) {
    if (status_ == status && reason_ == reason)
        return;
    status_ = status;
    reason_ = reason;
    emit statusChanged();
}

void Speaker::setState(State state) {
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}

void Speaker::setPart(int part) {
    if (part_ == part)
        return;
    part_ = part;
    emit partChanged();
}

} // namespace Speech

/*
 * A fake Qt text-to-speech engine, its plugin, and one process-wide log of what the engine is
 * asked. The plugin builds a RecordingEngine for each request. The engine reads its behaviour from
 * the parameter map once, in its constructor, and counts itself in the shared Recording. It then
 * logs each say, stop, locale call and changed rate, and reports Ready and Speaking through
 * stateChanged. Recording guards its list and counter with one mutex, so the engine's thread and
 * the test can both use it; tests clear it between cases.
 */
#include "RecordingEngine.h"

#include <QThread>
#include <QTimer>

namespace SpeechTesting {

// A function-local static is built on the first call and shared by the whole process; C++ makes
// that first construction thread-safe.
Recording& Recording::shared() {
    static Recording recording;
    return recording;
}

void Recording::add(const QString& event) {
    QMutexLocker lock(&mutex_);
    events_.append(event);
}

// Returns a copy made under the lock, so callers read it without holding the mutex.
QStringList Recording::events() const {
    QMutexLocker lock(&mutex_);
    return events_;
}

// Takes the lock only through events(), not around its own loop, so the non-recursive mutex is
// never locked twice. Strips the four-character prefix, e.g. "say:Hello." gives "Hello.".
QStringList Recording::said() const {
    QStringList texts;
    for (const QString& event : events())
        if (event.startsWith(QStringLiteral("say:")))
            texts.append(event.mid(4));
    return texts;
}

int Recording::engines() const {
    QMutexLocker lock(&mutex_);
    return engines_;
}

void Recording::engineMade() {
    QMutexLocker lock(&mutex_);
    ++engines_;
}

// Resets the engine count too, so each test counts only the engines it caused.
void Recording::clear() {
    QMutexLocker lock(&mutex_);
    events_.clear();
    engines_ = 0;
}

RecordingEngine::RecordingEngine(const QVariantMap& parameters, QObject* parent)
    : QTextToSpeechEngine(parent), parameters_(parameters) {
    // A positive startDelayMs blocks whichever thread constructs the engine, to imitate a slow
    // start; absent or zero costs nothing.
    if (const int delay = parameters_.value(QStringLiteral("startDelayMs")).toInt(); delay > 0)
        QThread::msleep(static_cast<unsigned long>(delay));
    // With "fail" the engine starts in Error with an Initialization reason, and its message is the
    // one the speaker tests expect in their reason text.
    if (parameters_.value(QStringLiteral("fail")).toBool()) {
        state_ = QTextToSpeech::Error;
        reason_ = QTextToSpeech::ErrorReason::Initialization;
        error_ = QStringLiteral("no audio device");
    }
    // Counted even when the engine fails to start.
    Recording::shared().engineMade();
}

QList<QLocale> RecordingEngine::availableLocales() const {
    return {locale_};
}

// With "noVoices" the list is empty, which the speaker tests expect to turn into "No voice speaks
// English.".
QList<QVoice> RecordingEngine::availableVoices() const {
    if (parameters_.value(QStringLiteral("noVoices")).toBool())
        return {};
    return {voice()};
}

QVoice RecordingEngine::voice() const {
    // The name "Recorder" is what the tests expect speaker.voice() to report.
    return createVoice(QStringLiteral("Recorder"), locale_, QVoice::Female, QVoice::Adult, {});
}

void RecordingEngine::say(const QString& text) {
    Recording::shared().add(QStringLiteral("say:") + text);
    // Each say and each stop bumps the counter, so a finish timer from an earlier text finds a
    // newer number and does nothing: say (1), stop (2), timer for 1 fires and is ignored.
    const quint64 utterance = ++utterance_;
    setState(QTextToSpeech::Speaking);
    bool ok = false;
    // toInt reports failure for an absent key, so without finishAfterMs, as with a negative value,
    // the text lasts until stop.
    const int finishAfter = parameters_.value(QStringLiteral("finishAfterMs")).toInt(&ok);
    if (ok && finishAfter >= 0)
        QTimer::singleShot(finishAfter, this, [this, utterance] {
            if (utterance == utterance_ && state_ == QTextToSpeech::Speaking)
                setState(QTextToSpeech::Ready);
        });
}

void RecordingEngine::stop(QTextToSpeech::BoundaryHint) {
    Recording::shared().add(QStringLiteral("stop"));
    // Bumping here cancels any finish timer still pending for the text being stopped.
    ++utterance_;
    // From Ready or Error the state stays as it is, though the stop is still logged.
    if (state_ == QTextToSpeech::Speaking || state_ == QTextToSpeech::Paused)
        setState(QTextToSpeech::Ready);
}

bool RecordingEngine::setRate(double rate) {
    // Only a changed rate is logged. rate_ starts at 0, so setting 0 first logs nothing, and -0.4
    // set twice logs once.
    if (rate != rate_)
        Recording::shared().add(QStringLiteral("rate:") + QString::number(rate));
    rate_ = rate;
    return true;
}

bool RecordingEngine::setLocale(const QLocale& locale) {
    // Unlike the rate, every locale call is logged, even for the locale already in use.
    Recording::shared().add(QStringLiteral("locale:") + locale.name());
    locale_ = locale;
    return true;
}

void RecordingEngine::setState(QTextToSpeech::State state) {
    // stateChanged fires only on a real change, so repeated Ready or Speaking states emit once.
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged(state);
}

QTextToSpeechEngine* RecordingPlugin::createTextToSpeechEngine(const QVariantMap& parameters,
                                                               QObject* parent,
                                                               QString*) const {
    // Always returns an engine and leaves the error string unset; a failed start shows through the
    // engine's Error state instead.
    return new RecordingEngine(parameters, parent);
}

} // namespace SpeechTesting

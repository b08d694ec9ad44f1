/*
 * Runs one QTextToSpeech engine for a Speaker, on whatever thread the host has been moved to.
 * start checks that the engine exists, builds it, applies the locale and checks for a voice, then
 * reports once through started; an empty failure means success. say and stop act on that engine
 * only after a successful start; until then they return at once. Each engine state change is
 * forwarded with serial_, the serial of the last text given to say, so the receiver can drop
 * reports about older texts.
 */
#include "EngineHost.h"

#include <QElapsedTimer>
#include <QTextToSpeech>

namespace Speech {

EngineHost::EngineHost(QString engine, QVariantMap parameters, QLocale locale)
    : engine_(std::move(engine)), parameters_(std::move(parameters)), locale_(std::move(locale)) {}

EngineHost::~EngineHost() = default;

void EngineHost::start() {
    // The time sent with started covers the whole attempt, failed checks included, so a failed
    // start is timed too.
    QElapsedTimer clock;
    clock.start();
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) {
        emit started(tr("No speech engine is installed."), {}, clock.elapsed());
        return;
    }
    if (!engine_.isEmpty() && !engines.contains(engine_)) {
        emit started(tr("The speech engine \"%1\" is not installed.").arg(engine_), {},
                     clock.elapsed());
        return;
    }
    // Parented to the host, so it is deleted with the host.
    speech_ = new QTextToSpeech(engine_, parameters_, this);
    // Either sign counts as a failed start; the engine is then deleted and speech_ reset to null,
    // so later say and stop calls do nothing.
    if (speech_->state() == QTextToSpeech::Error || speech_->engine().isEmpty()) {
        const QString why = speech_->errorString();
        emit started(why.isEmpty() ? tr("The speech engine did not start.")
                                   : tr("The speech engine did not start: %1").arg(why),
                     {}, clock.elapsed());
        delete speech_;
        speech_ = nullptr;
        return;
    }
    // The locale is set first because availableVoices lists only the voices for the current
    // locale, so an empty list means no voice speaks this language.
    speech_->setLocale(locale_);
    if (speech_->availableVoices().isEmpty()) {
        emit started(tr("No voice speaks %1.").arg(QLocale::languageToString(locale_.language())),
                     {}, clock.elapsed());
        delete speech_;
        speech_ = nullptr;
        return;
    }
    connect(speech_, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { emit stateChanged(int(state), serial_); });
    emit started({}, speech_->voice().name(), clock.elapsed());
}

void EngineHost::say(const QString& text, quint64 serial, double rate) {
    if (!speech_)
        return;
    // The end of the interrupted text is reported under its own serial, not the new one.
    if (speech_->state() == QTextToSpeech::Speaking || speech_->state() == QTextToSpeech::Paused)
        speech_->stop(QTextToSpeech::BoundaryHint::Immediate);
    serial_ = serial;
    speech_->setRate(rate);
    speech_->say(text);
}

void EngineHost::stop() {
    if (speech_ && speech_->state() != QTextToSpeech::Ready)
        speech_->stop(QTextToSpeech::BoundaryHint::Immediate);
}

} // namespace Speech

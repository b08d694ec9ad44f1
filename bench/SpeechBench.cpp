// Tap to speaking: the time from Speaker::read to the engine's report that it speaks, once the
// engine is up (goal: 200 ms at most). First start: a new speaker's engine from nothing to ready
// (the first one of the process also loads the engine plugin; the desktop's may start its speech
// service). The desktop's engine runs only where it can speak; elsewhere its runs say why.
#include "RecordingEngine.h"
#include "Speech/Speaker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextToSpeech>
#include <QtPlugin>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

Q_IMPORT_PLUGIN(RecordingPlugin)

namespace {

using Speech::Speaker;

Speaker::Options optionsFor(const char* engine) {
    Speaker::Options options;
    options.engine = QString::fromLatin1(engine);
    options.locale = QLocale(QLocale::English);
    options.startTimeoutMs = 15000;
    return options;
}

// Runs the event loop until the condition holds or the time is up; true when it held.
template <class Condition> bool waitFor(Condition condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A speaker whose engine is up, or null with the reason given to the run.
std::unique_ptr<Speaker> readySpeaker(benchmark::State& state, const char* engine) {
    auto speaker = std::make_unique<Speaker>(optionsFor(engine));
    speaker->prepare();
    waitFor([&] { return speaker->status() != Speaker::Status::starting; }, 20000);
    if (!speaker->available()) {
        state.SkipWithError(qPrintable(QStringLiteral("no engine: ") + speaker->reason()));
        return nullptr;
    }
    return speaker;
}

void BM_FirstStart(benchmark::State& state, const char* engine) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Speaker speaker(optionsFor(engine));
        speaker.prepare();
        waitFor([&] { return speaker.status() != Speaker::Status::starting; }, 20000);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!speaker.available()) {
            state.SkipWithError(qPrintable(QStringLiteral("no engine: ") + speaker.reason()));
            return;
        }
        state.counters["engineMs"] = double(speaker.startMilliseconds());
    }
}
BENCHMARK_CAPTURE(BM_FirstStart, recording, "recording")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FirstStart, speechd, "speechd")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_TapToSpeaking(benchmark::State& state, const char* engine) {
    auto speaker = readySpeaker(state, engine);
    if (!speaker)
        return;
    const QStringList parts{QStringLiteral("Count circles."), QStringLiteral("A five frame."),
                            QStringLiteral("Is it 3, 5 or 1?")};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        speaker->read(parts, QStringLiteral("statement"));
        if (!waitFor([&] { return speaker->state() == Speaker::State::speaking; }, 5000)) {
            state.SkipWithError("the engine never reported speaking");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        speaker->stop();
        // Let the engine take the stop before the next tap.
        waitFor([] { return false; }, 20);
    }
}
BENCHMARK_CAPTURE(BM_TapToSpeaking, recording, "recording")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK_CAPTURE(BM_TapToSpeaking, speechd, "speechd")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

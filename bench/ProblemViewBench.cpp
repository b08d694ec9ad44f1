// "Next problem": the practice card's interaction component throws the shown card away,
// generates the next problem of the variation, builds its card and statement with their widgets,
// and the window's render loop paints the frame offscreen. The summary gives the median and the
// slowest variation.
// The fraction pictures get a summary of their own, and each is then left on screen: a still
// picture must cost no frames once its scene has rested.
// Then the resident memory after 500 problems of one run against after 50: a card that leaked
// per problem would show here.
#include "AnimView/AnimViewItem.h"
#include "AnimView/EngineBackends.h"
#include "ProblemView/InteractionComponent.h"
#include "bench/BenchSupport.h"
#include "Velquor/catalog/Catalog.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

namespace {

// A practice-screen-sized window with the card area, kept for the whole process as the app keeps
// its screen. One practice screen at a time, with its own component: moving to another variation
// ends the last one's, which takes its card away.
struct Stage {
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* cardArea;
    using Component = ProblemView::ZudoVireInteractionComponent;
    const Common::ProblemVariation* shown = nullptr;
    std::unique_ptr<Component> current;

    Stage() {
        engine.addImportPath(QStringLiteral("qrc:/"));
        cardArea = new QQuickItem(window.contentItem());
        QQmlEngine::setContextForObject(cardArea, engine.rootContext());
        cardArea->setPosition({16, 88});
        cardArea->setSize({358, 740});
        window.resize(390, 844);
        window.show();
        while (!window.isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++frames; });
    }

    int frames = 0;

    ProblemView::ZudoVireInteractionComponent& component(const Common::ProblemVariation& v) {
        if (shown != &v || !current) {
            current.reset();
            current = std::make_unique<Component>(v.generator());
            current->setView(cardArea);
            shown = &v;
        }
        return *current;
    }

    // The new card is painted as the app paints it: the window's render loop draws the frame
    // the card asked for into the window's backing store (what an update request would run
    // once the platform's frame timer fired).
    bool showNext(const Common::ProblemVariation& variation) {
        component(variation).generate();
        const int before = frames;
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &update);
        // The old card goes when the event loop is back, as in the app.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frames > before;
    }
};

Stage& stage() {
    static Stage* shared = new Stage; // lives to the end of the process, with the application
    return *shared;
}

std::vector<const Common::ProblemVariation*> problemVariations() {
    std::vector<const Common::ProblemVariation*> out;
    for (const auto& subject : Velquor::sharedCatalog()->subjects())
        for (const auto& any : subject->variations())
            if (const auto* problem = std::get_if<Common::ProblemVariation>(&any))
                out.push_back(problem);
    return out;
}

void nextProblem(benchmark::State& state, const Common::ProblemVariation* variation) {
    Stage& s = stage();
    for (auto _ : state) {
        if (!s.showNext(*variation)) {
            state.SkipWithError("no frame was painted");
            break;
        }
    }
}

// Runs the event loop as the app's would for `ms` milliseconds: timers, frame clocks and the
// window's update requests all fire.
void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A picture left on screen: after its scene has rested (a hint flash or the card's first frames
// may move it at first), the frames the window paints in the next second, and the scenes whose
// frame clock still runs. Goal: none of either. A math field's blinking caret paints frames of
// its own, without any scene.
void stillPicture(benchmark::State& state, const Common::ProblemVariation* variation) {
    Stage& s = stage();
    for (auto _ : state) {
        s.showNext(*variation);
        runEventLoop(1500);
        const int before = s.frames;
        runEventLoop(1000);
        const int painted = s.frames - before;
        const auto scenes = s.cardArea->findChildren<AnimView::AnimViewItem*>();
        const auto running = std::count_if(scenes.begin(), scenes.end(),
                                           [](const auto* scene) { return scene->isRunning(); });
        state.counters["framesPerSecond"] = double(painted);
        state.counters["scenesRunning"] = double(running);
        std::printf("still picture %s: %d frames in 1 s, %lld of %lld scenes running (goal 0)\n",
                    variation->key().c_str(), painted, static_cast<long long>(running),
                    static_cast<long long>(scenes.size()));
    }
}

constexpr const char* picturesPrefix = "NextProblem/Fraction.Pictures.";

// One long run of a variation: the memory after 500 problems against after 50.
void longRun(benchmark::State& state, const Common::ProblemVariation* variation) {
    for (auto _ : state) {
        Stage& s = stage();
        for (int i = 0; i < 50; ++i)
            s.showNext(*variation);
        const long after50 = BenchSupport::residentKiB();
        for (int i = 50; i < 500; ++i)
            s.showNext(*variation);
        state.counters["rssGrowthKiB"] = double(BenchSupport::residentKiB() - after50);
        std::printf("long run %s: %+ld KiB from 50 to 500 problems (goal within 8192)\n",
                    variation->key().c_str(), BenchSupport::residentKiB() - after50);
    }
}


} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Scene text (number-line labels) laid out by Qt, as in the app.
    AnimView::installEngineBackends();
    const auto variations = problemVariations();
    for (const auto* variation : variations)
        benchmark::RegisterBenchmark(("NextProblem/" + variation->key()).c_str(), nextProblem,
                                     variation)
            ->Unit(benchmark::kMillisecond);
    for (const auto* variation : variations)
        if (("NextProblem/" + variation->key()).rfind(picturesPrefix, 0) == 0)
            benchmark::RegisterBenchmark(("StillPicture/" + variation->key()).c_str(),
                                         stillPicture, variation)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    // Two long runs: the catalog's first variation and one from its middle.
    for (const auto* variation : {variations.front(), variations[variations.size() / 2]})
        benchmark::RegisterBenchmark(("LongRun/" + variation->key()).c_str(), longRun, variation)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // Compiling the card's and widgets' QML and loading fonts happen once, when the app starts.
    for (const auto* variation : variations)
        stage().showNext(*variation);
    BenchSupport::SummaryReporter reporter("NextProblem/");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto times = reporter.sortedTimes(); !times.empty()) {
        std::printf("next problem painted over %zu variations: median %.2f ms (goal 8), slowest "
                    "%.2f ms %s\n",
                    times.size(), times[times.size() / 2].first, times.back().first,
                    times.back().second.c_str());
        std::vector<std::pair<double, std::string>> pictures;
        std::copy_if(times.begin(), times.end(), std::back_inserter(pictures),
                     [](const auto& t) { return t.second.rfind(picturesPrefix, 0) == 0; });
        if (!pictures.empty())
            std::printf("next problem painted over %zu fraction pictures: median %.2f ms (goal "
                        "8), slowest %.2f ms %s\n",
                        pictures.size(), pictures[pictures.size() / 2].first,
                        pictures.back().first, pictures.back().second.c_str());
    }
    benchmark::Shutdown();
    return 0;
}

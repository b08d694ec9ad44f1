// "Next problem": the practice card's interaction component throws the shown card away,
// generates the next problem of the variation, builds its card and statement with their widgets,
// and the window's render loop paints the frame offscreen. The summary gives the median and the
// slowest variation.
// Then the resident memory after 500 problems of one run against after 50: a card that leaked
// per problem would show here.
#include "ProblemView/InteractionComponent.h"
#include "bench/BenchSupport.h"
#include "Velquor/catalog/Catalog.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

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
    const auto variations = problemVariations();
    for (const auto* variation : variations)
        benchmark::RegisterBenchmark(("NextProblem/" + variation->key()).c_str(), nextProblem,
                                     variation)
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
    }
    benchmark::Shutdown();
    return 0;
}

// "Statement ready": a problem of each variation generated (which parses its statement), laid
// out in a statement view with its widgets and painted once offscreen, as the practice screen
// shows the next problem. The summary gives the median and the slowest variation. Then the
// resident memory that 1,000 statements built and discarded leave behind.
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "bench/BenchSupport.h"
#include "Velquor/catalog/Catalog.h"
#include "ZudoVireView/StatementView.h"
#include "ui-kit/Theme.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(ZudoVireViewPlugin)

namespace {

// One practice-screen-sized window and view shared by every run, as the app keeps its screen.
struct Stage {
    QQmlEngine engine;
    QQuickWindow window;
    ZudoVireView::StatementView* view;

    Stage() {
        engine.addImportPath(QStringLiteral("qrc:/"));
        view = new ZudoVireView::StatementView(window.contentItem());
        view->setEngine(&engine);
        view->setPosition({16, 16});
        view->setWidth(358);
        window.resize(390, 844);
        window.show();
    }

    // Generate, build, lay out, paint.
    void showNext(const Common::ProblemVariation& variation) {
        const auto problem = variation.generator()->generate();
        view->setFontSize(problem->fontSize());
        view->setDocument(ZudoVireView::StatementDocument(problem->statement()));
        view->layoutNow();
        QImage image = window.grabWindow();
        benchmark::DoNotOptimize(image.constBits());
    }
};

Stage& stage() {
    static Stage* shared = new Stage; // lives to the end of the process, with the application
    return *shared;
}

void statementReady(benchmark::State& state, const Common::ProblemVariation* variation) {
    Stage& s = stage();
    for (auto _ : state)
        s.showNext(*variation);
}


void statementsBuiltAndDiscarded(benchmark::State& state) {
    std::vector<const Common::ProblemVariation*> variations;
    for (const auto& subject : Velquor::sharedCatalog()->subjects())
        for (const auto& any : subject->variations())
            if (const auto* problem = std::get_if<Common::ProblemVariation>(&any))
                variations.push_back(problem);
    for (auto _ : state) {
        // Warm caches (typesetters, fonts, QML types) first, so only what is kept counts.
        auto round = [&](int count) {
            for (int i = 0; i < count; ++i) {
                auto view = std::make_unique<ZudoVireView::StatementView>(
                    stage().window.contentItem());
                view->setEngine(&stage().engine);
                view->setWidth(358);
                const auto problem =
                    variations[std::size_t(i) % variations.size()]->generator()->generate();
                view->setDocument(ZudoVireView::StatementDocument(problem->statement()));
                view->layoutNow();
                view.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        round(int(variations.size()));
        const long before = BenchSupport::residentKiB();
        round(1000);
        state.counters["rssGrowthKiB"] = double(BenchSupport::residentKiB() - before);
    }
}


} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    for (const auto& subject : Velquor::sharedCatalog()->subjects())
        for (const auto& any : subject->variations())
            if (const auto* problem = std::get_if<Common::ProblemVariation>(&any))
                benchmark::RegisterBenchmark(("StatementReady/" + problem->key()).c_str(),
                                             statementReady, problem)
                    ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatementsBuiltAndDiscarded", statementsBuiltAndDiscarded)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // One problem of each variation first: compiling the widgets' QML and loading the fonts
    // happen once per process, when the app starts, not when the next problem appears.
    for (const auto& subject : Velquor::sharedCatalog()->subjects())
        for (const auto& any : subject->variations())
            if (const auto* problem = std::get_if<Common::ProblemVariation>(&any))
                stage().showNext(*problem);
    BenchSupport::SummaryReporter reporter("StatementReady/");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto times = reporter.sortedTimes(); !times.empty()) {
        const double median = times[times.size() / 2].first;
        std::printf("statement ready over %zu variations: median %.2f ms (goal 4), slowest %.2f ms "
                    "(goal 16) %s\n",
                    times.size(), median, times.back().first, times.back().second.c_str());
    }
    benchmark::Shutdown();
    return 0;
}

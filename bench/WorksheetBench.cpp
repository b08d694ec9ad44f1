// A worksheet as a teacher prints it: 100 problems from a mix of variations with number frames,
// fractions, column work and long divisions, its answer key and every worked explanation,
// generated, laid out and written as a PDF. "bytes" is the file's size.
#include "AnimView/EngineBackends.h"
#include "Velquor/catalog/Catalog.h"
#include "Worksheet/WorksheetPdf.h"

#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

Worksheet::WorksheetSpec hundredProblems() {
    Worksheet::WorksheetSpec spec;
    spec.keys = {"Arithmetic.Addition.positive numbers", "Arithmetic.Division.two digit numbers",
                 "Fraction.Addition.up to 10",
                 "Early math.Counting.ten frame, up to 10",
                 "Number theory.Prime Factorization.up to 100"};
    spec.count = 100;
    spec.columns = 2;
    spec.seed = 2024;
    spec.answerKey = true;
    spec.explanations = true;
    return spec;
}

void BM_WorksheetHundredProblemsWithKeyAndExplanations(benchmark::State& state) {
    const auto& catalog = *Velquor::sharedCatalog();
    Worksheet::WorksheetSpec spec = hundredProblems();
    // Keys the catalog does not have would measure an error.
    std::erase_if(spec.keys, [&](const std::string& key) { return !catalog.variation(key); });
    if (spec.keys.empty()) {
        state.SkipWithError("none of the benchmark's variations is in the catalog");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto problems = Worksheet::generateProblems(spec, catalog);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto result = Worksheet::writeWorksheetPdf(
            spec, problems, Worksheet::sheetTitle(spec, catalog), buffer);
        if (!result.error.isEmpty() || !result.issues.isEmpty()) {
            state.SkipWithError("the worksheet was not written cleanly");
            return;
        }
        bytes = buffer.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
    state.counters["variations"] = double(spec.keys.size());
}
BENCHMARK(BM_WorksheetHundredProblemsWithKeyAndExplanations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AnimView::installEngineBackends();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

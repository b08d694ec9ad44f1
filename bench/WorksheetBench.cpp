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

Worksheet::SheetRequest hundredProblems() {
    Worksheet::SheetRequest request;
    request.keys = {"Arithmetic.Addition.positive numbers", "Arithmetic.Division.two digit numbers",
                 "Fraction.Addition.up to 10",
                 "Early math.Counting.ten frame, up to 10",
                 "Number theory.Prime Factorization.up to 100"};
    request.count = 100;
    request.columns = 2;
    request.seed = 2024;
    request.answerKey = true;
    request.explanations = true;
    return request;
}

void BM_WorksheetHundredProblemsWithKeyAndExplanations(benchmark::State& state) {
    const auto& catalog = *Velquor::sharedCatalog();
    Worksheet::SheetRequest request = hundredProblems();
    // Keys the catalog does not have would measure an error.
    std::erase_if(request.keys, [&](const std::string& key) { return !catalog.variation(key); });
    if (request.keys.empty()) {
        state.SkipWithError("none of the benchmark's variations is in the catalog");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto problems = Worksheet::generateProblems(request, catalog);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto result = Worksheet::writeWorksheetPdf(
            request, problems, Worksheet::sheetTitle(request, catalog), buffer);
        if (!result.error.isEmpty() || !result.issues.isEmpty()) {
            state.SkipWithError("the worksheet was not written cleanly");
            return;
        }
        bytes = buffer.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
    state.counters["variations"] = double(request.keys.size());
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

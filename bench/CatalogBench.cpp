// Building the curriculum happens once, at start-up, before the first screen shows.
#include "Velquor/catalog/Catalog.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildCatalog(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Velquor::makeCatalog());
}
BENCHMARK(BM_BuildCatalog);

// A content check generates problems of every variation in turn.
void BM_OneProblemOfEveryVariation(benchmark::State& state) {
    const auto catalog = Velquor::makeCatalog();
    for (auto _ : state) {
        for (const auto& subject : catalog->subjects()) {
            for (const auto& variation : subject->variations()) {
                if (const auto* problem = std::get_if<Common::ProblemVariation>(&variation))
                    benchmark::DoNotOptimize(problem->generator()->generate());
            }
        }
    }
}
BENCHMARK(BM_OneProblemOfEveryVariation);

} // namespace

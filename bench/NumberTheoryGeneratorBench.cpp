// Cost of one generate() per number-theory generator: the draws, the lead-sentence and label
// lookups and parsing the statement and its choices. The explanations are built only when read,
// so one benchmark reads each kind once as well. Run with repetitions; the median is the figure
// to watch (goal: below 20 µs per problem).
#include "MathGenerator/DivisibilityGenerator.h"
#include "MathGenerator/EvenOddGenerator.h"
#include "MathGenerator/GCDGenerator.h"
#include "MathGenerator/LCMGenerator.h"
#include "MathGenerator/PrimalityGenerator.h"
#include "MathGenerator/PrimeFactorizationGenerator.h"
#include "MathGenerator/RelativePrimeGenerator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace MathGenerator;

void run(benchmark::State& state, const ProblemGenerator& generator) {
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.generate());
}

void BM_DivisibilityGenerator(benchmark::State& state) {
    run(state, DivisibilityGenerator([](auto& c) {
            c.dividendRange = {0, 10000}, c.divisorRange = {1, 11};
        }));
}
void BM_DivisibilityGeneratorBy10(benchmark::State& state) {
    run(state, DivisibilityGenerator([](auto& c) {
            c.dividendRange = {-100000000, 100000000}, c.divisorRange = {10, 10};
        }));
}
void BM_EvenOddGenerator(benchmark::State& state) {
    run(state, EvenOddGenerator([](auto& c) { c.range = {-9999, 9999}; }));
}
void BM_PrimalityGenerator(benchmark::State& state) {
    run(state, PrimalityGenerator([](auto& c) { c.range = {1, 1000}; }));
}
void BM_GCDGenerator(benchmark::State& state) {
    run(state, GCDGenerator([](auto& c) { c.range = {1, 200}, c.commonRange = {1, 30}; }));
}
void BM_LCMGenerator(benchmark::State& state) {
    run(state, LCMGenerator([](auto& c) { c.range = {1, 200}, c.commonRange = {1, 30}; }));
}
void BM_RelativePrimeGenerator(benchmark::State& state) {
    run(state, RelativePrimeGenerator([](auto& c) {
            c.range = {1, 200}, c.commonRange = {1, 30};
        }));
}
void BM_PrimeFactorizationGenerator(benchmark::State& state) {
    run(state, PrimeFactorizationGenerator([](auto& c) { c.range = {2, 1000}; }));
}

// generate() and then one read of the explanation, as the explanation screen does.
void BM_DivisibilityWithExplanation(benchmark::State& state) {
    DivisibilityGenerator generator([](auto& c) {
        c.dividendRange = {0, 10000}, c.divisorRange = {2, 11};
    });
    for (auto _ : state) {
        auto problem = generator.generate();
        benchmark::DoNotOptimize(problem->explanation());
    }
}
void BM_GCDWithExplanation(benchmark::State& state) {
    GCDGenerator generator([](auto& c) { c.range = {1, 30}, c.commonRange = {1, 7}; });
    for (auto _ : state) {
        auto problem = generator.generate();
        benchmark::DoNotOptimize(problem->explanation());
    }
}

#define GENERATOR_BENCHMARK(name)                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

GENERATOR_BENCHMARK(BM_DivisibilityGenerator);
GENERATOR_BENCHMARK(BM_DivisibilityGeneratorBy10);
GENERATOR_BENCHMARK(BM_EvenOddGenerator);
GENERATOR_BENCHMARK(BM_PrimalityGenerator);
GENERATOR_BENCHMARK(BM_GCDGenerator);
GENERATOR_BENCHMARK(BM_LCMGenerator);
GENERATOR_BENCHMARK(BM_RelativePrimeGenerator);
GENERATOR_BENCHMARK(BM_PrimeFactorizationGenerator);
GENERATOR_BENCHMARK(BM_DivisibilityWithExplanation);
GENERATOR_BENCHMARK(BM_GCDWithExplanation);

} // namespace

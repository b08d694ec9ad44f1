// Cost of one generate() per decimal generator, statement parsing included. Run with
// repetitions; the median is the figure to watch (goal: below 20 µs per problem).
#include "MathGenerator/DecimalAddGenerator.h"
#include "MathGenerator/DecimalCompareGenerator.h"
#include "MathGenerator/DecimalFromFractionGenerator.h"
#include "MathGenerator/DecimalRoundingGenerator.h"
#include "MathGenerator/DecimalSubtractGenerator.h"
#include "MathGenerator/DecimalToFractionGenerator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace MathGenerator;

// Takes the generator through the ProblemGenerator base. Each benchmark builds its generator once
// before the loop, so only the generate() calls are timed.
void run(benchmark::State& state, const ProblemGenerator& generator) {
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.generate());
}

void BM_DecimalAddGenerator(benchmark::State& state) {
    // Each benchmark here uses a default-constructed generator.
    run(state, DecimalAddGenerator());
}
void BM_DecimalSubtractGenerator(benchmark::State& state) {
    run(state, DecimalSubtractGenerator());
}
void BM_DecimalCompareGenerator(benchmark::State& state) {
    run(state, DecimalCompareGenerator());
}
void BM_DecimalRoundingGenerator(benchmark::State& state) {
    run(state, DecimalRoundingGenerator());
}
void BM_DecimalFromFractionGenerator(benchmark::State& state) {
    run(state, DecimalFromFractionGenerator());
}
void BM_DecimalToFractionGenerator(benchmark::State& state) {
    run(state, DecimalToFractionGenerator());
}

// Five repetitions with only their aggregates reported (mean, median and standard deviation), so
// each generator prints its median rather than every run.
#define GENERATOR_BENCHMARK(name)                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

// One registration per generator, so each gets its own median.
GENERATOR_BENCHMARK(BM_DecimalAddGenerator);
GENERATOR_BENCHMARK(BM_DecimalSubtractGenerator);
GENERATOR_BENCHMARK(BM_DecimalCompareGenerator);
GENERATOR_BENCHMARK(BM_DecimalRoundingGenerator);
GENERATOR_BENCHMARK(BM_DecimalFromFractionGenerator);
GENERATOR_BENCHMARK(BM_DecimalToFractionGenerator);

} // namespace

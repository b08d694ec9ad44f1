// Cost of one generate() per fraction generator, statement parsing and explanation included.
// Run with repetitions; the median is the figure to watch (goal: below 20 µs per problem).
#include "MathGenerator/FractionAddGenerator.h"
#include "MathGenerator/FractionCompareGenerator.h"
#include "MathGenerator/FractionDivideGenerator.h"
#include "MathGenerator/FractionMultiplyGenerator.h"
#include "MathGenerator/FractionPictureCompareGenerator.h"
#include "MathGenerator/FractionPictureNumberLineGenerator.h"
#include "MathGenerator/FractionPicturePizzaGenerator.h"
#include "MathGenerator/FractionPictureReadGenerator.h"
#include "MathGenerator/FractionPictureShadeGenerator.h"
#include "MathGenerator/FractionSimplifyGenerator.h"
#include "MathGenerator/FractionSubtractGenerator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace MathGenerator;

// Takes the generator through the ProblemGenerator base. Each benchmark builds its generator once
// before the loop, so only the generate() calls are timed.
void run(benchmark::State& state, const ProblemGenerator& generator) {
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.generate());
}

void BM_FractionAddGenerator(benchmark::State& state) {
    // Most generators here get range {1, 10}, so their times compare at the same number range.
    run(state, FractionAddGenerator([](auto& c) { c.range = {1, 10}; }));
}
void BM_FractionAddGeneratorCommon(benchmark::State& state) {
    // Same settings as the benchmark above plus commonDenominators, so the gap between the two
    // times isolates that option.
    run(state, FractionAddGenerator([](auto& c) {
            c.commonDenominators = true;
            c.range = {1, 10};
        }));
}
void BM_FractionSubtractGenerator(benchmark::State& state) {
    run(state, FractionSubtractGenerator([](auto& c) { c.range = {1, 10}; }));
}
void BM_FractionMultiplyGenerator(benchmark::State& state) {
    // Multiply and divide get the same range as add and subtract.
    run(state, FractionMultiplyGenerator([](auto& c) { c.range = {1, 10}; }));
}
void BM_FractionDivideGenerator(benchmark::State& state) {
    run(state, FractionDivideGenerator([](auto& c) { c.range = {1, 10}; }));
}
void BM_FractionSimplifyGenerator(benchmark::State& state) {
    // No configurator, so default settings. The picture generators below also use defaults, except
    // the number line.
    run(state, FractionSimplifyGenerator());
}
void BM_FractionCompareGenerator(benchmark::State& state) {
    run(state, FractionCompareGenerator([](auto& c) { c.range = {1, 10}; }));
}
void BM_FractionPictureShadeGenerator(benchmark::State& state) {
    run(state, FractionPictureShadeGenerator());
}
void BM_FractionPictureReadGenerator(benchmark::State& state) {
    run(state, FractionPictureReadGenerator());
}
void BM_FractionPicturePizzaGenerator(benchmark::State& state) {
    run(state, FractionPicturePizzaGenerator());
}
void BM_FractionPictureNumberLineGenerator(benchmark::State& state) {
    // rangeMax is the only setting changed for the number line.
    run(state, FractionPictureNumberLineGenerator([](auto& c) { c.rangeMax = 2; }));
}
void BM_FractionPictureCompareGenerator(benchmark::State& state) {
    run(state, FractionPictureCompareGenerator());
}

// Five repetitions with only their aggregates reported, so each generator prints its median rather
// than every run.
#define GENERATOR_BENCHMARK(name)                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

// One registration per benchmark function, each with five repetitions and a median.
GENERATOR_BENCHMARK(BM_FractionAddGenerator);
GENERATOR_BENCHMARK(BM_FractionAddGeneratorCommon);
GENERATOR_BENCHMARK(BM_FractionSubtractGenerator);
GENERATOR_BENCHMARK(BM_FractionMultiplyGenerator);
GENERATOR_BENCHMARK(BM_FractionDivideGenerator);
GENERATOR_BENCHMARK(BM_FractionSimplifyGenerator);
GENERATOR_BENCHMARK(BM_FractionCompareGenerator);
GENERATOR_BENCHMARK(BM_FractionPictureShadeGenerator);
GENERATOR_BENCHMARK(BM_FractionPictureReadGenerator);
GENERATOR_BENCHMARK(BM_FractionPicturePizzaGenerator);
GENERATOR_BENCHMARK(BM_FractionPictureNumberLineGenerator);
GENERATOR_BENCHMARK(BM_FractionPictureCompareGenerator);

} // namespace

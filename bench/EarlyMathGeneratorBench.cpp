// Cost of one generate() per early-math generator with the curriculum's settings: the draws,
// parsing the statement and every choice, item and explanation document, and building the
// counting explanations. Run with repetitions; the median is the figure to watch (goal: below
// 20 µs per problem).
#include "MathGenerator/AdditionNumFrameGenerator.h"
#include "MathGenerator/CountingChoiceGenerator.h"
#include "MathGenerator/CountingNumFrameGenerator.h"
#include "MathGenerator/EarlyAdditionGenerator.h"
#include "MathGenerator/EarlySubtractionGenerator.h"
#include "MathGenerator/MatchNumbersGenerator.h"
#include "MathGenerator/NewCountingGenerator.h"
#include "MathGenerator/OrderNumbersGenerator.h"
#include "MathGenerator/SubtractionNumFrameGenerator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace MathGenerator;

// Takes the generator through the ProblemGenerator base. Each benchmark builds its generator once
// before the loop, so only the generate() calls are timed.
void run(benchmark::State& state, const ProblemGenerator& generator) {
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.generate());
}

void BM_CountingChoiceGenerator(benchmark::State& state) {
    // Each configurator lambda receives the generator's settings object c and sets only the fields
    // it names. Every other field keeps the generator's default.
    run(state, CountingChoiceGenerator([](auto& c) {
            c.range = {0, 20};
            // Lists both object locations, choices and statement.
            c.objectLocations = {CountingChoiceProblem::ObjectLocation::choices,
                                 CountingChoiceProblem::ObjectLocation::statement};
        }));
}
void BM_CountingNumFrameGenerator(benchmark::State& state) {
    // No configurator, so this generator runs with its default settings.
    run(state, CountingNumFrameGenerator());
}
void BM_NewCountingGenerator(benchmark::State& state) {
    // The comma operator chains several assignments into one expression statement, here and in the
    // lambdas below.
    run(state, NewCountingGenerator([](auto& c) { c.min = 1, c.max = 5; }));
}
void BM_OrderNumbersGenerator(benchmark::State& state) {
    run(state, OrderNumbersGenerator([](auto& c) { c.range = {0, 20}, c.countRange = {2, 5}; }));
}
void BM_MatchNumbersGenerator(benchmark::State& state) {
    run(state, MatchNumbersGenerator([](auto& c) { c.range = {0, 10}, c.countRange = {3, 5}; }));
}
// Baseline for the two variants below, which change rhsRange, sumRange, unknowns and other
// settings.
void BM_EarlyAdditionGenerator(benchmark::State& state) {
    run(state, EarlyAdditionGenerator([](auto& c) {
            c.lhsRange = {0, 10}, c.rhsRange = {0, 10}, c.sumRange = {0, 20};
        }));
}
void BM_EarlyAdditionGeneratorTable(benchmark::State& state) {
    // Table variant: rhsRange has both ends at 7, isAdditionTable is set and addendSwapProbability
    // is 0.5.
    run(state, EarlyAdditionGenerator([](auto& c) {
            c.lhsRange = {0, 10}, c.rhsRange = {7, 7}, c.sumRange = {0, 20}, c.objects = "",
            c.isAdditionTable = true, c.addendSwapProbability = 0.5;
        }));
}
void BM_EarlyAdditionGeneratorBonds(benchmark::State& state) {
    // Bonds variant: sumRange has both ends at 10, and unknowns lists both a and b.
    run(state, EarlyAdditionGenerator([](auto& c) {
            c.lhsRange = {0, 10}, c.rhsRange = {0, 10}, c.sumRange = {10, 10};
            c.unknowns = {EarlyAdditionProblem::Unknown::a, EarlyAdditionProblem::Unknown::b};
        }));
}
void BM_EarlySubtractionGenerator(benchmark::State& state) {
    run(state, EarlySubtractionGenerator([](auto& c) { c.range = {0, 10}, c.sumRange = {0, 10}; }));
}
void BM_AdditionNumFrameGenerator(benchmark::State& state) {
    run(state, AdditionNumFrameGenerator([](auto& c) {
            // numFrames is 20, the same as the top of all three ranges.
            c.lhsRange = {0, 20}, c.rhsRange = {0, 20}, c.sumRange = {0, 20}, c.numFrames = 20;
        }));
}
void BM_SubtractionNumFrameGenerator(benchmark::State& state) {
    // Only sumRange is set; the other settings keep their defaults.
    run(state, SubtractionNumFrameGenerator([](auto& c) { c.sumRange = {0, 10}; }));
}

// Five repetitions with only their aggregates reported, so each generator prints its median rather
// than every run.
#define GENERATOR_BENCHMARK(name)                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

// One registration per benchmark function, each with its own median.
GENERATOR_BENCHMARK(BM_CountingChoiceGenerator);
GENERATOR_BENCHMARK(BM_CountingNumFrameGenerator);
GENERATOR_BENCHMARK(BM_NewCountingGenerator);
GENERATOR_BENCHMARK(BM_OrderNumbersGenerator);
GENERATOR_BENCHMARK(BM_MatchNumbersGenerator);
GENERATOR_BENCHMARK(BM_EarlyAdditionGenerator);
GENERATOR_BENCHMARK(BM_EarlyAdditionGeneratorTable);
GENERATOR_BENCHMARK(BM_EarlyAdditionGeneratorBonds);
GENERATOR_BENCHMARK(BM_EarlySubtractionGenerator);
GENERATOR_BENCHMARK(BM_AdditionNumFrameGenerator);
GENERATOR_BENCHMARK(BM_SubtractionNumFrameGenerator);

} // namespace

// Cost of one generate() per generator: the draws, the lead-sentence lookup, parsing the
// statement and building the explanation. Run with repetitions; the median is the figure to
// watch (goal: well below 20 µs per problem).
#include "MathGenerator/AdditionGenerator.h"
#include "MathGenerator/DivisionGenerator.h"
#include "MathGenerator/MultiplyGenerator.h"
#include "MathGenerator/SubtractionGenerator.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace MathGenerator;

void run(benchmark::State& state, const ProblemGenerator& generator) {
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.generate());
}

void BM_AdditionGenerator(benchmark::State& state) {
    run(state, AdditionGenerator());
}
void BM_AdditionGeneratorOneDigit(benchmark::State& state) {
    run(state, AdditionGenerator([](auto& c) { c.range = {0, 9}; }));
}
void BM_SubtractionGenerator(benchmark::State& state) {
    run(state, SubtractionGenerator());
}
void BM_MultiplyGenerator(benchmark::State& state) {
    run(state, MultiplyGenerator([](auto& c) { c.lhsRange = {0, 1000}, c.rhsRange = {0, 999}; }));
}
void BM_MultiplyGeneratorTimesTable(benchmark::State& state) {
    run(state, MultiplyGenerator([](auto& c) {
            c.lhsRange = {0, 10}, c.rhsRange = {2, 2}, c.swapOrder = true, c.isTimesTable = true;
        }));
}
void BM_DivisionGenerator(benchmark::State& state) {
    run(state, DivisionGenerator());
}

#define GENERATOR_BENCHMARK(name)                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

GENERATOR_BENCHMARK(BM_AdditionGenerator);
GENERATOR_BENCHMARK(BM_AdditionGeneratorOneDigit);
GENERATOR_BENCHMARK(BM_SubtractionGenerator);
GENERATOR_BENCHMARK(BM_MultiplyGenerator);
GENERATOR_BENCHMARK(BM_MultiplyGeneratorTimesTable);
GENERATOR_BENCHMARK(BM_DivisionGenerator);

} // namespace

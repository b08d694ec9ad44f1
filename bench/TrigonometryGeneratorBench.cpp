// Cost of one generate() per trigonometry generator: the draw, the radians, sine or cosine text,
// the lead-sentence lookup and parsing the statement. Run with repetitions; the median is the
// figure to watch (goal: below 20 µs per problem).
#include "MathGenerator/DegreesToRadiansGenerator.h"
#include "MathGenerator/RadiansToDegreesGenerator.h"
#include "MathGenerator/SinCosTgGenerator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace MathGenerator;

void run(benchmark::State& state, const ProblemGenerator& generator) {
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.generate());
}

void BM_DegreesToRadiansGenerator(benchmark::State& state) {
    run(state, DegreesToRadiansGenerator());
}
void BM_DegreesToRadiansGeneratorSpecial(benchmark::State& state) {
    run(state, DegreesToRadiansGenerator([](auto& c) {
            c.range = {0, 360}, c.onlySpecialAngles = true;
        }));
}
void BM_RadiansToDegreesGenerator(benchmark::State& state) {
    run(state, RadiansToDegreesGenerator([](auto& c) {
            c.range = {0, 360}, c.onlySpecialAngles = true;
        }));
}
void BM_SinCosTgGenerator(benchmark::State& state) {
    run(state, SinCosTgGenerator([](auto& c) { c.range = {0, 360}, c.trigFunc = TrigFunc::cos; }));
}

#define GENERATOR_BENCHMARK(name)                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

GENERATOR_BENCHMARK(BM_DegreesToRadiansGenerator);
GENERATOR_BENCHMARK(BM_DegreesToRadiansGeneratorSpecial);
GENERATOR_BENCHMARK(BM_RadiansToDegreesGenerator);
GENERATOR_BENCHMARK(BM_SinCosTgGenerator);

} // namespace

// Cost of the draws the generators make per problem, on the system's secure source and on a
// seeded source (which shows the cost of the algorithms without the system calls).
#include "Numerics/Random.h"
#include "fraction-kit/Fraction.h"
#include "fraction-kit/Xoshiro256PlusPlus.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

namespace {

using Numerics::ClosedRange;
using Numerics::Random;

// Each call makes a new Random over its own shared SystemWordSource, so each benchmark has its own
// generator.
Random systemRandom() {
    return Random(std::make_shared<Numerics::SystemWordSource>());
}
// A fixed seed of 1 gives the same sequence on every run, so the seeded figures can be compared
// between runs.
Random seededRandom() {
    return Random(std::make_shared<Numerics::SeededWordSource>(1));
}

// The raw word is the baseline that every other draw on the system source builds on.
void BM_Word(benchmark::State& state) {
    Random random = systemRandom();
    for (auto _ : state)
        benchmark::DoNotOptimize(random.word());
}
BENCHMARK(BM_Word);

void BM_Uniform(benchmark::State& state) {
    Random random = systemRandom();
    for (auto _ : state)
        benchmark::DoNotOptimize(random.uniform(1, 100));
}
BENCHMARK(BM_Uniform);

// range(0) is the upper bound of the spread: 9, 1000, 10^6, 10^12.
void BM_Spread(benchmark::State& state) {
    Random random = systemRandom();
    const std::int64_t hi = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.spread(0, hi));
}
// Four separate runs are registered, one for each upper bound, so the cost can be read as the
// range widens.
BENCHMARK(BM_Spread)->Arg(9)->Arg(1000)->Arg(1'000'000)->Arg(1'000'000'000'000);

// The range is symmetric around zero, so it is twice as wide as hi suggests. For example, Arg 1000
// draws from -1000 to 1000, which is 2001 values.
void BM_SpreadSeeded(benchmark::State& state) {
    Random random = seededRandom();
    const std::int64_t hi = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.spread(-hi, hi));
}
BENCHMARK(BM_SpreadSeeded)->Arg(1000)->Arg(1'000'000'000'000);

// This is called on the class and uses no Random, so it times only the computation of the buckets,
// repeated in every iteration.
void BM_DecadeBuckets(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Random::decadeBuckets(0, 1'000'000));
}
BENCHMARK(BM_DecadeBuckets);

void BM_Decimal(benchmark::State& state) {
    Random random = systemRandom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.decimal(ClosedRange{0, 100}, ClosedRange{1, 3}));
    }
}
BENCHMARK(BM_Decimal);

void BM_Distinct(benchmark::State& state) {
    Random random = systemRandom();
    for (auto _ : state)
        benchmark::DoNotOptimize(random.distinct(4, 1, 20, {}, true));
}
BENCHMARK(BM_Distinct);

// The same list is shuffled in place each time, so every iteration shuffles the previous result.
// The list always stays a permutation of 0 to 19.
void BM_Shuffle(benchmark::State& state) {
    Random random = systemRandom();
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    for (auto _ : state) {
        random.shuffle(list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_Shuffle);

void BM_Fraction(benchmark::State& state) {
    Random random = systemRandom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.fraction(1, 100, Numerics::FractionType::proper));
    }
}
BENCHMARK(BM_Fraction);

// With Threads(2), both threads draw from the one object that Random::shared() returns, so the
// difference to the one-thread run shows what sharing it costs.
void BM_SharedFromThreads(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Random::shared()->spread(0, 1000));
}
BENCHMARK(BM_SharedFromThreads)->Threads(1)->Threads(2);

// This uses the generator directly, with seed 42, and bypasses Random and its word source.
void BM_XoshiroBelow(benchmark::State& state) {
    Rerodi::Xoshiro256PlusPlus rng(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(rng.below(12));
}
BENCHMARK(BM_XoshiroBelow);

void BM_RerodiFractionFromText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Rerodi::Fraction::fromText("12 345/678"));
}
BENCHMARK(BM_RerodiFractionFromText);

} // namespace

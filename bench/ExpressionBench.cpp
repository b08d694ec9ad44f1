// Judging a typed answer by value: LaTeX → math list → infix → tree → single-precision value.
#include "MathKit/MathListBuilder.h"
#include "Numerics/Expression.h"
#include "Numerics/ExpressionParser.h"
#include "Numerics/LatexParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Answers as the math-input widget hands them over.
const char* const answers[] = {
    "12", "-3.25", "\\frac{3}{4}", "2\\frac{1}{3}", "\\sqrt{2}", "3\\times(4+5)", "\\frac{\\pi}{2}",
};

void labelAnswer(benchmark::State& state) {
    state.SetLabel(answers[state.range(0)]);
}

void answerArgs(benchmark::internal::Benchmark* b) {
    for (long i = 0; i < static_cast<long>(std::size(answers)); ++i)
        b->Arg(i);
}

// The whole path, as the answer check runs it.
void BM_LatexToValue(benchmark::State& state) {
    const std::string latex = answers[state.range(0)];
    for (auto _ : state) {
        Numerics::Expression expression(Numerics::fromLatex, latex);
        benchmark::DoNotOptimize(expression.evaluate());
    }
    labelAnswer(state);
}
BENCHMARK(BM_LatexToValue)->Apply(answerArgs);

// The stages one by one, to see where the time goes.
void BM_BuildMathList(benchmark::State& state) {
    const std::string latex = answers[state.range(0)];
    for (auto _ : state) {
        auto list = MathKit::buildMathList(latex);
        if (list)
            benchmark::DoNotOptimize(list->finalized());
    }
    labelAnswer(state);
}
BENCHMARK(BM_BuildMathList)->Apply(answerArgs);

void BM_LatexToInfix(benchmark::State& state) {
    // Converting again is allowed; only the first message would be kept.
    Numerics::LatexParser converter(answers[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convert());
    labelAnswer(state);
}
BENCHMARK(BM_LatexToInfix)->Apply(answerArgs);

void BM_InfixToValue(benchmark::State& state) {
    Numerics::LatexParser converter(answers[state.range(0)]);
    const std::string infix = converter.convert();
    for (auto _ : state) {
        Numerics::Expression expression(infix);
        benchmark::DoNotOptimize(expression.evaluate());
    }
    state.SetLabel(infix);
}
BENCHMARK(BM_InfixToValue)->Apply(answerArgs);

} // namespace

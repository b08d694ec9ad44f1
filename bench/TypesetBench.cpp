// Laying formulas out (no drawing): LaTeX → math list → display tree, with the metrics of the
// math fonts. The corpus is the shapes the generators write in answers and explanations.
#include "MathKit/MathListBuilder.h"
#include "MathKit/layout/Typesetter.h"
#include "geometry/FakeTextLayout.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const corpus[] = {
    "\\frac{3}{4}+\\frac{5}{6}",
    "-\\frac{1}{2}",
    "{2}^{2}\\times3",
    "\\frac{\\sqrt{3}}{2}",
    "\\frac{2\\pi}{3}",
    "135^{\\circ}",
    "\\frac{6\\times\\textbf{2}}{8\\times\\textbf{2}}",
    "12\\times4=48",
    "\\bf{LCM(12, 18)}=\\\\\\frac{12}{GCD(12, 18)}\\times 18=\\\\\\frac{12}{6} \\times 18=2 "
    "\\times 18 = \\bf{36}",
    "LCM(a, b)=\\frac{a}{GCD(a, b)} \\times b",
    "36 = 2^{2}\\times3^{2}",
    "\\frac{3}{4} + \\frac{5}{6} = \\frac{19}{12}",
    " = \\frac{9}{12} + ",
    "\\frac{9+10}{12} = ",
    "2\\frac{1}{3}",
    "0.75",
    "45^{\\circ} = \\frac{\\pi}{4}",
    "\\frac{\\sqrt{2}}{2}",
    "7 + 5 = 12",
    "\\text{GCD}(12, 18) = 6",
};
constexpr std::size_t corpusSize = std::size(corpus);

MathKit::Typesetter typesetter(MathKit::MathFontType type) {
    auto font = MathKit::MathFont::load(type, 20);
    if (!font)
        std::abort();
    return MathKit::Typesetter(*font, std::make_shared<Geometry::FakeTextLayout>());
}

void reportPerFormula(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * corpusSize));
    state.counters["time_per_formula"] = benchmark::Counter(
        static_cast<double>(state.iterations() * corpusSize),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// The whole road a label takes: build the list from LaTeX, lay it out.
void BM_TypesetCorpusFromLatex(benchmark::State& state) {
    const auto setter = typesetter(static_cast<MathKit::MathFontType>(state.range(0)));
    for (auto _ : state)
        for (const char* latex : corpus)
            benchmark::DoNotOptimize(setter.typesetLatex(latex, MathKit::MathStyle::text));
    reportPerFormula(state);
}
BENCHMARK(BM_TypesetCorpusFromLatex)->DenseRange(0, 2);

// The layout alone, of lists built beforehand.
void BM_TypesetCorpusLists(benchmark::State& state) {
    const auto setter = typesetter(MathKit::MathFontType::xits);
    std::vector<MathKit::MathList> lists;
    for (const char* latex : corpus)
        lists.push_back(MathKit::buildMathList(latex).value_or(MathKit::MathList()).finalized());
    for (auto _ : state)
        for (const auto& list : lists)
            benchmark::DoNotOptimize(setter.typeset(list, MathKit::MathStyle::text));
    reportPerFormula(state);
}
BENCHMARK(BM_TypesetCorpusLists);

} // namespace

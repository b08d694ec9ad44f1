// Parsing speed over statements shaped like the generators' output.
#include "ZudoVire/Parser.h"
#include "ZudoVire/ZudoVire.h"

#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

namespace {

// The corpus is built once, on the first call, in a function-local static and then handed out by
// reference, so the benchmarks below time only the parsing and never the building of the strings.
// The statements mix math spans, widget placeholders written with and without inner spaces,
// headings, emphasis and characters outside the Basic Multilingual Plane.
const std::vector<std::string>& corpus() {
    static const std::vector<std::string> statements = {
        "What is $27 + 58$?\n\n[[\u2727 math-input-0 ]]",
        "Find the sum\n\n$$ 3 + 4 = ? $$\n\n[[\u2727 number-frame-0 ]]\n\n[[\u2727 choices-0 ]]",
        "Put **5** objects\n\n[[\u2727orderer-0]]\n\n[[\u2727check-0]]",
        "### 1234\n\nIs $\\frac{3}{4}$ greater than $\\frac{5}{8}$?\n\n[[\u2727 choices-0 ]]",
        "Round to the nearest **tenth**: $3.456$\n\n[[\u2727 math-input-0 ]]",
        "Match numbers and objects\n\n[[\u2727matcher-0]]\n\n[[\u2727check-0]]",
        "\nOrder numbers from smallest to largest.\n\n[[\u2727orderer-0]]\n\n[[\u2727check-0]]",
        "Simplify the fraction\n\n$$\\frac{12}{18}$$\n\n[[\u2727 math-input-0 ]]",
        "Is **91** a _prime_ number?\n\n[[\u2727 choices-0 ]]",
        "How many \U0001F34E are there?\n\n\U0001F34E\U0001F34E\U0001F34E \U0001F34E\U0001F34E\n\n[[\u2727 choices-0 ]]",
        "## 8 \u2223 96 \u21d2 *yes*\n\nWrite $\\sin 30^\\circ$ as a decimal.\n\n[[\u2727 math-input-0 ]]",
        "Find the **greatest common divisor** of $36$ and $48$.\n\n[[\u2727 math-input-0 ]]",
    };
    return statements;
}

// Each iteration parses the next statement of the corpus, so the reported time is an average over
// the mix. If the iteration count is not a multiple of twelve, the first statements weigh slightly
// more.
void BM_ParseStatement(benchmark::State& state) {
    const auto& texts = corpus();
    std::size_t i = 0;
    for (auto _ : state) {
        auto nodes = ZudoVire::ZudoVire::parse(texts[i]);
        benchmark::DoNotOptimize(nodes);
        // This wraps the index back to the first statement once the last one has been parsed. For
        // example, with twelve statements, i goes from 11 to 12 and is reset to 0.
        if (++i == texts.size()) i = 0;
    }
    state.SetLabel("per statement");
}
// Five repetitions with aggregates only, so mean, median and spread are reported instead of each
// run.
BENCHMARK(BM_ParseStatement)->Repetitions(5)->ReportAggregatesOnly(true);

// This builds a whole document from the text and then reads its description, so its difference to
// BM_ParseStatement shows what construction and description add beyond parse().
void BM_ParseAndDescribe(benchmark::State& state) {
    const auto& texts = corpus();
    std::size_t i = 0;
    for (auto _ : state) {
        ZudoVire::ZudoVire doc(texts[i]);
        auto text = doc.description();
        benchmark::DoNotOptimize(text);
        if (++i == texts.size()) i = 0;
    }
}
BENCHMARK(BM_ParseAndDescribe);

// Inline content alone: the paragraph and heading texts of the statements above, so that the
// share of block parsing shows as the difference to BM_ParseStatement.
const std::vector<std::string>& inlineCorpus() {
    // The fifteen texts follow the statements' paragraphs and headings. A statement with two such
    // lines gives two entries, as the apple line and the row of apples do, and a leading newline
    // is kept as it stood.
    static const std::vector<std::string> texts = {
        "What is $27 + 58$?",
        "Find the sum",
        "Put **5** objects",
        "1234",
        "Is $\\frac{3}{4}$ greater than $\\frac{5}{8}$?",
        "Round to the nearest **tenth**: $3.456$",
        "Match numbers and objects",
        "\nOrder numbers from smallest to largest.",
        "Simplify the fraction",
        "Is **91** a _prime_ number?",
        "How many \U0001F34E are there?",
        "\U0001F34E\U0001F34E\U0001F34E \U0001F34E\U0001F34E",
        "8 \u2223 96 \u21d2 *yes*",
        "Write $\\sin 30^\\circ$ as a decimal.",
        "Find the **greatest common divisor** of $36$ and $48$.",
    };
    return texts;
}

void BM_ParseInline(benchmark::State& state) {
    const auto& texts = inlineCorpus();
    // The parser is built once, outside the timed loop and with an empty span of widget options,
    // so each iteration times parseInline alone.
    const ZudoVire::Parser parser(std::span<const ZudoVire::WidgetOptions>{});
    std::size_t i = 0;
    for (auto _ : state) {
        auto nodes = parser.parseInline(texts[i]);
        benchmark::DoNotOptimize(nodes);
        if (++i == texts.size())
            i = 0;
    }
    state.SetLabel("per inline text");
}
BENCHMARK(BM_ParseInline);

} // namespace

/*
 * Runs the generate command: it parses the arguments, finds the problem variation by key in the
 * shared catalog, asks its generator for the requested number of problems and prints each as one
 * compact JSON line. problemJson gathers the fields, statement, widgets, explanation and the
 * verdict on each --try text. widgetJson picks fields by the type held in the options variant.
 * Items of choices, orderers and matchers are documents that may hold widgets in turn, so
 * documentJson and widgetsJson call each other. Absent optional values are mostly written as null,
 * so objects keep the same keys.
 */
#include "tools/Command.h"
#include "tools/GenerateArguments.h"

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Velquor/catalog/Catalog.h"
#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/WidgetKinds.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <iostream>

namespace Cli {

namespace {

using json = nlohmann::ordered_json;

// Declared ahead because documentJson needs it, and widgetJson reaches documentJson again through
// documentsJson for nested items.
json widgetsJson(const ZudoVire::ZudoVire& document);

// An item of a choice, orderer or matcher: its text, or its text and widgets when it has any.
json documentJson(const ZudoVire::ZudoVire& document) {
    // A consumer sees a plain string for an item with no widgets and an object otherwise.
    if (document.widgetNodes().empty())
        return document.content();
    return {{"content", document.content()}, {"widgets", widgetsJson(document)}};
}

json documentsJson(const std::vector<ZudoVire::ZudoVire>& documents) {
    auto out = json::array();
    for (const auto& document : documents)
        out.push_back(documentJson(document));
    return out;
}

json optionalJson(const std::optional<double>& value) {
    // An absent value keeps its key, set to null, rather than being dropped.
    return value ? json(*value) : json(nullptr);
}

json frameConstraintsJson(const std::optional<ZudoVire::FrameConstraints>& constraints) {
    if (!constraints)
        return nullptr;
    return {{"minHeight", optionalJson(constraints->minHeight)},
            {"maxHeight", optionalJson(constraints->maxHeight)},
            {"minWidth", optionalJson(constraints->minWidth)},
            {"maxWidth", optionalJson(constraints->maxWidth)},
            {"aspectRatio", optionalJson(constraints->aspectRatio)}};
}

json gridItemJson(const ZudoVire::GridItem& item) {
    // Only the faded orange cell carries an alpha, so it alone is written as an object; every
    // other kind is written as its name.
    if (item.kind() == ZudoVire::GridItem::Kind::fadedOrange)
        return {{"fadedOrange", item.alpha()}};
    return ZudoVire::name(item.kind());
}

// Both FractionChocoWidgetOptions and FractionPizzaWidgetOptions are passed here, so the two share
// these fields.
void addFractionShape(json& out, const ZudoVire::FractionShapeWidgetOptions& o) {
    out["fraction"] = o.fraction.description();
    out["answerFraction"] = o.answerFraction.description();
    out["isInteractive"] = o.isInteractive;
    out["showDivisions"] = o.showDivisions;
    out["maxDivisions"] = o.maxDivisions;
    out["numeratorRngSeed"] = o.numeratorRngSeed ? json(*o.numeratorRngSeed) : json(nullptr);
}

json widgetJson(const ZudoVire::WidgetNode& node) {
    json out = {{"id", node.id}};
    const ZudoVire::WidgetKind* kind = ZudoVire::widgetKindOfRecord(node.options);
    // A reference the statement bound to nothing (or to a foreign value) has no kind.
    out["kind"] = kind ? json(kind->recordName) : json(nullptr);
    // With no options the object holds only the id and kind.
    if (!node.options)
        return out;
    // Each branch of the visitor is chosen at compile time from the options' type and writes only
    // that type's fields.
    std::visit(
        [&out](const auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, ZudoVire::MathInputWidgetOptions>) {
                out["answer"] = o.answer;
                out["width"] = optionalJson(o.width);
            } else if constexpr (std::is_same_v<T, ZudoVire::ChoicesWidgetOptions>) {
                out["choices"] = documentsJson(o.choices);
                // answerIndex may yield nothing, which is written as null.
                const auto index = o.answerIndex();
                out["answerIndex"] = index ? json(*index) : json(nullptr);
                out["checkMode"] = ZudoVire::name(o.checkMode);
                out["compactVertical"] = o.compactVertical;
            } else if constexpr (std::is_same_v<T, ZudoVire::OrdererWidgetOptions>) {
                out["items"] = documentsJson(o.items);
                out["answer"] = documentsJson(o.answer);
                out["vertical"] = o.vertical;
                out["frameConstraints"] = frameConstraintsJson(o.frameConstraints);
            } else if constexpr (std::is_same_v<T, ZudoVire::MatcherWidgetOptions>) {
                out["left"] = documentsJson(o.left);
                out["right"] = documentsJson(o.right);
                out["answer"] = documentsJson(o.answer);
                out["vertical"] = o.vertical;
                out["frameConstraints"] = frameConstraintsJson(o.frameConstraints);
            } else if constexpr (std::is_same_v<T, ZudoVire::CheckWidgetOptions>) {
                out["showTryAgain"] = o.showTryAgain;
                out["showReveal"] = o.showReveal;
            } else if constexpr (std::is_same_v<T, ZudoVire::NumberFrameWidgetOptions>) {
                out["showNumbers"] = o.showNumbers;
                auto grid = json::array();
                for (const auto& row : o.grid) {
                    auto cells = json::array();
                    for (const auto& item : row)
                        cells.push_back(gridItemJson(item));
                    grid.push_back(std::move(cells));
                }
                out["grid"] = std::move(grid);
            } else if constexpr (std::is_same_v<T, ZudoVire::KeyboardInputWidgetOptions>) {
                out["answer"] = o.answer;
                out["exampleAnswer"] = o.exampleAnswer;
                out["checkMode"] = ZudoVire::name(o.checkMode);
                out["checkButton"] = ZudoVire::name(o.checkButton);
            } else if constexpr (std::is_same_v<T, ZudoVire::FractionChocoWidgetOptions> ||
                                 std::is_same_v<T, ZudoVire::FractionPizzaWidgetOptions>) {
                addFractionShape(out, o);
            } else if constexpr (std::is_same_v<T, ZudoVire::FractionNumLineWidgetOptions>) {
                out["fraction"] = o.fraction.description();
                out["answerFraction"] = o.answerFraction.description();
                out["range"] = {{"lowerBound", o.range.lowerBound},
                                {"upperBound", o.range.upperBound}};
                out["fractionText"] = o.fractionText ? json(*o.fractionText) : json(nullptr);
                out["isInteractive"] = o.isInteractive;
                out["showPoint"] = o.showPoint;
                out["showDivisions"] = o.showDivisions;
                out["maxDivisions"] = o.maxDivisions;
                out["flashPoint"] = o.flashPoint;
            } else {
                // A foreign value adds no fields; the static_assert makes any other option type
                // that lacks a branch fail to compile.
                static_assert(std::is_same_v<T, ZudoVire::ForeignValue>);
            }
        },
        node.options->value);
    return out;
}

json widgetsJson(const ZudoVire::ZudoVire& document) {
    auto out = json::array();
    for (const auto* widget : document.widgetNodes())
        out.push_back(widgetJson(*widget));
    return out;
}

// Fractions become an object of their three parts, enum cases their name, and every other
// alternative converts to JSON directly.
json fieldJson(const MathGenerator::FieldValue& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Numerics::Fraction>) {
                return {{"wholeNumber", v.wholeNumber},
                        {"numerator", v.numerator},
                        {"denominator", v.denominator}};
            } else if constexpr (std::is_same_v<T, MathGenerator::EnumCase>) {
                return v.name;
            } else {
                return v;
            }
        },
        value);
}

std::string hexText(const MathGenerator::HexColor& color) {
    // Ten bytes hold '#', eight hex digits and the terminator; %08X pads with zeros, so rgba 0xFF
    // prints as #000000FF.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%08X", static_cast<unsigned>(color.rgba));
    return buffer;
}

json colorJson(const std::optional<MathGenerator::TextColor>& color) {
    if (!color)
        return nullptr;
    // Named colors print by name, the rest as hex text.
    if (const auto* named = std::get_if<MathGenerator::NamedColor>(&*color))
        return MathGenerator::name(*named);
    return hexText(std::get<MathGenerator::HexColor>(*color));
}

json runJson(const MathGenerator::AttributedRun& run) {
    json out = {{"start", run.start}, {"length", run.length}};
    const auto& font = run.attributes.font;
    // Without a font all four font keys are written as null, while alignment is left out entirely
    // when absent.
    out["font"] = font ? json(MathGenerator::name(font->face)) : json(nullptr);
    out["size"] = font ? json(font->size) : json(nullptr);
    out["weight"] = font ? json(MathGenerator::name(font->weight)) : json(nullptr);
    out["italic"] = font ? json(font->italic) : json(nullptr);
    out["color"] = colorJson(run.attributes.color);
    if (run.attributes.alignment)
        out["alignment"] = MathGenerator::name(*run.attributes.alignment);
    return out;
}

json stepJson(const MathGenerator::ExplanationStep& step) {
    // Steps are tried as math text, then as an attributed string; anything else is reported as an
    // image with no content.
    if (const auto* text = step.asMathText()) {
        return {{"kind", "mathText"},
                {"text", text->text},
                {"alignment", MathGenerator::name(text->alignment)}};
    }
    if (const auto* attributed = step.asAttributedStr()) {
        auto runs = json::array();
        for (const auto& run : attributed->string.runs())
            runs.push_back(runJson(run));
        return {{"kind", "attributedStr"},
                {"text", attributed->string.text()},
                {"runs", std::move(runs)}};
    }
    return {{"kind", "image"}};
}

json explanationJson(const std::shared_ptr<const MathGenerator::Explanation>& explanation) {
    // A missing explanation is written as null.
    if (!explanation)
        return nullptr;
    // A ZudoVire explanation is written as one document with its widgets; any other explanation as
    // its list of steps.
    if (const auto* document =
            dynamic_cast<const MathGenerator::ZudoVireExplanation*>(explanation.get())) {
        return {{"kind", "zudovire"},
                {"content", document->content().content()},
                {"widgets", widgetsJson(document->content())}};
    }
    auto steps = json::array();
    for (const auto& step : explanation->steps())
        steps.push_back(stepJson(step));
    return {{"kind", "steps"}, {"steps", std::move(steps)}};
}

// The answer test of the statement's first math input; null when it has none.
json judge(const MathGenerator::Problem& problem, const std::string& input) {
    // Only the first math input with an answer test judges; later ones are ignored, and a null
    // verdict means no test was found.
    for (const auto* widget : problem.statement().widgetNodes()) {
        const auto* options = ZudoVire::optionsAs<ZudoVire::MathInputWidgetOptions>(*widget);
        if (options && options->isCorrect)
            return options->isCorrect(input);
    }
    return nullptr;
}

json problemJson(const MathGenerator::Problem& problem, const std::vector<std::string>& tries) {
    auto fields = json::object();
    // Fields are keyed by name, so a later field with a repeated name replaces the earlier one.
    for (const auto& field : problem.fields())
        fields[field.name] = fieldJson(field.value);
    auto judged = json::array();
    // Every try is judged against the same problem, independently of the others.
    for (const auto& input : tries)
        judged.push_back({{"input", input}, {"correct", judge(problem, input)}});
    return {
        {"type", problem.typeName()},
        {"fields", std::move(fields)},
        {"fontSize", problem.fontSize()},
        {"statement",
         {{"content", problem.statement().content()}, {"tree", problem.statement().description()}}},
        {"widgets", widgetsJson(problem.statement())},
        {"explanation", explanationJson(problem.explanation())},
        {"tries", std::move(judged)}};
}

} // namespace

int runGenerate(std::span<const std::string_view> args) {
    auto parsed = parseGenerateArguments(args);
    // The parser returns either an error message or the request, never both.
    if (const auto* message = std::get_if<std::string>(&parsed))
        return usageError(*message);
    const auto& request = std::get<GenerateArguments>(parsed);

    const Common::AnyVariation* variation = Velquor::sharedCatalog()->variation(request.key);
    // The key is echoed through printable because it comes straight from the command line.
    if (!variation)
        return usageError("no variation has the key '" + printable(request.key) + "'");
    const auto* problemVariation = std::get_if<Common::ProblemVariation>(variation);
    if (!problemVariation)
        return usageError("'" + printable(request.key) +
                          "' is a video lesson, not a problem variation");

    // The scope is held in an optional that lives until the function returns, so every generate
    // call in the loop runs while it is in place; without --seed none is made.
    std::optional<MathGenerator::GeneratorRandomScope> seeded;
    if (request.seed) {
        seeded.emplace(std::make_shared<const Numerics::Random>(
            std::make_shared<Numerics::SeededWordSource>(*request.seed)));
    }
    // count is at least 1, as the parser accepts nothing smaller.
    for (std::int64_t i = 0; i < request.count; ++i) {
        // Each pass asks the generator afresh; dump with indent -1 keeps each problem on one line.
        const auto problem = problemVariation->generator()->generate();
        // --try texts come from outside and may hold invalid UTF-8: write replacement marks.
        std::cout << problemJson(*problem, request.tries)
                         .dump(-1, ' ', false, json::error_handler_t::replace)
                  << "\n";
    }
    return exitOk;
}

} // namespace Cli

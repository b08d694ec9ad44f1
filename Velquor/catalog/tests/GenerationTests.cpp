// Every problem variation of the catalog makes problems the practice screen can show: the
// statement text parses to the same tree, and every widget reference is bound to the option
// record of its kind (a reference without one would show an error line instead of a widget).
#include "Velquor/catalog/Catalog.h"

#include "MathGenerator/Explanation.h"
#include "MathGenerator/MixProblemGenerator.h"
#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVire/WidgetKinds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;

void expectSound(const ZudoVire::ZudoVire& document, const std::string& where);

void expectAllSound(const std::vector<ZudoVire::ZudoVire>& documents, const std::string& where) {
    for (const auto& document : documents)
        expectSound(document, where);
}

// The document's text parses, with the options its widgets carry, to the tree it holds; each
// widget is bound to its kind's record, and so are the widgets inside its items.
void expectSound(const ZudoVire::ZudoVire& document, const std::string& where) {
    std::vector<ZudoVire::WidgetOptions> options;
    for (const auto* widget : document.widgetNodes()) {
        options.emplace_back(widget->id, widget->options);
        const ZudoVire::WidgetKind* kind = ZudoVire::findWidgetKind(widget->name);
        ASSERT_NE(kind, nullptr) << where << ": " << widget->name;
        EXPECT_TRUE(kind->holdsRecord(widget->options)) << where << ": " << widget->id << " in\n"
                                                        << document.content();
        if (const auto* o = ZudoVire::optionsAs<ZudoVire::ChoicesWidgetOptions>(*widget)) {
            EXPECT_TRUE(o->answerIndex().has_value()) << where;
            expectAllSound(o->choices, where);
        } else if (const auto* o = ZudoVire::optionsAs<ZudoVire::OrdererWidgetOptions>(*widget)) {
            expectAllSound(o->items, where);
        } else if (const auto* o = ZudoVire::optionsAs<ZudoVire::MatcherWidgetOptions>(*widget)) {
            expectAllSound(o->left, where);
            expectAllSound(o->right, where);
        }
    }
    try {
        const ZudoVire::ZudoVire reparsed(document.content(), std::move(options));
        EXPECT_EQ(reparsed.description(), document.description()) << where;
    } catch (const ZudoVire::ParseError& error) {
        ADD_FAILURE() << where << ": " << error.what() << " in\n" << document.content();
    }
}

struct Case {
    std::string key;
    std::shared_ptr<const ProblemGenerator> generator;
};

// Each problem variation, and for a mix each of its generators on its own, so that every one is
// exercised whatever the mix happens to pick.
std::vector<Case> generatorCases() {
    std::vector<Case> cases;
    for (const auto& subject : Velquor::sharedCatalog()->subjects()) {
        for (const auto& variation : subject->variations()) {
            const auto* problem = std::get_if<Common::ProblemVariation>(&variation);
            if (!problem)
                continue;
            cases.push_back({problem->key(), problem->generator()});
            if (const auto* mix =
                    dynamic_cast<const MixProblemGenerator*>(problem->generator().get())) {
                for (std::size_t i = 0; i < mix->generators().size(); ++i)
                    cases.push_back(
                        {problem->key() + " #" + std::to_string(i), mix->generators()[i]});
            }
        }
    }
    return cases;
}

class EveryProblemVariation : public testing::TestWithParam<Case> {};

TEST_P(EveryProblemVariation, MakesSoundProblems) {
    const Case& c = GetParam();
    const GeneratorRandomScope seeded(std::make_shared<Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(std::hash<std::string>{}(c.key))));
    for (int i = 0; i < 25; ++i) {
        const auto problem = c.generator->generate();
        ASSERT_NE(problem, nullptr) << c.key;
        expectSound(problem->statement(), c.key);
        if (const auto* explanation =
                dynamic_cast<const ZudoVireExplanation*>(problem->explanation().get()))
            expectSound(explanation->content(), c.key + " (explanation)");
        if (testing::Test::HasFailure())
            return;
    }
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (char c : info.param.key)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return std::to_string(info.index) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryProblemVariation, testing::ValuesIn(generatorCases()),
                         caseName);

TEST(EveryProblemVariation, CoversTheWholeCatalog) {
    std::size_t variations = 0;
    for (const auto& c : generatorCases())
        variations += c.key.find(" #") == std::string::npos;
    EXPECT_EQ(variations, 176u);
}

} // namespace

// Revealing an answer and then checking it, as the practice screen does: the answer's LaTeX is
// built into a math list, the field judges the finalised list written back as LaTeX, and the
// problem's own answer test must accept that text. Every problem variation, many seeded draws.
#include "Velquor/catalog/Catalog.h"

#include "MathGenerator/MixProblemGenerator.h"
#include "MathKit/MathEditor.h"
#include "MathKit/MathListBuilder.h"
#include "Numerics/Random.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/WidgetKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;

constexpr int problemsPerGenerator = 150;

struct Case {
    std::string key;
    std::shared_ptr<const ProblemGenerator> generator;
};

// Each problem variation, and a mix's generators each on its own.
std::vector<Case> generatorCases() {
    std::vector<Case> cases;
    for (const auto& subject : Velquor::sharedCatalog()->subjects()) {
        for (const auto& variation : subject->variations()) {
            const auto* problem = std::get_if<Common::ProblemVariation>(&variation);
            if (!problem)
                continue;
            const auto* mix = dynamic_cast<const MixProblemGenerator*>(problem->generator().get());
            if (!mix) {
                cases.push_back({problem->key(), problem->generator()});
                continue;
            }
            for (std::size_t i = 0; i < mix->generators().size(); ++i)
                cases.push_back({problem->key() + " #" + std::to_string(i), mix->generators()[i]});
        }
    }
    return cases;
}

// Why the revealed answer would be refused, or empty when it is accepted both ways.
std::string revealAndCheck(const ZudoVire::MathInputWidgetOptions& input) {
    if (!input.isCorrect)
        return "no answer test";
    if (!input.isCorrect(input.answer))
        return "the answer itself is refused";
    std::string error;
    const auto built = MathKit::buildMathList(input.answer, &error);
    if (!built)
        return "the answer does not build: " + error;
    const std::string judged = MathKit::toLatex(built->finalized());
    if (!input.isCorrect(judged))
        return "the finalised list's LaTeX \"" + judged + "\" is refused";
    // The field itself: the revealed list in editable form, judged as the learner's answer.
    MathKit::MathEditor field;
    field.setMathList(*built);
    if (!input.isCorrect(field.latex()))
        return "the field's LaTeX \"" + field.latex() + "\" is refused";
    return {};
}

TEST(MathInputRoundTrip, EveryRevealedAnswerIsAcceptedBack) {
    std::set<std::string> variationsWithInput;
    for (const Case& c : generatorCases()) {
        const GeneratorRandomScope seeded(std::make_shared<Numerics::Random>(
            std::make_shared<Numerics::SeededWordSource>(std::hash<std::string>{}(c.key))));
        int failures = 0;
        for (int i = 0; i < problemsPerGenerator && failures < 3; ++i) {
            const auto problem = c.generator->generate();
            for (const auto* widget : problem->statement().widgetNodes()) {
                const auto* input = ZudoVire::optionsAs<ZudoVire::MathInputWidgetOptions>(*widget);
                if (!input)
                    continue;
                variationsWithInput.insert(c.key.substr(0, c.key.find(" #")));
                const std::string why = revealAndCheck(*input);
                if (!why.empty()) {
                    ++failures;
                    ADD_FAILURE() << c.key << ": answer \"" << input->answer << "\": " << why;
                }
            }
        }
    }
    // Arithmetic, fractions but their comparisons (and of the pictures, reading one and the
    // mix), GCD, LCM and factorisations, decimals but their comparisons, and trigonometry are
    // answered by typing.
    EXPECT_EQ(variationsWithInput.size(), 24u + 22u + 13u + 20u + 12u);
}

} // namespace

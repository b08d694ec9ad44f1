/*
 * Builds the six subjects, each from its part of the content, in a fixed order, and rejects the
 * catalog outright if any two variations share a key. Every lookup after that is a linear scan
 * over the subjects in that order.
 */
#include "common/AllSubjectVariations.h"

#include "foundation/Fatal.h"

#include <algorithm>
#include <set>

namespace Common {

AllSubjectVariations::AllSubjectVariations(const CatalogContent& content)
    : subjects_{std::make_shared<EarlyMathVariations>(content.earlyMath),
                std::make_shared<ArithmeticVariations>(content.arithmetic),
                std::make_shared<FractionVariations>(content.fraction),
                std::make_shared<NumberTheoryVariations>(content.numberTheory),
                std::make_shared<DecimalVariations>(content.decimal),
                std::make_shared<TrigonometryVariations>(content.trigonometry)} {
    // Views into the keys the variations own; they stay valid because the variations outlive this
    // local set.
    std::set<std::string_view> keys;
    for (const auto& subject : subjects_) {
        for (const AnyVariation& variation : subject->variations()) {
            const std::string& key = asVariation(variation).key();
            // insert reports false when the key is already present, so the second holder of a key
            // stops the program here.
            if (!keys.insert(key).second)
                fatal("Two variations share the key " + key);
        }
    }
}

std::vector<std::string> AllSubjectVariations::subjectNames() const {
    std::vector<std::string> names;
    names.reserve(subjects_.size());
    for (const auto& subject : subjects_)
        names.push_back(subject->subject());
    return names;
}

// Keeps each chapter at its first appearance: chapters Addition, Addition, Subtraction, Addition
// give {Addition, Subtraction}.
std::vector<std::string> AllSubjectVariations::chapters(std::string_view subjectName) const {
    auto found = subject(subjectName);
    if (!found)
        fatal("No such subject: " + std::string(subjectName));
    std::vector<std::string> chapters;
    for (const AnyVariation& variation : found->variations()) {
        const std::string& chapter = asVariation(variation).chapter();
        if (std::find(chapters.begin(), chapters.end(), chapter) == chapters.end())
            chapters.push_back(chapter);
    }
    return chapters;
}

std::shared_ptr<SubjectVariations> AllSubjectVariations::subject(std::string_view name) const {
    for (const auto& subject : subjects_) {
        if (subject->subject() == name)
            return subject;
    }
    return nullptr;
}

// Returns the first match, which is the only one because the constructor rejects duplicate keys.
// The pointer points into the subject's own list.
const AnyVariation* AllSubjectVariations::variation(std::string_view key) const {
    for (const auto& subject : subjects_) {
        for (const AnyVariation& variation : subject->variations()) {
            if (asVariation(variation).key() == key)
                return &variation;
        }
    }
    return nullptr;
}

} // namespace Common

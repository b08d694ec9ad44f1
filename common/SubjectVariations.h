#pragma once

#include "common/Variation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// One subject of the curriculum and its variations in display order.
class SubjectVariations {
public:
    virtual ~SubjectVariations() = default;
    SubjectVariations(const SubjectVariations&) = delete;
    SubjectVariations& operator=(const SubjectVariations&) = delete;

    const std::string& subject() const { return subject_; }
    const std::vector<AnyVariation>& variations() const { return variations_; }
    std::vector<AnyVariation>& variations() { return variations_; }

    // Appends a problem variation of this subject.
    const ProblemVariation&
    addProblem(std::string chapter, std::string_view title,
               std::shared_ptr<const MathGenerator::ProblemGenerator> generator);
    // Appends a video lesson of this subject; an empty id means no video yet.
    const VideoVariation& addVideo(std::string chapter, std::string title,
                                   std::string videoId = {});

protected:
    explicit SubjectVariations(std::string subject) : subject_(std::move(subject)) {}

private:
    std::string subject_;
    std::vector<AnyVariation> variations_;
};

// The six subjects. Each is filled once, in its constructor, by the catalog's content for it.
#define COMMON_SUBJECT_VARIATIONS(Name, subjectName)                                               \
    class Name final : public SubjectVariations {                                                  \
    public:                                                                                        \
        static constexpr std::string_view subjectTitle = subjectName;                              \
        using Fill = std::function<void(Name&)>;                                                   \
        explicit Name(const Fill& fill = {}) : SubjectVariations(std::string(subjectTitle)) {      \
            if (fill)                                                                              \
                fill(*this);                                                                       \
        }                                                                                          \
    }

COMMON_SUBJECT_VARIATIONS(EarlyMathVariations, "Early math");
COMMON_SUBJECT_VARIATIONS(ArithmeticVariations, "Arithmetic");
COMMON_SUBJECT_VARIATIONS(FractionVariations, "Fraction");
COMMON_SUBJECT_VARIATIONS(NumberTheoryVariations, "Number theory");
COMMON_SUBJECT_VARIATIONS(DecimalVariations, "Decimal");
COMMON_SUBJECT_VARIATIONS(TrigonometryVariations, "Trigonometry");

#undef COMMON_SUBJECT_VARIATIONS

} // namespace Common

#pragma once

#include "common/SubjectVariations.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// What goes into each subject when the catalog is built; a subject without content stays empty.
struct CatalogContent {
    EarlyMathVariations::Fill earlyMath;
    ArithmeticVariations::Fill arithmetic;
    FractionVariations::Fill fraction;
    NumberTheoryVariations::Fill numberTheory;
    DecimalVariations::Fill decimal;
    TrigonometryVariations::Fill trigonometry;
};

// The whole curriculum: the six subjects in their fixed order. Built once (every generator is
// created here) and shared for the life of the process.
class AllSubjectVariations {
public:
    // Two variations sharing a key would share stored progress: a programming error.
    explicit AllSubjectVariations(const CatalogContent& content = {});
    AllSubjectVariations(const AllSubjectVariations&) = delete;
    AllSubjectVariations& operator=(const AllSubjectVariations&) = delete;

    // Early math, Arithmetic, Fraction, Number theory, Decimal, Trigonometry.
    const std::vector<std::shared_ptr<SubjectVariations>>& subjects() const { return subjects_; }
    std::vector<std::string> subjectNames() const;
    // The subject's distinct chapters in order of first appearance. An unknown subject is a
    // programming error.
    std::vector<std::string> chapters(std::string_view subject) const;
    // The subject of that name, or null.
    std::shared_ptr<SubjectVariations> subject(std::string_view name) const;
    // The variation with that key, or null; valid until its subject's list changes.
    const AnyVariation* variation(std::string_view key) const;

private:
    std::vector<std::shared_ptr<SubjectVariations>> subjects_;
};

} // namespace Common

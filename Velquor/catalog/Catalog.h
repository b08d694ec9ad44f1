#pragma once

#include "common/AllSubjectVariations.h"
#include "common/SubjectVariations.h"

#include <memory>

namespace Velquor {

// The content of each subject in display order, with every generator configured once.
void fillEarlyMath(Common::EarlyMathVariations& subject);
void fillArithmetic(Common::ArithmeticVariations& subject);
void fillFraction(Common::FractionVariations& subject);
void fillNumberTheory(Common::NumberTheoryVariations& subject);
void fillDecimal(Common::DecimalVariations& subject);
void fillTrigonometry(Common::TrigonometryVariations& subject);

// All six subjects' content, for building an AllSubjectVariations.
Common::CatalogContent catalogContent();

// A freshly built curriculum. Every call creates every generator again.
std::shared_ptr<const Common::AllSubjectVariations> makeCatalog();

// The curriculum of the process: built on first use (thread-safe) and kept to the end.
const std::shared_ptr<const Common::AllSubjectVariations>& sharedCatalog();

} // namespace Velquor

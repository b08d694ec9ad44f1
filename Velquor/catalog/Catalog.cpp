/*
 * Lists the six subject fillers and builds the process-wide catalog from them.
 */
#include "Velquor/catalog/Catalog.h"

namespace Velquor {

Common::CatalogContent catalogContent() {
    return {fillEarlyMath,    fillArithmetic, fillFraction,
            fillNumberTheory, fillDecimal,    fillTrigonometry};
}

std::shared_ptr<const Common::AllSubjectVariations> makeCatalog() {
    return std::make_shared<const Common::AllSubjectVariations>(catalogContent());
}

const std::shared_ptr<const Common::AllSubjectVariations>& sharedCatalog() {
    // C++ initialises a function-local static once, on the first call, even with concurrent
    // callers.
    static const std::shared_ptr<const Common::AllSubjectVariations> catalog = makeCatalog();
    return catalog;
}

} // namespace Velquor

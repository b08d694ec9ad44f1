#pragma once

#include "MathGenerator/MixProblemGenerator.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Velquor/catalog/VideoIds.h"
#include "common/SubjectVariations.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Shorthands for writing the catalog's tables.

namespace Velquor::CatalogSupport {

using GeneratorPtr = std::shared_ptr<const MathGenerator::ProblemGenerator>;

// A generator whose constraint starts from its defaults and gets exactly what `configure` sets.
template <class G>
GeneratorPtr make(const std::function<void(typename G::Constraint&)>& configure) {
    return std::make_shared<const G>(configure);
}

// A generator with every default.
template <class G> GeneratorPtr make() {
    return std::make_shared<const G>();
}

inline GeneratorPtr mix(std::vector<GeneratorPtr> generators) {
    return std::make_shared<const MathGenerator::MixProblemGenerator>(std::move(generators));
}

// Appends a video lesson with the shipped identifier for its key (empty when there is none).
inline void addVideo(Common::SubjectVariations& subject, const std::string& chapter,
                     const std::string& title) {
    const Common::VideoVariation probe(subject.subject(), chapter, {}, title);
    subject.addVideo(chapter, title, videoIdFor(probe.key()));
}

} // namespace Velquor::CatalogSupport

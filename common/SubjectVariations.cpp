/*
 * Appends entries to a subject's list. Each entry is built in place inside the variant with this
 * subject's name, and a reference to the new alternative is returned.
 */
#include "common/SubjectVariations.h"

#include <utility>

namespace Common {

const ProblemVariation&
SubjectVariations::addProblem(std::string chapter, std::string_view title,
                              std::shared_ptr<const MathGenerator::ProblemGenerator> generator) {
    // The returned reference stays valid only until a later append reallocates the vector.
    auto& added = variations_.emplace_back(std::in_place_type<ProblemVariation>, subject_,
                                           std::move(chapter), title, std::move(generator));
    return std::get<ProblemVariation>(added);
}

const VideoVariation& SubjectVariations::addVideo(std::string chapter, std::string title,
                                                  std::string videoId) {
    auto& added =
        variations_.emplace_back(std::in_place_type<VideoVariation>, subject_, std::move(chapter),
                                 std::move(videoId), std::move(title));
    return std::get<VideoVariation>(added);
}

} // namespace Common

#pragma once

#include "MathGenerator/Explanation.h"
#include "ZudoVire/ZudoVire.h"

#include <cstddef>
#include <string>
#include <vector>

// A statement or an explanation as a teacher reads it to a learner who cannot read yet: the
// text in order, formulas in words ("What is 3 quarters plus one half?"), and the widgets'
// content where a listener needs it (the choices, the tiles of an ordering task, the columns of
// a matcher). Nothing that is the answer is read out: a number frame whose counters the learner
// is to count is named, not counted; pictures are left for the eyes.
namespace ReadAloud {

// One stretch read as one utterance. A speaker says the parts one after another, so the part
// under way is known from the engine's own state changes, word boundaries or not.
struct SpokenPart {
    std::string text;
    // The root block of the document (or the explanation step) the text reads.
    std::size_t source = 0;
    friend bool operator==(const SpokenPart&, const SpokenPart&) = default;
};

// The blocks that say something, in reading order; each ends as a sentence.
std::vector<SpokenPart> spokenParts(const ZudoVire::ZudoVire& document);

// The steps that say something: math text with its formulas in words, attributed text with
// its column layouts read line by line, a ZudoVire explanation as a document; images are
// silent.
std::vector<SpokenPart> spokenParts(const MathGenerator::Explanation& explanation);
std::string spokenStep(const MathGenerator::ExplanationStep& step);

// The parts joined by blanks.
std::string joined(const std::vector<SpokenPart>& parts);

// The whole text of a document, of an explanation.
inline std::string spokenText(const ZudoVire::ZudoVire& document) {
    return joined(spokenParts(document));
}
inline std::string spokenText(const MathGenerator::Explanation& explanation) {
    return joined(spokenParts(explanation));
}

// The short words said after an answer.
std::string answerWord(bool correct);

} // namespace ReadAloud

#pragma once

#include "MathGenerator/ProblemGenerator.h"

#include <memory>
#include <vector>

namespace MathGenerator {

// Hands each request to one of its generators, chosen uniformly, and returns that generator's
// problem unchanged. An empty list is a programming error and stops the program.
class MixProblemGenerator final : public ProblemGenerator {
public:
    explicit MixProblemGenerator(std::vector<std::shared_ptr<const ProblemGenerator>> generators);

    std::shared_ptr<const Problem> generate() const override;
    std::string_view typeName() const override { return "MixProblemGenerator"; }
    const std::vector<std::shared_ptr<const ProblemGenerator>>& generators() const {
        return generators_;
    }

private:
    std::vector<std::shared_ptr<const ProblemGenerator>> generators_;
};

} // namespace MathGenerator

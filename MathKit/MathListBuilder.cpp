#include "MathKit/MathListBuilder.h"

namespace MathKit {

std::optional<MathList> buildMathList(std::string_view, std::string* error) {
    if (error)
        *error = "not implemented yet";
    return std::nullopt;
}

} // namespace MathKit

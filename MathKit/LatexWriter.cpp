#include "MathKit/MathListBuilder.h"

namespace MathKit {

std::string toLatex(const MathList&) {
    return {};
}

} // namespace MathKit

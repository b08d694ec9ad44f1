// Any bytes: the builder either refuses them with a reason or builds a list, and every list it
// builds writes back to LaTeX that builds to an equal list, finalised or not.
#include "MathKit/MathListBuilder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto list = MathKit::buildMathList(text, &error);
    if (!list) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    auto again = MathKit::buildMathList(MathKit::toLatex(*list));
    if (!again || !(*again == *list))
        __builtin_trap();

    MathKit::MathList finalized = list->finalized();
    if (!(finalized.finalized() == finalized))
        __builtin_trap();
    auto rebuilt = MathKit::buildMathList(MathKit::toLatex(finalized));
    if (!rebuilt || !(rebuilt->finalized() == finalized))
        __builtin_trap();
    (void)finalized.description();
    return 0;
}

// Any bytes: the fraction parser gives a fraction or nothing, never stops the program, and what
// it gives reads back the same from its own text form.
#include "fraction-kit/Fraction.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto fraction = Rerodi::Fraction::fromText(text);
    if (!fraction)
        return 0;
    auto again = Rerodi::Fraction::fromText(fraction->description());
    if (!again || !again->isIdentical(*fraction))
        __builtin_trap();
    auto latex = fraction->latex();
    auto value = fraction->doubleValue();
    (void)latex;
    (void)value;
    return 0;
}

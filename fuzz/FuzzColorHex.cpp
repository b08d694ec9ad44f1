// The hexadecimal colour reader takes text from content and options: any bytes must give a
// colour or none, never a crash, and every colour it gives must be valid and read back alike.
#include "geometry/Color.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto color = Geometry::Color::fromHex(text);
    if (!color) {
        return 0;
    }
    if (text.size() != 7 && text.size() != 9) {
        __builtin_trap();
    }
    for (const double c : {color->red, color->green, color->blue, color->alpha}) {
        if (!(c >= 0 && c <= 1)) {
            __builtin_trap();
        }
    }
    const auto again = Geometry::Color::fromHex(color->hexString());
    if (!again || !again->approxEquals(*color, 1e-12)) {
        __builtin_trap();
    }
    return 0;
}

// Widget options in quennet-cli's JSON form, as quennet-render --widgets reads them: any text
// gives widget options or a WidgetsJsonError with a message, never a crash.
#include "tools/render/WidgetsJson.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& widget : Render::readWidgetsJson(text))
            if (!widget.options)
                __builtin_trap();
    } catch (const Render::WidgetsJsonError& e) {
        if (std::string(e.what()).empty())
            __builtin_trap();
    }
    return 0;
}

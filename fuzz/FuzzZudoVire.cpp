// Any bytes: the parser either builds a tree or reports a ParseError; nothing else.
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVire/ZudoVire.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        ZudoVire::ZudoVire doc(text, {{"choices-0", 1}});
        auto description = doc.description();
        if (doc.content() != text) __builtin_trap();
        (void)description;
    } catch (const ZudoVire::ParseError&) {
    }
    return 0;
}

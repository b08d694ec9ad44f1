// quennet-render's command line, split at zero bytes: any arguments give a command or an
// ArgumentError whose message is one line, never a crash; a command's values are in range.
#include "FuzzArguments.h"
#include "tools/render/RenderArguments.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = fuzzArguments(data, size);
    try {
        const Render::Command command = Render::parseArguments(args);
        if (const auto* latex = std::get_if<Render::LatexCommand>(&command)) {
            if (latex->out.empty() || !(latex->size > 0 && latex->size <= 500))
                __builtin_trap();
        } else if (const auto* field = std::get_if<Render::FieldCommand>(&command)) {
            if (field->out.empty())
                __builtin_trap();
        }
    } catch (const Render::ArgumentError& e) {
        const std::string message = e.what();
        if (message.empty() || message.find('\n') != std::string::npos)
            __builtin_trap();
    }
    return 0;
}

// Any command line after `quennet-cli generate`: NUL bytes separate the arguments. The reader
// gives arguments or a message, never stops the program, and what it gives comes from the input.
#include "tools/GenerateArguments.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            end = text.size();
        args.emplace_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }

    const auto parsed = Cli::parseGenerateArguments(args);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        if (message->empty() || message->find('\n') != std::string::npos)
            __builtin_trap();
        return 0;
    }
    const auto& request = std::get<Cli::GenerateArguments>(parsed);
    if (request.count < 1 || request.count > Cli::maxGenerateCount)
        __builtin_trap();
    if (std::find(args.begin(), args.end(), request.key) == args.end())
        __builtin_trap();
    if (request.tries.size() > args.size())
        __builtin_trap();
    return 0;
}

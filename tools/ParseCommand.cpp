/*
 * Reads all of standard input as ZudoVire text and prints its node tree; a parse error goes to
 * standard error with exit code 1, while other exceptions reach the handler in main.
 */
#include "tools/Command.h"

#include "ZudoVire/ZudoVire.h"

#include <iostream>
#include <iterator>
#include <string>

namespace Cli {

int runParse(std::span<const std::string_view> args) {
    if (!args.empty()) return usageError("parse takes no arguments; it reads standard input");
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    try {
        ZudoVire::ZudoVire doc(std::move(text));
        std::cout << doc.description() << "\n";
        return exitOk;
    } catch (const ZudoVire::ParseError& e) {
        std::cerr << e.what() << "\n";
        return exitFailure;
    }
}

} // namespace Cli

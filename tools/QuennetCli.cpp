// quennet-cli: the core of Quennet on the command line, for content checks and scripting.
#include "tools/Command.h"

#include <cstdio>
#include <iostream>
#include <vector>

namespace Cli {

// Every command reports bad arguments through here, so all such messages share the prefix, the
// pointer to --help and exit code 2.
int usageError(std::string_view message) {
    std::cerr << "quennet-cli: " << message << " (see quennet-cli --help)\n";
    return exitUsage;
}

namespace {

// The table sets the order of the help text; main picks the first entry whose name equals the
// first argument exactly.
const Command commands[] = {
    {"parse", "parse", "read ZudoVire text on standard input and print its node tree", runParse},
    {"eval", "eval [--latex] TEXT",
     "evaluate typed math (infix, or LaTeX with --latex) in single precision", runEval},
    {"catalog", "catalog", "list every variation of the curriculum, one JSON object per line",
     runCatalog},
    {"generate", "generate KEY [-n N] [--seed N] [--try TEXT]...",
     "make N problems (default 1) of the variation KEY, one JSON object per line; each --try "
     "TEXT is judged by the problem's math-input answer test",
     runGenerate},
    {"report", "report --data-dir DIR [--learner NAME] --csv|--json",
     "read the learners' attempts from the store in DIR (read-only): every attempt as CSV, or "
     "the progress report as JSON",
     runReport},
};

void printHelp() {
    std::cout << "quennet-cli: the Quennet core on the command line\n\nUsage:\n";
    for (const auto& c : commands) {
        std::cout << "  quennet-cli " << c.usage << "\n      " << c.summary << "\n";
    }
    std::cout << "  quennet-cli --help\n      show this text\n\n"
                 "Exit codes: 0 success, 1 the input was rejected, 2 bad arguments.\n";
}

} // namespace

} // namespace Cli

int main(int argc, char** argv) {
    // argv[0], the program name, is dropped.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty())
        return Cli::usageError("missing command");
    // Help is recognized only as the first argument; after a command name it goes to that command.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        Cli::printHelp();
        return Cli::exitOk;
    }
    for (const auto& c : Cli::commands) {
        if (args[0] == c.name) {
            try {
                // The command gets only the arguments after its name; any std::exception it lets
                // out becomes a message and exit code 1.
                return c.run(std::span(args).subspan(1));
            } catch (const std::exception& e) {
                std::cerr << "quennet-cli: " << e.what() << "\n";
                return Cli::exitFailure;
            }
        }
    }
    // An unknown command is a usage error, not a failure of the input.
    return Cli::usageError("unknown command '" + std::string(args[0]) + "'");
}

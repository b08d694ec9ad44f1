#pragma once

#include <span>
#include <string_view>

namespace Cli {

// Exit codes of the tool.
inline constexpr int exitOk = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;

struct Command {
    std::string_view name;
    std::string_view usage;   // one line, after "quennet-cli "
    std::string_view summary; // what it does
    int (*run)(std::span<const std::string_view> args);
};

// Prints "quennet-cli: <message>" and returns the usage exit code.
int usageError(std::string_view message);

int runParse(std::span<const std::string_view> args);
int runEval(std::span<const std::string_view> args);
int runCatalog(std::span<const std::string_view> args);
int runGenerate(std::span<const std::string_view> args);
int runReport(std::span<const std::string_view> args);

} // namespace Cli

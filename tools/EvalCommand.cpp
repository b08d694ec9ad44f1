#include "tools/Command.h"

#include "Numerics/Expression.h"
#include "Numerics/ExpressionParser.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace Cli {

namespace {

// "--" followed by a letter is an option; anything else, "-2^2" and "--2" included, is math.
bool isOption(std::string_view arg) {
    return arg.size() > 2 && arg.starts_with("--") &&
           std::isalpha(static_cast<unsigned char>(arg[2]));
}

std::string formatValue(float value) {
    // NaN prints the same whatever its sign bit, so the output stays stable.
    if (std::isnan(value))
        return "nan";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

} // namespace

int runEval(std::span<const std::string_view> args) {
    bool latex = false;
    bool optionsEnded = false;
    std::optional<std::string_view> text;
    for (std::string_view arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--latex") {
            latex = true;
        } else if (!optionsEnded && isOption(arg)) {
            return usageError("eval: unknown option '" + std::string(arg) + "'");
        } else if (text) {
            return usageError("eval takes one TEXT; quote it to keep blanks");
        } else {
            text = arg;
        }
    }
    if (!text)
        return usageError("eval: missing TEXT");

    std::optional<Numerics::Expression> expression;
    if (latex) {
        Numerics::ExpressionParser converted(Numerics::fromLatex, *text);
        std::cout << "infix: " << converted.string() << "\n";
        expression.emplace(Numerics::fromLatex, std::string(*text));
    } else {
        expression.emplace(std::string(*text));
    }
    const float value = expression->evaluate();
    if (expression->error()) {
        const auto& node = expression->node();
        // A tree that parsed but could not be evaluated has no message of its own.
        const std::string message = node->kind() == Numerics::ExpressionNode::Kind::error
                                        ? node->description()
                                        : "evaluation failed";
        std::cout << "error: " << message << "\n";
        return exitFailure;
    }
    std::cout << "value: " << formatValue(value) << "\n";
    return exitOk;
}

} // namespace Cli

// Any bytes, read as infix and as LaTeX: every path ends in a tree or an error node, and an
// error node always evaluates to the error value with the error flag set.
#include "Numerics/Expression.h"
#include "Numerics/ExpressionParser.h"
#include "Numerics/Tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool endsOperand(const Numerics::Token& t) {
    using Kind = Numerics::Token::Kind;
    return t.kind() == Kind::number || t.kind() == Kind::closedBracket ||
           t.kind() == Kind::constant;
}

bool startsOperand(const Numerics::Token& t) {
    using Kind = Numerics::Token::Kind;
    return t.kind() == Kind::number || t.kind() == Kind::openBracket || t.kind() == Kind::constant;
}

void checkTokens(const std::string& text) {
    Numerics::Tokenizer tokenizer;
    tokenizer.tokenize(text);
    const auto& tokens = tokenizer.tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind() == Numerics::Token::Kind::number) {
            const std::string& number = tokens[i].numberValue();
            int points = 0;
            if (number.empty())
                __builtin_trap();
            for (char c : number) {
                if (c == '.')
                    ++points;
                else if (c < '0' || c > '9')
                    __builtin_trap();
            }
            if (points > 1)
                __builtin_trap();
        }
        // Implicit multiplication leaves no two operands side by side.
        if (i > 0 && endsOperand(tokens[i - 1]) && startsOperand(tokens[i]))
            __builtin_trap();
    }
}

void checkExpression(Numerics::Expression expression) {
    if (!expression.node())
        __builtin_trap();
    const float value = expression.evaluate();
    if (expression.node()->kind() == Numerics::ExpressionNode::Kind::error &&
        (!expression.error() || value != Numerics::expressionErrorValue))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkTokens(text);
    checkExpression(Numerics::Expression(text));
    checkExpression(Numerics::Expression(Numerics::fromLatex, text));
    return 0;
}

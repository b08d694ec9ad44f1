#pragma once

#include "Numerics/Expression.h"
#include "Numerics/LatexParser.h"
#include "Numerics/Token.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Numerics {

// Operator-precedence parser from infix text to an expression tree.
class ExpressionParser {
public:
    explicit ExpressionParser(std::string string);
    // Converts the LaTeX first; a conversion message becomes this parser's first message.
    ExpressionParser(FromLatex, std::string_view latex);
    // The same with a converter made beforehand (for a math list at hand).
    explicit ExpressionParser(LatexParser converter);

    // The tree's root, or an ErrorNode with the first message. Later calls return the same node.
    ExpressionNodePtr parse();

    // Deeper trees are refused so that evaluating and releasing them stays within the stack.
    static constexpr std::size_t maximumDepth = 1000;

    const std::string& string() const { return string_; }
    const std::vector<ExpressionNodePtr>& expressionStack() const { return expressionStack_; }
    const std::vector<Token>& operatorionStack() const { return operatorionStack_; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }

private:
    void fail(std::string message);
    void reduce();
    void push(ExpressionNodePtr node, std::size_t depth);
    bool pop(ExpressionNodePtr& node, std::size_t& depth);
    void pushOperation(const Token& token, int threshold);

    std::string string_;
    std::vector<ExpressionNodePtr> expressionStack_;
    std::vector<std::size_t> depths_; // the height of each tree on expressionStack_
    std::vector<Token> operatorionStack_;
    std::optional<std::string> errorMessage_;
    std::optional<std::string> conversionMessage_; // kept apart: the tokenizer replaces the other
    ExpressionNodePtr result_;
};

} // namespace Numerics

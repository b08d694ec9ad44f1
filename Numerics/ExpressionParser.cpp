/*
 * Builds an expression tree from infix text by operator precedence. Operands go onto
 * expressionStack_, with each tree's height kept in the parallel depths_ stack. Operations and
 * open brackets go onto operatorionStack_, and reduce() turns the top operation plus one or two
 * operands into a node. parse() tokenizes, walks the tokens, drains the operations and requires
 * exactly one tree to remain. fail() keeps only the first message, and the result, tree or error
 * node, is cached.
 */
#include "Numerics/ExpressionParser.h"

#include "Numerics/Tokenizer.h"

#include <algorithm>

namespace Numerics {

ExpressionParser::ExpressionParser(std::string string) : string_(std::move(string)) {}

ExpressionParser::ExpressionParser(FromLatex, std::string_view latex)
    : ExpressionParser(LatexParser(latex)) {}

ExpressionParser::ExpressionParser(LatexParser converter) {
    string_ = converter.convert();
    errorMessage_ = converter.errorMessage();
    // Stored twice because parse() replaces errorMessage_ with the tokenizer's message.
    conversionMessage_ = converter.errorMessage();
}

void ExpressionParser::fail(std::string message) {
    // Later failures never overwrite the first message.
    if (!errorMessage_)
        errorMessage_ = std::move(message);
}

void ExpressionParser::push(ExpressionNodePtr node, std::size_t depth) {
    expressionStack_.push_back(std::move(node));
    depths_.push_back(depth);
}

bool ExpressionParser::pop(ExpressionNodePtr& node, std::size_t& depth) {
    if (expressionStack_.empty())
        return false;
    node = std::move(expressionStack_.back());
    depth = depths_.back();
    expressionStack_.pop_back();
    depths_.pop_back();
    return true;
}

void ExpressionParser::reduce() {
    if (operatorionStack_.empty()) {
        fail("Mission operation or operand");
        return;
    }
    // The top can be an open bracket left unclosed, as in "2+(3". That case fails here.
    const Token top = operatorionStack_.back();
    operatorionStack_.pop_back();
    if (!top.isOperation()) {
        fail("Mission operation or operand");
        return;
    }
    ExpressionNodePtr right;
    std::size_t rightDepth = 0;
    // The operand pushed last is the right one, so it is popped first.
    if (!pop(right, rightDepth)) {
        fail("Mission operation or operand");
        return;
    }
    if (top.kind() == Token::Kind::binaryOperation) {
        ExpressionNodePtr left;
        std::size_t leftDepth = 0;
        if (!pop(left, leftDepth)) {
            fail("Binary operation needs 2 operands but found 1");
            return;
        }
        // Leaves have depth 1. In (2+3)*4, + has depth 2 and * has depth 3. Any node above
        // maximumDepth fails.
        const std::size_t depth = std::max(leftDepth, rightDepth) + 1;
        if (depth > maximumDepth) {
            fail("Expression nested too deeply");
            return;
        }
        push(std::make_shared<BinaryOperationNode>(top.binaryOperationValue(), std::move(left),
                                                   std::move(right)),
             depth);
    } else {
        if (rightDepth + 1 > maximumDepth) {
            fail("Expression nested too deeply");
            return;
        }
        push(std::make_shared<UnaryOperationNode>(top.unaryOperationValue(), std::move(right)),
             rightDepth + 1);
    }
}

// Reduces pending operations that bind at least as strongly as `threshold`, then pushes.
void ExpressionParser::pushOperation(const Token& token, int threshold) {
    while (!errorMessage_ && !operatorionStack_.empty()) {
        const Token& top = operatorionStack_.back();
        int topPrecedence;
        if (top.kind() == Token::Kind::binaryOperation)
            topPrecedence = precedence(top.binaryOperationValue());
        else if (top.kind() == Token::Kind::unaryOperation)
            topPrecedence = precedence(top.unaryOperationValue());
        else
            break; // an open bracket
        // For left-associative operations the threshold equals the precedence, so "2-3-4" reduces
        // (2-3) first. A right-associative one adds 1, leaving an equal top pending: x o y o z
        // becomes x o (y o z).
        if (topPrecedence < threshold)
            break;
        // reduce() can fail, which ends the loop through errorMessage_.
        reduce();
    }
    operatorionStack_.push_back(token);
}

ExpressionNodePtr ExpressionParser::parse() {
    if (result_)
        return result_;

    Tokenizer tokenizer;
    tokenizer.tokenize(string_);
    // Replaces any LaTeX conversion message; that message is reapplied after the walk.
    errorMessage_ = tokenizer.errorMessage();

    for (const Token& token : tokenizer.tokens()) {
        if (errorMessage_)
            break;
        switch (token.kind()) {
        case Token::Kind::number:
            push(std::make_shared<NumberNode>(token.numberValue()), 1);
            break;
        case Token::Kind::constant:
            push(std::make_shared<ConstantNode>(token.constantValue()), 1);
            break;
        case Token::Kind::openBracket:
            operatorionStack_.push_back(token);
            break;
        case Token::Kind::closedBracket:
            // Reduces until the matching open bracket, which is discarded. An empty stack fails,
            // and the failure ends the loop.
            while (!errorMessage_) {
                if (operatorionStack_.empty()) {
                    fail("Missing open bracket");
                } else if (operatorionStack_.back().kind() == Token::Kind::openBracket) {
                    operatorionStack_.pop_back();
                    break;
                } else {
                    reduce();
                }
            }
            break;
        case Token::Kind::binaryOperation: {
            const BinaryOperation o = token.binaryOperationValue();
            const int threshold =
                precedence(o) + (associativity(o) == OperationAssociativity::right ? 1 : 0);
            pushOperation(token, threshold);
            break;
        }
        case Token::Kind::unaryOperation:
            // The +1 keeps pending operations of equal precedence, so "--2" stacks both minuses
            // before either is reduced.
            pushOperation(token, precedence(token.unaryOperationValue()) + 1);
            break;
        }
    }

    // A leftover open bracket makes reduce() fail here.
    while (!errorMessage_ && !operatorionStack_.empty())
        reduce();
    // An empty text leaves 0 trees, and two adjacent operands leave 2.
    if (expressionStack_.size() != 1)
        fail("More than one expression left: " + std::to_string(expressionStack_.size()));
    // A LaTeX conversion that failed yet left readable text behind must not pass as an answer.
    if (conversionMessage_)
        fail(*conversionMessage_);

    if (errorMessage_)
        result_ = std::make_shared<ErrorNode>(*errorMessage_);
    else
        result_ = expressionStack_.front();
    return result_;
}

} // namespace Numerics

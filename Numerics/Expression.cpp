/*
 * Turns typed math, infix or LaTeX, into a tree once at construction and evaluates it recursively
 * in single precision. Number text is read in the C locale, so "2.5" parses the same under any
 * process locale. A failure anywhere in the tree sets one shared error flag that evaluate() turns
 * into expressionErrorValue. sameValue builds on this to compare a learner's LaTeX answer with the
 * expected one.
 */
#include "Numerics/Expression.h"

#include "Numerics/ExpressionParser.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace Numerics {

namespace {

// The C locale, whatever the process locale is: a decimal point is always ".".
locale_t cLocale() {
    // Created once on first use and kept for the process. A null result is checked by the caller.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Reads the whole text as a float, refusing leading white space and trailing characters.
bool readFloat(const std::string& text, float& out) {
    // strtof would skip leading white space, so it is refused here, as is an empty text.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    const locale_t locale = cLocale();
    // Without a C locale no number can be read, so every number fails.
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    char* end = nullptr;
    out = strtof_l(text.c_str(), &end, locale);
    // The whole text must be consumed: "2.5" gives 2.5, while "2.5x" stops early and fails.
    return end == text.c_str() + text.size();
}

float evaluateNode(const ExpressionNode& node, bool& error) {
    switch (node.kind()) {
    case ExpressionNode::Kind::number: {
        float value;
        // An unreadable number does not stop the walk; it only marks the flag.
        if (readFloat(static_cast<const NumberNode&>(node).value, value))
            return value;
        error = true;
        return expressionErrorValue;
    }
    case ExpressionNode::Kind::constant:
        return value(static_cast<const ConstantNode&>(node).constant);
    case ExpressionNode::Kind::binaryOperation: {
        const auto operation = static_cast<const BinaryOperationNode&>(node).operation;
        const auto& children = node.children();
        // Folds the children from left to right. Parser trees always give two. Float division by
        // zero yields an infinity or NaN, not an error.
        float result = evaluateNode(*children.front(), error);
        for (std::size_t i = 1; i < children.size(); ++i) {
            const float operand = evaluateNode(*children[i], error);
            switch (operation) {
            case BinaryOperation::add:
                result += operand;
                break;
            case BinaryOperation::subtract:
                result -= operand;
                break;
            case BinaryOperation::multiply:
                result *= operand;
                break;
            case BinaryOperation::divide:
                result /= operand;
                break;
            case BinaryOperation::exponent:
                result = std::pow(result, operand);
                break;
            }
        }
        return result;
    }
    case ExpressionNode::Kind::unaryOperation: {
        const float operand = evaluateNode(*node.children().front(), error);
        return static_cast<const UnaryOperationNode&>(node).operation == UnaryOperation::minus
                   ? -operand
                   : operand;
    }
    case ExpressionNode::Kind::error:
        break;
    }
    // Reached only for an error node met inside a tree.
    return 0;
}

} // namespace

Expression::Expression(std::string infix) : node_(ExpressionParser(std::move(infix)).parse()) {}

Expression::Expression(FromLatex, std::string latex)
    : node_(ExpressionParser(fromLatex, latex).parse()) {}

float Expression::evaluate() {
    // A root error node means the parse failed, so nothing is evaluated.
    if (node_->kind() == ExpressionNode::Kind::error) {
        error_ = true;
        return expressionErrorValue;
    }
    // Clears the flag so that each call reports afresh.
    error_ = false;
    const float result = evaluateNode(*node_, error_);
    return error_ ? expressionErrorValue : result;
}

bool Expression::sameValue(std::string expectedLatex, std::string learnerLatex) {
    Expression expected(fromLatex, std::move(expectedLatex));
    Expression learner(fromLatex, std::move(learnerLatex));
    const float expectedValue = expected.evaluate();
    const float learnerValue = learner.evaluate();
    // Both must evaluate without error. A NaN difference fails the < test, so NaN answers never
    // match.
    return !expected.error() && !learner.error() && std::fabs(expectedValue - learnerValue) < 1e-5f;
}

} // namespace Numerics

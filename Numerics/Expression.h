#pragma once

#include "Numerics/Token.h"

#include <memory>
#include <string>
#include <vector>

namespace Numerics {

// Selects the LaTeX constructors of ExpressionParser and Expression.
struct FromLatex {
    explicit FromLatex() = default;
};
inline constexpr FromLatex fromLatex{};

class ExpressionNode;
using ExpressionNodePtr = std::shared_ptr<const ExpressionNode>;

// A node of an expression tree. Trees are immutable once built.
class ExpressionNode {
public:
    enum class Kind { number, constant, binaryOperation, unaryOperation, error };

    virtual ~ExpressionNode() = default;
    Kind kind() const { return kind_; }
    const std::vector<ExpressionNodePtr>& children() const { return children_; }
    // The node's own text form: the number, "π", the operation's character or the message.
    virtual std::string description() const = 0;

protected:
    ExpressionNode(Kind kind, std::vector<ExpressionNodePtr> children)
        : kind_(kind), children_(std::move(children)) {}

private:
    Kind kind_;
    std::vector<ExpressionNodePtr> children_;
};

class NumberNode final : public ExpressionNode {
public:
    explicit NumberNode(std::string value)
        : ExpressionNode(Kind::number, {}), value(std::move(value)) {}
    std::string description() const override { return value; }
    const std::string value;
};

class ConstantNode final : public ExpressionNode {
public:
    explicit ConstantNode(Constant constant)
        : ExpressionNode(Kind::constant, {}), constant(constant) {}
    std::string description() const override { return "\u03C0"; }
    const Constant constant;
};

class BinaryOperationNode final : public ExpressionNode {
public:
    BinaryOperationNode(BinaryOperation operation, ExpressionNodePtr left, ExpressionNodePtr right)
        : ExpressionNode(Kind::binaryOperation, {std::move(left), std::move(right)}),
          operation(operation) {}
    std::string description() const override { return std::string(character(operation)); }
    const BinaryOperation operation;
};

class UnaryOperationNode final : public ExpressionNode {
public:
    UnaryOperationNode(UnaryOperation operation, ExpressionNodePtr operand)
        : ExpressionNode(Kind::unaryOperation, {std::move(operand)}), operation(operation) {}
    std::string description() const override { return std::string(character(operation)); }
    const UnaryOperation operation;
};

class ErrorNode final : public ExpressionNode {
public:
    explicit ErrorNode(std::string message)
        : ExpressionNode(Kind::error, {}), message(std::move(message)) {}
    std::string description() const override { return message; }
    const std::string message;
};

// What a failed evaluation yields: −123.4567 in single precision.
inline constexpr float expressionErrorValue = -123.4567f;

// Typed math held as a tree and evaluated in single precision. The tree is built at once;
// a text that does not parse gives an ErrorNode, never an exception.
class Expression {
public:
    explicit Expression(std::string infix);
    Expression(FromLatex, std::string latex);

    const ExpressionNodePtr& node() const { return node_; }
    // False until an evaluation fails; every evaluate() sets it afresh.
    bool error() const { return error_; }

    float evaluate();

    // The value check of typed answers: both LaTeX texts are evaluated, the expected one first,
    // and they match when neither fails and the values differ by less than 1e-5.
    static bool sameValue(std::string expectedLatex, std::string learnerLatex);

private:
    ExpressionNodePtr node_;
    bool error_ = false;
};

} // namespace Numerics

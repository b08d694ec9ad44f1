/*
 * Defines the tokens of typed math and the operator facts an operator-precedence parser needs. The
 * operation enums get their one-character text, precedence and associativity from free constexpr
 * functions. Token is a tagged value: a Kind plus one field per payload, created only through
 * static factories, each of which sets the kind and its matching field. Equality and description
 * read only the payload of the token's kind, and unused fields keep their defaults.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Numerics {

enum class BinaryOperation { add, subtract, multiply, divide, exponent };
enum class UnaryOperation { positive, minus };
enum class Constant { pi };
// Associativity settles operators of equal precedence: left reads 8-3-2 as (8-3)-2 = 3, right
// reads 2^3^2 as 2^(3^2) = 512.
enum class OperationAssociativity { left, right };

// The one-character texts of the operations ("+", "-", "*", "/", "^").
constexpr std::string_view character(BinaryOperation operation) {
    switch (operation) {
    case BinaryOperation::add:
        return "+";
    case BinaryOperation::subtract:
        return "-";
    case BinaryOperation::multiply:
        return "*";
    case BinaryOperation::divide:
        return "/";
    case BinaryOperation::exponent:
        return "^";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}
constexpr std::string_view character(UnaryOperation operation) {
    // Any value other than minus gives "+".
    return operation == UnaryOperation::minus ? "-" : "+";
}

// Binding strength and direction that drive the operator-precedence parser.
constexpr int precedence(BinaryOperation operation) {
    // Unary operations, at 3, rank above multiply and divide and below exponent; with higher
    // values binding tighter, -2^2 reads as -(2^2) = -4, while in -2*3 the minus applies first.
    switch (operation) {
    case BinaryOperation::add:
    case BinaryOperation::subtract:
        return 0;
    case BinaryOperation::multiply:
    case BinaryOperation::divide:
        return 1;
    case BinaryOperation::exponent:
        return 4;
    }
    return 0;
}
constexpr OperationAssociativity associativity(BinaryOperation operation) {
    return operation == BinaryOperation::exponent ? OperationAssociativity::right
                                                  : OperationAssociativity::left;
}
constexpr int precedence(UnaryOperation) {
    return 3;
}
constexpr OperationAssociativity associativity(UnaryOperation) {
    return OperationAssociativity::right;
}

// The single-precision value of a constant.
constexpr float value(Constant) {
    // pi is the only constant. As a float it agrees with the exact value to only about seven
    // significant digits.
    return 3.1415927f;
}

// One lexical unit of typed math. Only the payload of the token's kind is meaningful.
class Token {
public:
    enum class Kind {
        binaryOperation,
        unaryOperation,
        number,
        openBracket,
        closedBracket,
        constant
    };

    // Each factory sets the kind and only the payload field of that kind.
    static Token binaryOperation(BinaryOperation operation) {
        Token t(Kind::binaryOperation);
        t.binary_ = operation;
        return t;
    }
    static Token unaryOperation(UnaryOperation operation) {
        Token t(Kind::unaryOperation);
        t.unary_ = operation;
        return t;
    }
    static Token number(std::string value) {
        Token t(Kind::number);
        t.number_ = std::move(value);
        return t;
    }
    // Brackets carry no payload, so the kind alone describes them.
    static Token openBracket() { return Token(Kind::openBracket); }
    static Token closedBracket() { return Token(Kind::closedBracket); }
    static Token constant(Constant value) {
        Token t(Kind::constant);
        t.constant_ = value;
        return t;
    }

    Kind kind() const { return kind_; }
    bool isOperation() const {
        return kind_ == Kind::binaryOperation || kind_ == Kind::unaryOperation;
    }
    bool isBinary(BinaryOperation operation) const {
        return kind_ == Kind::binaryOperation && binary_ == operation;
    }

    // These accessors do not check the kind; on a token of another kind they return that field's
    // default: add, positive, an empty string or pi.
    BinaryOperation binaryOperationValue() const { return binary_; }
    UnaryOperation unaryOperationValue() const { return unary_; }
    // Numbers stay text, such as "2.5", exactly as typed.
    const std::string& numberValue() const { return number_; }
    Constant constantValue() const { return constant_; }

    // Debug text such as "binaryOperation(*)" or "number(2.5)".
    std::string description() const {
        switch (kind_) {
        case Kind::binaryOperation:
            return "binaryOperation(" + std::string(character(binary_)) + ")";
        case Kind::unaryOperation:
            return "unaryOperation(" + std::string(character(unary_)) + ")";
        case Kind::number:
            return "number(" + number_ + ")";
        case Kind::openBracket:
            return "openBracket";
        case Kind::closedBracket:
            return "closedBracket";
        case Kind::constant:
            // pi is the only constant, so the text is fixed.
            return "constant(pi)";
        }
        return "?";
    }

    friend bool operator==(const Token& a, const Token& b) {
        if (a.kind_ != b.kind_)
            return false;
        // Only the payload that belongs to the kind is compared, so differences in unused fields
        // never matter.
        switch (a.kind_) {
        case Kind::binaryOperation:
            return a.binary_ == b.binary_;
        case Kind::unaryOperation:
            return a.unary_ == b.unary_;
        case Kind::number:
            return a.number_ == b.number_;
        case Kind::constant:
            return a.constant_ == b.constant_;
        // Brackets are equal by kind alone.
        default:
            return true;
        }
    }

private:
    // Private, so a token can only be made through the factories, which keep kind and payload in
    // step.
    explicit Token(Kind kind) : kind_(kind) {}

    Kind kind_;
    // Unused payload fields keep these defaults.
    BinaryOperation binary_ = BinaryOperation::add;
    UnaryOperation unary_ = UnaryOperation::positive;
    std::string number_;
    Constant constant_ = Constant::pi;
};

} // namespace Numerics

#pragma once

#include "MathGenerator/Explanation.h"
#include "Numerics/Fraction.h"
#include "ZudoVire/ZudoVire.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace MathGenerator {

// An enumeration value written by its case name ("proper", "statement", ...).
struct EnumCase {
    std::string name;
    friend bool operator==(const EnumCase&, const EnumCase&) = default;
};

// The value of one field of a problem record.
using FieldValue = std::variant<std::int64_t, double, std::string, std::vector<std::int64_t>,
                                std::vector<std::string>, Numerics::Fraction, EnumCase, bool>;

// One field of a problem record by name, for tools that print problems.
struct ProblemField {
    std::string name;
    FieldValue value;
};

// A generated problem: the statement with its answer widgets, the base font size and an
// optional explanation. Concrete problems are immutable value records named <Topic>Problem.
class Problem {
public:
    explicit Problem(ZudoVire::ZudoVire statement,
                     std::shared_ptr<const Explanation> explanation = nullptr,
                     double fontSize = 20.0)
        : statement_(std::move(statement)), explanation_(std::move(explanation)),
          fontSize_(fontSize) {}
    virtual ~Problem() = default;

    // Point size the statement is shown at.
    virtual double fontSize() const { return fontSize_; }
    // Null when the problem has no explanation. A record may build it anew on each call.
    virtual std::shared_ptr<const Explanation> explanation() const { return explanation_; }
    const ZudoVire::ZudoVire& statement() const { return statement_; }

    // The record's type name ("AdditionProblem", ...).
    virtual std::string_view typeName() const = 0;
    // The record's fields other than statement, explanation and font size, in record order.
    virtual std::vector<ProblemField> fields() const = 0;

protected:
    Problem(const Problem&) = default;
    Problem& operator=(const Problem&) = default;

private:
    ZudoVire::ZudoVire statement_;
    std::shared_ptr<const Explanation> explanation_;
    double fontSize_;
};

} // namespace MathGenerator

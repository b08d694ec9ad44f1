#pragma once

#include "MathGenerator/Problem.h"
#include "Numerics/Random.h"

#include <functional>
#include <memory>
#include <utility>

namespace MathGenerator {

// Makes problems on demand. generate() changes nothing but the state of the random source, so
// a generator may be shared; the same problem may come twice in a row.
class ProblemGenerator {
public:
    virtual ~ProblemGenerator() = default;
    virtual std::shared_ptr<const Problem> generate() const = 0;
    // The generator's type name ("AdditionGenerator", ...).
    virtual std::string_view typeName() const = 0;
};

// Base of a generator of one record type P: generateProblem() returns the record itself,
// generate() the same record behind the common interface.
template <typename P> class TypedProblemGenerator : public ProblemGenerator {
public:
    virtual P generateProblem() const = 0;
    std::shared_ptr<const Problem> generate() const final {
        return std::make_shared<const P>(generateProblem());
    }
};

// Base of a generator with a constraint record C that is fixed once the generator exists: the
// plain constructor keeps every default, the other calls `configure` once on the defaults.
template <typename P, typename C> class ConstrainedGenerator : public TypedProblemGenerator<P> {
public:
    using Constraint = C;

    ConstrainedGenerator() : constraint_(std::make_shared<const C>()) {}
    explicit ConstrainedGenerator(const std::function<void(C&)>& configure)
        : constraint_(makeConfigured(configure)) {}

    const C& constraint() const { return *constraint_; }
    const std::shared_ptr<const C>& sharedConstraint() const { return constraint_; }

private:
    static std::shared_ptr<const C> makeConfigured(const std::function<void(C&)>& configure) {
        auto constraint = std::make_shared<C>();
        if (configure)
            configure(*constraint);
        return constraint;
    }
    std::shared_ptr<const C> constraint_;
};

// The random source generators draw from: Random::shared() unless a GeneratorRandomScope is
// active on this thread.
const Numerics::Random& generatorRandom();

// Makes generators on this thread draw from another source while it lives (scripted or seeded
// draws in tests, benchmarks). Scopes nest.
class GeneratorRandomScope {
public:
    explicit GeneratorRandomScope(std::shared_ptr<const Numerics::Random> random);
    ~GeneratorRandomScope();
    GeneratorRandomScope(const GeneratorRandomScope&) = delete;
    GeneratorRandomScope& operator=(const GeneratorRandomScope&) = delete;

private:
    std::shared_ptr<const Numerics::Random> random_;
    const Numerics::Random* previous_;
};

} // namespace MathGenerator

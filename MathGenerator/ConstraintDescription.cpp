/*
 * Turns each generator's constraint into one line of "name value" fields, and a generator into its
 * type name followed by those fields. The local Fields builder formats each kind of value and
 * joins the fields with ", ". describeAny tries a fixed list of generator types by dynamic cast
 * and calls the describe overload for the constraint of the first type that fits.
 * describeGenerator opens a mix and describes each of its generators in turn; a generator type
 * left out of the list in fieldsOf reads "no description".
 */
#include "MathGenerator/ConstraintDescription.h"

#include "MathGenerator/AdditionGenerator.h"
#include "MathGenerator/AdditionNumFrameGenerator.h"
#include "MathGenerator/CountingChoiceGenerator.h"
#include "MathGenerator/CountingNumFrameGenerator.h"
#include "MathGenerator/DecimalAddGenerator.h"
#include "MathGenerator/DecimalCompareGenerator.h"
#include "MathGenerator/DecimalFromFractionGenerator.h"
#include "MathGenerator/DecimalRoundingGenerator.h"
#include "MathGenerator/DecimalSubtractGenerator.h"
#include "MathGenerator/DecimalToFractionGenerator.h"
#include "MathGenerator/DegreesToRadiansGenerator.h"
#include "MathGenerator/DivisibilityGenerator.h"
#include "MathGenerator/DivisionGenerator.h"
#include "MathGenerator/EarlyAdditionGenerator.h"
#include "MathGenerator/EarlySubtractionGenerator.h"
#include "MathGenerator/EvenOddGenerator.h"
#include "MathGenerator/FractionAddGenerator.h"
#include "MathGenerator/FractionCompareGenerator.h"
#include "MathGenerator/FractionDivideGenerator.h"
#include "MathGenerator/FractionMultiplyGenerator.h"
#include "MathGenerator/FractionPictureCompareGenerator.h"
#include "MathGenerator/FractionPictureNumberLineGenerator.h"
#include "MathGenerator/FractionPicturePizzaGenerator.h"
#include "MathGenerator/FractionPictureReadGenerator.h"
#include "MathGenerator/FractionPictureShadeGenerator.h"
#include "MathGenerator/FractionSimplifyGenerator.h"
#include "MathGenerator/FractionSubtractGenerator.h"
#include "MathGenerator/GCDGenerator.h"
#include "MathGenerator/LCMGenerator.h"
#include "MathGenerator/MatchNumbersGenerator.h"
#include "MathGenerator/MixProblemGenerator.h"
#include "MathGenerator/MultiplyGenerator.h"
#include "MathGenerator/NewCountingGenerator.h"
#include "MathGenerator/OrderNumbersGenerator.h"
#include "MathGenerator/PrimalityGenerator.h"
#include "MathGenerator/PrimeFactorizationGenerator.h"
#include "MathGenerator/RadiansToDegreesGenerator.h"
#include "MathGenerator/RelativePrimeGenerator.h"
#include "MathGenerator/SinCosTgGenerator.h"
#include "MathGenerator/SubtractionGenerator.h"
#include "MathGenerator/SubtractionNumFrameGenerator.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace MathGenerator {

namespace {

// Case names for Numerics::FractionType, found by addCase through unqualified lookup; "?" only for
// a value outside the three cases.
std::string_view name(Numerics::FractionType type) {
    switch (type) {
    case Numerics::FractionType::proper:
        return "proper";
    case Numerics::FractionType::improper:
        return "improper";
    case Numerics::FractionType::mixed:
        return "mixed";
    }
    return "?";
}

// The hyphen is swapped by dropping to_string's first character rather than by negating, which
// also works for the smallest 64-bit value, whose negation would overflow.
std::string number(std::int64_t value) {
    // The minus sign the curriculum tables use, not the hyphen.
    if (value < 0)
        return "\u2212" + std::to_string(value).substr(1);
    return std::to_string(value);
}

// Shortest text that reads back as the same double, always with a decimal point.
std::string number(double value) {
    // std::to_chars without a format gives the shortest round-trip form; if it fails the field
    // reads "?".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text = error == std::errc() ? std::string(buffer, end) : "?";
    // Any of '.', 'e', 'i', 'n' or 'f' means a fraction, an exponent, inf or nan, so only integral
    // forms gain ".0": 1 becomes "1.0", 0.5 and 1e+20 stay as they are.
    if (text.find_first_of(".einf") == std::string::npos)
        text += ".0";
    // The sign is swapped after the ".0" test, so -2 goes "-2" then "-2.0" then "−2.0".
    if (text.front() == '-')
        text = "\u2212" + text.substr(1);
    return text;
}

std::string range(Numerics::ClosedRange r) {
    // Only an upper bound equal to int64 max / 2 (4611686018427387903) prints as "max/2"; lower
    // bounds always print as numbers, e.g. "0…max/2" or "−5…5".
    constexpr std::int64_t halfMax = std::numeric_limits<std::int64_t>::max() / 2;
    return number(r.lowerBound) + "\u2026" +
           (r.upperBound == halfMax ? std::string("max/2") : number(r.upperBound));
}

// One constraint's fields, written in the order they are added.
class Fields {
public:
    // Overload resolution on the value's type picks the formatting; name and value are joined by
    // one space.
    Fields& add(std::string_view field, Numerics::ClosedRange value) {
        return put(field, range(value));
    }
    Fields& add(std::string_view field, std::int64_t value) { return put(field, number(value)); }
    Fields& add(std::string_view field, double value) { return put(field, number(value)); }
    // A string literal would convert to bool ahead of std::string and land here, so text fields
    // must be passed as std::string.
    Fields& add(std::string_view field, bool value) { return put(field, value ? "true" : "false"); }
    // The text is wrapped in double quotes as it stands; quotes inside it are not escaped.
    Fields& add(std::string_view field, const std::string& text) {
        return put(field, "\"" + text + "\"");
    }
    // E needs a name overload reachable by unqualified lookup from here, such as the FractionType
    // one above or the ObjectLocation one of the counting generator.
    template <typename E> Fields& addCase(std::string_view field, E value) {
        return put(field, std::string(name(value)));
    }
    // A list reads "[a, b]" and an empty one "[]"; two object locations give "[statement,
    // choices]".
    template <typename E> Fields& addCases(std::string_view field, const std::vector<E>& values) {
        std::string text = "[";
        for (std::size_t i = 0; i < values.size(); ++i)
            text += (i ? ", " : "") + std::string(name(values[i]));
        return put(field, text + "]");
    }

    std::string text() const { return text_; }

private:
    // The separator goes before every field but the first, judged by whether any text has been
    // written yet.
    Fields& put(std::string_view field, const std::string& value) {
        if (!text_.empty())
            text_ += ", ";
        text_.append(field).append(" ").append(value);
        return *this;
    }
    std::string text_;
};

// The description of a generator of type G, when `generator` is one.
template <typename G> std::optional<std::string> describeAs(const ProblemGenerator& generator) {
    // A null result means the generator is not a G, so the caller moves on to the next type.
    const auto* typed = dynamic_cast<const G*>(&generator);
    if (!typed)
        return std::nullopt;
    // The describe overload is chosen by the constraint's type, so generators sharing a constraint
    // type share a description.
    return describe(typed->constraint());
}

template <typename... Gs>
std::optional<std::string> describeAny(const ProblemGenerator& generator) {
    std::optional<std::string> found;
    ((found = found ? found : describeAs<Gs>(generator)), ...);
    return found;
}

// Every generator type that should be described must be listed here; a type deriving from a listed
// one would be caught by whichever comes first.
std::string fieldsOf(const ProblemGenerator& generator) {
    const auto fields =
        describeAny<AdditionGenerator, SubtractionGenerator, MultiplyGenerator, DivisionGenerator,
                    FractionAddGenerator, FractionSubtractGenerator, FractionMultiplyGenerator,
                    FractionDivideGenerator, FractionSimplifyGenerator, FractionCompareGenerator,
                    FractionPictureShadeGenerator, FractionPictureReadGenerator,
                    FractionPicturePizzaGenerator, FractionPictureNumberLineGenerator,
                    FractionPictureCompareGenerator,
                    AdditionNumFrameGenerator, SubtractionNumFrameGenerator,
                    CountingChoiceGenerator, CountingNumFrameGenerator, EarlyAdditionGenerator,
                    EarlySubtractionGenerator, MatchNumbersGenerator, NewCountingGenerator,
                    OrderNumbersGenerator, DecimalAddGenerator, DecimalSubtractGenerator,
                    DecimalCompareGenerator, DecimalRoundingGenerator, DecimalFromFractionGenerator,
                    DecimalToFractionGenerator, DivisibilityGenerator, EvenOddGenerator,
                    GCDGenerator, LCMGenerator, RelativePrimeGenerator, PrimalityGenerator,
                    PrimeFactorizationGenerator, DegreesToRadiansGenerator,
                    RadiansToDegreesGenerator, SinCosTgGenerator>(generator);
    // Reached when no listed type matches, MixProblemGenerator included, since it is not in the
    // list.
    return fields ? *fields : "no description";
}

} // namespace

// A range of 0…9 with sumRange up to half of int64 max reads "range 0…9, sumRange 0…max/2".
std::string describe(const AdditionConstraint& c) {
    return Fields().add("range", c.range).add("sumRange", c.sumRange).text();
}

// Single integers rather than ranges: answerPositive set, min 0 and max 20 read "answerPositive
// true, min 0, max 20".
std::string describe(const SubtractionConstraint& c) {
    return Fields()
        .add("answerPositive", c.answerPositive)
        .add("min", c.min)
        .add("max", c.max)
        .text();
}

// Two ranges then two switches, e.g. "lhsRange 2…9, rhsRange 1…10, swapOrder true, isTimesTable
// false".
std::string describe(const MultiplyConstraint& c) {
    return Fields()
        .add("lhsRange", c.lhsRange)
        .add("rhsRange", c.rhsRange)
        .add("swapOrder", c.swapOrder)
        .add("isTimesTable", c.isTimesTable)
        .text();
}

// Four separate integers, e.g. "minDivisor 2, maxDivisor 9, minResult 1, maxResult 10", not two
// ranges.
std::string describe(const DivisionConstraint& c) {
    return Fields()
        .add("minDivisor", c.minDivisor)
        .add("maxDivisor", c.maxDivisor)
        .add("minResult", c.minResult)
        .add("maxResult", c.maxResult)
        .text();
}

std::string describe(const FractionAddConstraint& c) {
    return Fields().add("commonDenominators", c.commonDenominators).add("range", c.range).text();
}

std::string describe(const FractionMultiplyConstraint& c) {
    return Fields().add("range", c.range).text();
}

std::string describe(const FractionDivideConstraint& c) {
    return Fields().add("range", c.range).text();
}

// The two bounds and two factors print as integers and type prints as its case name through
// addCase.
std::string describe(const FractionSimplifyConstraint& c) {
    return Fields()
        .add("min", c.min)
        .add("max", c.max)
        .add("minFactor", c.minFactor)
        .add("maxFactor", c.maxFactor)
        .addCase("type", c.type)
        .text();
}

// Both type and relation print as case names, so each needs its own name overload.
std::string describe(const FractionCompareConstraint& c) {
    return Fields()
        .add("range", c.range)
        .addCase("type", c.type)
        .addCase("relation", c.relation)
        .text();
}

std::string describe(const FractionPictureShadeConstraint& c) {
    return Fields().add("denominators", c.denominators).text();
}

std::string describe(const FractionPictureReadConstraint& c) {
    return Fields()
        .add("denominators", c.denominators)
        .addCase("pictures", c.pictures)
        .add("acceptEquivalent", c.acceptEquivalent)
        .text();
}

std::string describe(const FractionPicturePizzaConstraint& c) {
    return Fields().add("denominators", c.denominators).add("maxPizzas", c.maxPizzas).text();
}

std::string describe(const FractionPictureNumberLineConstraint& c) {
    return Fields()
        .add("denominators", c.denominators)
        .add("rangeMax", c.rangeMax)
        .addCase("labels", c.labels)
        .text();
}

std::string describe(const FractionPictureCompareConstraint& c) {
    return Fields().add("denominators", c.denominators).addCase("pictures", c.pictures).text();
}

// addendSwapProbability is a double, so 0.5 reads "0.5" and 1 reads "1.0".
std::string describe(const AdditionNumFrameConstraint& c) {
    return Fields()
        .add("lhsRange", c.lhsRange)
        .add("rhsRange", c.rhsRange)
        .add("sumRange", c.sumRange)
        .add("numFrames", c.numFrames)
        .add("addendSwapProbability", c.addendSwapProbability)
        .text();
}

std::string describe(const SubtractionNumFrameConstraint& c) {
    return Fields()
        .add("lhsRange", c.lhsRange)
        .add("rhsRange", c.rhsRange)
        .add("sumRange", c.sumRange)
        .add("numFrames", c.numFrames)
        .text();
}

// objects is a std::string and prints quoted; the default single location reads "objectLocations
// [choices]".
std::string describe(const CountingChoiceConstraint& c) {
    return Fields()
        .add("range", c.range)
        .add("choices", c.choices)
        .add("objects", c.objects)
        .addCases("objectLocations", c.objectLocations)
        .text();
}

std::string describe(const CountingNumFrameConstraint& c) {
    return Fields()
        .add("range", c.range)
        .add("choices", c.choices)
        .add("numFrames", c.numFrames)
        .addCases("numFrameLocations", c.numFrameLocations)
        .text();
}

// The longest record: seven fields, with unknowns as a bracketed list of case names and the swap
// probability keeping its decimal point.
std::string describe(const EarlyAdditionConstraint& c) {
    return Fields()
        .add("lhsRange", c.lhsRange)
        .add("rhsRange", c.rhsRange)
        .add("sumRange", c.sumRange)
        .add("objects", c.objects)
        .addCases("unknowns", c.unknowns)
        .add("isAdditionTable", c.isAdditionTable)
        .add("addendSwapProbability", c.addendSwapProbability)
        .text();
}

std::string describe(const EarlySubtractionConstraint& c) {
    return Fields()
        .add("range", c.range)
        .add("sumRange", c.sumRange)
        .add("objects", c.objects)
        .text();
}

std::string describe(const MatchNumbersConstraint& c) {
    return Fields()
        .add("range", c.range)
        .add("countRange", c.countRange)
        .add("objects", c.objects)
        .add("consecutive", c.consecutive)
        .add("leftSorted", c.leftSorted)
        .text();
}

// min and max are separate integers here, so "min 1, max 10" rather than a range.
std::string describe(const NewCountingConstraint& c) {
    return Fields().add("min", c.min).add("max", c.max).add("objects", c.objects).text();
}

std::string describe(const OrderNumbersConstraint& c) {
    return Fields()
        .add("range", c.range)
        .add("countRange", c.countRange)
        .add("consecutive", c.consecutive)
        .text();
}

std::string describe(const DecimalAddConstraint& c) {
    return Fields().add("decimalsRange", c.decimalsRange).add("range", c.range).text();
}

std::string describe(const DecimalCompareConstraint& c) {
    return Fields().add("range", c.range).add("maxDecimals", c.maxDecimals).text();
}

std::string describe(const DecimalRoundingConstraint& c) {
    return Fields()
        .add("precisionRange", c.precisionRange)
        .add("range", c.range)
        .add("maxDecimals", c.maxDecimals)
        .text();
}

std::string describe(const DecimalFromFractionConstraint& c) {
    return Fields().add("range", c.range).add("maxDecimals", c.maxDecimals).text();
}

std::string describe(const DivisibilityConstraint& c) {
    return Fields()
        .add("dividendRange", c.dividendRange)
        .add("divisorRange", c.divisorRange)
        .text();
}

std::string describe(const EvenOddConstraint& c) {
    return Fields().add("range", c.range).text();
}

std::string describe(const GCDConstraint& c) {
    return Fields().add("range", c.range).add("commonRange", c.commonRange).text();
}

std::string describe(const LCMConstraint& c) {
    return Fields().add("range", c.range).add("commonRange", c.commonRange).text();
}

std::string describe(const RelativePrimeConstraint& c) {
    return Fields().add("range", c.range).add("commonRange", c.commonRange).text();
}

std::string describe(const PrimalityConstraint& c) {
    return Fields().add("range", c.range).text();
}

std::string describe(const PrimeFactorizationConstraint& c) {
    return Fields().add("range", c.range).text();
}

std::string describe(const DegreesToRadiansConstraint& c) {
    return Fields().add("range", c.range).add("onlySpecialAngles", c.onlySpecialAngles).text();
}

std::string describe(const RadiansToDegreesConstraint& c) {
    return Fields().add("range", c.range).add("onlySpecialAngles", c.onlySpecialAngles).text();
}

std::string describe(const SinCosTgConstraint& c) {
    return Fields().add("range", c.range).addCase("trigFunc", c.trigFunc).text();
}

// A non-mix reads "<type name>: <fields>"; a mix drops its own type name and lists each part as
// "<type name> (<fields>)" joined by "; ".
std::string describeGenerator(const ProblemGenerator& generator) {
    // Only one level is opened: parts go through fieldsOf, which has no case for a mix, so a mix
    // nested inside a mix reads "(no description)".
    const auto* mix = dynamic_cast<const MixProblemGenerator*>(&generator);
    if (!mix)
        return std::string(generator.typeName()) + ": " + fieldsOf(generator);
    std::string text = "mix of: ";
    // A mix holding no generators reads just "mix of: ".
    for (std::size_t i = 0; i < mix->generators().size(); ++i) {
        // Parts are dereferenced without a null test, so each entry of generators() must point to
        // a generator.
        const ProblemGenerator& part = *mix->generators()[i];
        text += (i ? "; " : "") + std::string(part.typeName()) + " (" + fieldsOf(part) + ")";
    }
    return text;
}

} // namespace MathGenerator

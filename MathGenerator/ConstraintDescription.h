#pragma once

#include "MathGenerator/ProblemGenerator.h"

#include <string>

// Constraints written out as one line of text, so a whole curriculum can be read and compared
// at a glance: every field in record order as "name value", joined by ", ". Ranges read
// "lo…hi" (an upper bound of half the largest 64-bit integer reads "max/2"), negative numbers
// take the minus sign "−", texts are quoted, lists are bracketed, switches read true or false,
// probabilities keep a decimal point and enumerations read as their case names.

namespace MathGenerator {

struct AdditionConstraint;
struct SubtractionConstraint;
struct MultiplyConstraint;
struct DivisionConstraint;
struct FractionAddConstraint;
struct FractionMultiplyConstraint;
struct FractionDivideConstraint;
struct FractionSimplifyConstraint;
struct FractionCompareConstraint;
struct FractionPictureShadeConstraint;
struct FractionPictureReadConstraint;
struct FractionPicturePizzaConstraint;
struct FractionPictureNumberLineConstraint;
struct FractionPictureCompareConstraint;
struct AdditionNumFrameConstraint;
struct SubtractionNumFrameConstraint;
struct CountingChoiceConstraint;
struct CountingNumFrameConstraint;
struct EarlyAdditionConstraint;
struct EarlySubtractionConstraint;
struct MatchNumbersConstraint;
struct NewCountingConstraint;
struct OrderNumbersConstraint;
struct DecimalAddConstraint;
struct DecimalCompareConstraint;
struct DecimalRoundingConstraint;
struct DecimalFromFractionConstraint;
struct DivisibilityConstraint;
struct EvenOddConstraint;
struct GCDConstraint;
struct LCMConstraint;
struct RelativePrimeConstraint;
struct PrimalityConstraint;
struct PrimeFactorizationConstraint;
struct DegreesToRadiansConstraint;
struct RadiansToDegreesConstraint;
struct SinCosTgConstraint;

std::string describe(const AdditionConstraint& c);
std::string describe(const SubtractionConstraint& c);
std::string describe(const MultiplyConstraint& c);
std::string describe(const DivisionConstraint& c);
// Also the constraint of FractionSubtractGenerator.
std::string describe(const FractionAddConstraint& c);
std::string describe(const FractionMultiplyConstraint& c);
std::string describe(const FractionDivideConstraint& c);
std::string describe(const FractionSimplifyConstraint& c);
std::string describe(const FractionCompareConstraint& c);
std::string describe(const FractionPictureShadeConstraint& c);
std::string describe(const FractionPictureReadConstraint& c);
std::string describe(const FractionPicturePizzaConstraint& c);
std::string describe(const FractionPictureNumberLineConstraint& c);
std::string describe(const FractionPictureCompareConstraint& c);
std::string describe(const AdditionNumFrameConstraint& c);
std::string describe(const SubtractionNumFrameConstraint& c);
std::string describe(const CountingChoiceConstraint& c);
std::string describe(const CountingNumFrameConstraint& c);
std::string describe(const EarlyAdditionConstraint& c);
std::string describe(const EarlySubtractionConstraint& c);
std::string describe(const MatchNumbersConstraint& c);
std::string describe(const NewCountingConstraint& c);
std::string describe(const OrderNumbersConstraint& c);
// Also the constraint of DecimalSubtractGenerator.
std::string describe(const DecimalAddConstraint& c);
std::string describe(const DecimalCompareConstraint& c);
std::string describe(const DecimalRoundingConstraint& c);
// Also the constraint of DecimalToFractionGenerator.
std::string describe(const DecimalFromFractionConstraint& c);
std::string describe(const DivisibilityConstraint& c);
std::string describe(const EvenOddConstraint& c);
std::string describe(const GCDConstraint& c);
std::string describe(const LCMConstraint& c);
std::string describe(const RelativePrimeConstraint& c);
std::string describe(const PrimalityConstraint& c);
std::string describe(const PrimeFactorizationConstraint& c);
std::string describe(const DegreesToRadiansConstraint& c);
std::string describe(const RadiansToDegreesConstraint& c);
std::string describe(const SinCosTgConstraint& c);

// "AdditionGenerator: range 0…9, sumRange 0…max/2"; a mix lists its generators in order,
// "mix of: A (…); B (…)". A generator whose constraint is not known here reads
// "<type name>: no description", which no curriculum line should ever hold.
std::string describeGenerator(const ProblemGenerator& generator);

} // namespace MathGenerator

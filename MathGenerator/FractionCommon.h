#pragma once

#include "Numerics/Fraction.h"

#include <cstdint>
#include <string>

// LaTeX pieces shared by the fraction generators and their explanations.

namespace MathGenerator::Fractions {

// The fraction as drawn, always as a fraction: "\frac{6}{9}", "\frac{4}{2}".
inline std::string drawnLatex(const Numerics::Fraction& f) {
    return f.latex(true);
}

// The fraction reduced, an integer when whole: "\frac{2}{3}", "2", "-\frac{1}{2}".
inline std::string reducedLatex(const Numerics::Fraction& f) {
    return f.normalized().latex(false);
}

// "\frac{n}{d}" of the two texts as they are.
inline std::string frac(const std::string& numerator, const std::string& denominator) {
    return "\\frac{" + numerator + "}{" + denominator + "}";
}

// "n\times\textbf{k}": a part of a fraction with its common factor in bold.
inline std::string timesBold(std::int64_t n, std::int64_t k) {
    return std::to_string(n) + "\\times\\textbf{" + std::to_string(k) + "}";
}

// "\textbf{k}\times n": the common factor first, as a reduction writes it.
inline std::string boldTimes(std::int64_t k, std::int64_t n) {
    return "\\textbf{" + std::to_string(k) + "}\\times" + std::to_string(n);
}

} // namespace MathGenerator::Fractions

// Learner text against the typed-answer checks of the prime-factorisation and trigonometry
// problems. The first byte picks the check, the next two the number or angle, the rest is the
// typed LaTeX. Every check returns for any bytes; the factorisation check only accepts a product
// whose value is the number; each check accepts its own answer.
#include "MathGenerator/NumberTheoryCommon.h"
#include "MathGenerator/PrimeFactorizationGenerator.h"
#include "MathGenerator/TrigonometryAngles.h"
#include "Numerics/Expression.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace MathGenerator;

void checkFactorization(std::int64_t n, const std::string& input) {
    const std::string answer = NumberTheory::factorizationText(n);
    if (!AnswerTests::isFactorizationForm(answer, answer))
        __builtin_trap();
    if (AnswerTests::isFactorizationForm(input, answer)) {
        Numerics::Expression typed(Numerics::fromLatex, input);
        float value = typed.evaluate();
        if (typed.error() ||
            std::fabs(value - static_cast<float>(n)) > 1e-3f * static_cast<float>(n))
            __builtin_trap();
    }
    // Any text as the answer, too: the check must still return.
    (void)AnswerTests::isFactorizationForm(answer, input);
}

void checkValue(const std::string& answer, const std::string& input) {
    auto check = Trigonometry::valueCheck(answer);
    if (!check(answer))
        __builtin_trap();
    (void)check(input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const unsigned pick = data[0] % 4;
    const unsigned number = static_cast<unsigned>(data[1]) << 8 | data[2];
    const std::string input(reinterpret_cast<const char*>(data + 3), size - 3);
    const auto& angles = *SpecialAngles::shared();
    const std::int64_t angle = SpecialAngles::angles[number % SpecialAngles::angles.size()];
    switch (pick) {
    case 0:
        checkFactorization(2 + number % 1000, input);
        break;
    case 1:
        checkValue(angles.sinText(angle), input);
        break;
    case 2:
        checkValue(angles.cosText(angle), input);
        break;
    default:
        checkValue(radiansText(number % 360), input);
        break;
    }
    return 0;
}

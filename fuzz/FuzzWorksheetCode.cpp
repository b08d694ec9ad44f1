// Worksheet codes as people type them: any text gives the request of a sheet within its limits,
// which encodes back to a code that reads the same, or a one-line WorksheetCodeError.
#include "Worksheet/WorksheetCode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> known = {
        "Arithmetic.Addition.positive numbers", "Fraction.Addition.up to 10",
        "Early math.Counting.matching, up to 5, includes 0"};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const Worksheet::SheetRequest request = Worksheet::decodeWorksheetCode(text, known);
        if (request.keys.empty() || request.count < 1 || request.count > Worksheet::maxProblems ||
            request.columns < 1 || request.columns > Worksheet::maxColumns)
            __builtin_trap();
        if (!(Worksheet::decodeWorksheetCode(Worksheet::encodeWorksheetCode(request), known) == request))
            __builtin_trap();
    } catch (const Worksheet::WorksheetCodeError& e) {
        const std::string message = e.what();
        if (message.empty() || message.find('\n') != std::string::npos)
            __builtin_trap();
    }
    return 0;
}

// Any text as the gate's typed answer and as a stored PIN hash: an answer, a match or a refusal,
// never a crash; a PIN only ever matches the stored form made from it.
#include "Velquor/ParentGate.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Cheap stand-in digest (32 bytes): the fuzzer looks at parsing, not at the hash.
std::string digest(std::string_view bytes) {
    std::string out(32, '\0');
    std::uint64_t state = 1469598103934665603ull;
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (unsigned char c : bytes)
            state = (state ^ c) * 1099511628211ull;
        out[i] = static_cast<char>(state >> 24);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto question = Velquor::gateQuestion(size);
    if (Velquor::answersGate(question, text) && text.find(std::to_string(question.number)) ==
                                                    std::string_view::npos)
        __builtin_trap();
    // The stored text may name up to a million rounds: only few-round forms are tried here.
    const auto rounds = text.find('$');
    const auto roundsEnd = text.find('$', rounds == std::string_view::npos ? rounds : rounds + 1);
    if (text.size() < 96 && (roundsEnd == std::string_view::npos || roundsEnd - rounds <= 3)) {
        const bool matched = Velquor::pinMatches("1234", text, digest);
        if (matched && !Velquor::pinMatches("1234", std::string(text), digest))
            __builtin_trap();
    }
    if (Velquor::isValidPin(text) &&
        !Velquor::pinMatches(text, Velquor::hashPin(text, "salt", digest, 3), digest))
        __builtin_trap();
    return 0;
}

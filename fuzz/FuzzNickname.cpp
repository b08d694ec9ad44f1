// Any text as a leaderboard nickname: refused, or kept as valid UTF-8 of 1 to 24 characters
// with no control character and no white space at its ends, unchanged when read again.
#include "Data/LeaderboardRepository.h"
#include "foundation/Text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto kept = Data::normalizedNickname(text);
    if (!kept)
        return 0;
    if (kept->empty() || !Common::isValidUtf8(*kept) ||
        Common::graphemeCount(*kept) > Data::maximumNicknameLength ||
        Common::trimWhitespace(*kept) != *kept)
        __builtin_trap();
    for (unsigned char c : *kept) {
        if (c < 0x20 || c == 0x7f)
            __builtin_trap();
    }
    if (Data::normalizedNickname(*kept) != kept)
        __builtin_trap();
    return 0;
}

/*
 * Prints a fatal message to standard error, then aborts.
 */
#include "foundation/Fatal.h"

#include <cstdio>
#include <cstdlib>

namespace Common {

void fatal(std::string_view message) noexcept {
    // The precision argument bounds the output, because a string_view need not end in a null
    // character.
    std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
    // std::abort is not required to flush streams, so the message is flushed first.
    std::fflush(stderr);
    std::abort();
}

} // namespace Common

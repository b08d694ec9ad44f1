#pragma once

#include <string_view>

namespace Common {

// Stops the program for a programming error or an impossible state: prints the message to
// standard error, then aborts. Ordinary bad input must never reach it.
[[noreturn]] void fatal(std::string_view message) noexcept;

} // namespace Common

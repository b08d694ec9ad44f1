#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view text) noexcept;

// Number of user-perceived characters (extended grapheme clusters) in valid UTF-8 text.
std::size_t graphemeCount(std::string_view text);

// The extended grapheme clusters of valid UTF-8 text, in order.
std::vector<std::string_view> graphemes(std::string_view text);

// The first grapheme-cluster boundary at or after `offset` in valid UTF-8 text.
std::size_t graphemeBoundaryAtOrAfter(std::string_view text, std::size_t offset);

// Drops Unicode white space (newlines included) at both ends.
std::string_view trimWhitespace(std::string_view text) noexcept;

} // namespace Common

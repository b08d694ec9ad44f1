#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// One code point read from UTF-8 text.
struct Utf8CodePoint {
    char32_t value;     // U+FFFD where the bytes are ill-formed
    std::size_t length; // bytes taken, at least 1, never past the end
    bool valid;
};

// The code point starting at `offset` (< text.size()). An ill-formed or cut-off sequence gives
// U+FFFD and the length of its longest well-formed start (at least one byte), so that a reader
// moving on by `length` resynchronises as Unicode recommends.
Utf8CodePoint decodeUtf8(std::string_view text, std::size_t offset) noexcept;

// Every code point of the text; ill-formed bytes read as U+FFFD.
std::vector<char32_t> codePoints(std::string_view text);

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

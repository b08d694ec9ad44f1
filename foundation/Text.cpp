/*
 * Provides UTF-8 helpers: strict decoding and validation, and grapheme clusters through ICU with
 * fast paths for text that is plain ASCII or easy to judge. All grapheme functions share one
 * character break iterator per thread. When ICU cannot supply that iterator or open the text, they
 * split at code points instead. The private decode is lenient and assumes valid input, while
 * decodeUtf8 checks every byte and reports how far to skip.
 */
#include "foundation/Text.h"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace Common {

namespace {

// Decodes one code point of valid UTF-8 starting at i; returns its length in bytes.
std::size_t decode(std::string_view s, std::size_t i, char32_t& cp) noexcept {
    // No validation: the lead byte alone sets the length, and continuation bytes are not checked.
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    cp = b & (0x7F >> n);
    // Stops at the end of the text but still returns the full length n, so callers that step by n
    // clamp to the text size.
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return n;
}

bool isPlainAscii(std::string_view text) noexcept {
    // '\r' is excluded because "\r\n" forms one cluster, so its byte count would overstate the
    // cluster count.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r') return false;
    return true;
}

// Break iterators are costly to create: one per thread, reused.
icu::BreakIterator* characterIterator() {
    // Null when ICU cannot create the iterator, for example when its data is missing. Each caller
    // checks for null and takes its fallback.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(it) : nullptr;
    }();
    return iterator.get();
}

template <typename Visit> void forEachBoundary(std::string_view text, Visit visit) {
    icu::BreakIterator* it = characterIterator();
    UErrorCode status = U_ZERO_ERROR;
    // Opens the UTF-8 bytes in place, without conversion to UTF-16, so the boundary offsets ICU
    // reports are byte offsets into `text`.
    UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (it == nullptr || U_FAILURE(status)) {
        // Without ICU data, fall back to code points: still a safe, usable split.
        std::size_t i = 0;
        char32_t cp;
        while (i < text.size()) {
            std::size_t n = decode(text, i, cp);
            visit(i, std::min(i + n, text.size()));
            i += n;
        }
        if (ut) utext_close(ut);
        return;
    }
    it->setText(ut, status);
    // first() is 0. Each visit gets a half-open [start, end) byte range of one cluster, and empty
    // text visits nothing.
    int32_t start = it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next())
        visit(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
    utext_close(ut);
}

} // namespace

// Example: "\xE0\x80" keeps the range 0x80..0xBF for most leads but narrows it to 0xA0..0xBF for
// E0. The byte 80 then fails the range check, and the result is U+FFFD with length 1, so the next
// read starts at 80.
Utf8CodePoint decodeUtf8(std::string_view s, std::size_t i) noexcept {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, 1, true};
    std::size_t len;
    // The range of the second byte narrows for the leads that could start an overlong form, a
    // surrogate or a value past U+10FFFF; later bytes are plain continuation bytes.
    unsigned char low = 0x80, high = 0xBF;
    // C0, C1 and F5..FF never start a sequence, and neither does a stray continuation byte; each
    // is one replacement of length 1.
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return {U'\uFFFD', 1, false};
    }
    char32_t cp = b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        // A cut-off sequence takes every byte up to the end: "\xE2\x82" gives length 2.
        if (i + k >= s.size()) return {U'\uFFFD', k, false};
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (c < low || c > high) return {U'\uFFFD', k, false};
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, len, true};
}

std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> result;
    // Each code point takes at least one byte, so the text size is an upper bound on the count.
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8CodePoint cp = decodeUtf8(text, i);
        result.push_back(cp.value);
        i += cp.length;
    }
    return result;
}

bool isValidUtf8(std::string_view s) noexcept {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        // Handles ASCII bytes without calling decodeUtf8.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8CodePoint cp = decodeUtf8(s, i);
        if (!cp.valid) return false;
        i += cp.length;
    }
    return true;
}

std::size_t graphemeCount(std::string_view text) {
    // The fast path counts one cluster per byte, and 0 for empty text.
    if (isPlainAscii(text)) return text.size();
    std::size_t count = 0;
    forEachBoundary(text, [&](std::size_t, std::size_t) { ++count; });
    return count;
}

std::vector<std::string_view> graphemes(std::string_view text) {
    std::vector<std::string_view> out;
    forEachBoundary(text, [&](std::size_t a, std::size_t b) { out.push_back(text.substr(a, b - a)); });
    return out;
}

std::size_t graphemeBoundaryAtOrAfter(std::string_view text, std::size_t offset) {
    // Offset 0 and the end of the text are always boundaries, and an offset past the end is
    // clamped to the size.
    if (offset == 0 || offset >= text.size()) return std::min(offset, text.size());
    // A boundary always stands before an ASCII character, except inside "\r\n".
    auto next = static_cast<unsigned char>(text[offset]);
    // Example: in "a\r\nb" offset 2 points at '\n' after '\r', so the fast path is skipped and ICU
    // gives 3.
    if (next < 0x80 && !(next == '\n' && text[offset - 1] == '\r')) return offset;
    // Most characters never join the one before them (every emoji of a picture row among
    // them): a base character after anything but a prepend mark or a joiner starts a cluster.
    char32_t after = 0, before = 0;
    decode(text, offset, after);
    // Backs up over continuation bytes to the lead byte of the code point before the offset.
    std::size_t start = offset - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    decode(text, start, before);
    const auto afterKind = u_getIntPropertyValue(static_cast<UChar32>(after), UCHAR_GRAPHEME_CLUSTER_BREAK);
    const auto beforeKind = u_getIntPropertyValue(static_cast<UChar32>(before), UCHAR_GRAPHEME_CLUSTER_BREAK);
    // For example, a second apple right after the first one starts a new cluster at once. A
    // skin-tone modifier, a regional indicator, a combining mark, or any character after a ZWJ
    // goes to ICU instead.
    if ((afterKind == U_GCB_OTHER || afterKind == U_GCB_CONTROL) && beforeKind != U_GCB_PREPEND &&
        beforeKind != U_GCB_ZWJ)
        return offset;
    icu::BreakIterator* it = characterIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    std::size_t result = offset;
    if (it != nullptr && U_SUCCESS(status)) {
        it->setText(ut, status);
        // Exact rule: following() is asked only when `offset` is not already a boundary.
        if (U_SUCCESS(status) && !it->isBoundary(static_cast<int32_t>(offset))) {
            int32_t after = it->following(static_cast<int32_t>(offset));
            // When ICU cannot be used, `offset` itself is returned.
            result = after == icu::BreakIterator::DONE ? text.size() : static_cast<std::size_t>(after);
        }
    }
    if (ut) utext_close(ut);
    return result;
}

std::string_view trimWhitespace(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size()) {
        char32_t cp;
        // Assumes valid UTF-8, as the lenient decoder does.
        std::size_t n = decode(text, begin, cp);
        if (!u_isUWhiteSpace(static_cast<UChar32>(cp))) break;
        begin += n;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        char32_t cp;
        decode(text, start, cp);
        if (!u_isUWhiteSpace(static_cast<UChar32>(cp))) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

} // namespace Common

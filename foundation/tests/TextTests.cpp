/*
 * Tests UTF-8 validation, decoding with replacement characters, grapheme counting and splitting,
 * boundary search and Unicode trimming, each on fixed byte strings.
 */
#include "foundation/Text.h"

#include <gtest/gtest.h>

using namespace Common;

TEST(Text, Utf8Validation) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    // Each invalid case breaks a different rule: a cut-off sequence, an overlong form, a
    // surrogate, a value past the top code point, and a lone continuation byte.
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9", true},
        {"\xF0\x9F\x8D\x8E", true},   // 🍎
        {"\xC3", false},              // truncated
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\x80", false},              // stray continuation
    };
    for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(Text, DecodesCodePointsAndResynchronisesAfterIllFormedBytes) {
    struct Case {
        std::string bytes;
        std::vector<char32_t> codePoints;
    };
    // The expected lists show the resync: each byte that cannot continue a sequence becomes its
    // own U+FFFD.
    const Case cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x91\x8D", {U'a', U'é', U'€', U'👍'}},
        {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
        // Each maximal ill-formed start is one replacement, then reading goes on.
        {"\xE2\x82x", {0xFFFD, U'x'}},
        {"\xF0\x9F\x91", {0xFFFD}},
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},         // overlong lead, stray continuation
        {"\xE0\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD}}, // overlong: E0 needs A0..BF next
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}}, // surrogate
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}}, // past U+10FFFF
        {"\xFFz", {0xFFFD, U'z'}},
    };
    for (const auto& c : cases) EXPECT_EQ(codePoints(c.bytes), c.codePoints) << c.bytes;
    // A sequence cut off by the end of the text consumes every remaining byte.
    const Utf8CodePoint cut = decodeUtf8("\xE2\x82", 0);
    EXPECT_FALSE(cut.valid);
    EXPECT_EQ(cut.length, 2u);
}

TEST(Text, GraphemesCountUserPerceivedCharacters) {
    EXPECT_EQ(graphemeCount("abc"), 3u);
    EXPECT_EQ(graphemeCount("\r\n"), 1u);
    EXPECT_EQ(graphemeCount("e\xCC\x81"), 1u);                      // e + combining acute
    EXPECT_EQ(graphemeCount("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), 1u); // thumbs up + skin tone
    EXPECT_EQ(graphemeCount("\xF0\x9F\x8D\x8E\xE2\x9A\xBD"), 2u);     // 🍎⚽
    auto parts = graphemes("a\xF0\x9F\x8D\x8E");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1], "\xF0\x9F\x8D\x8E");
}

TEST(Text, BoundariesAfterAnOffset) {
    const std::string apples = "\xF0\x9F\x8D\x8E\xF0\x9F\x8D\x8E";             // two apples
    const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!";              // thumb + tone
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"; // man ZWJ woman
    const std::string flag = "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8";               // two regional indicators
    EXPECT_EQ(graphemeBoundaryAtOrAfter(apples, 4), 4u);
    // The skin-tone modifier at byte 4 joins the thumb, so the next boundary comes before '!', at
    // byte 8.
    EXPECT_EQ(graphemeBoundaryAtOrAfter(thumb, 4), 8u);
    EXPECT_EQ(graphemeBoundaryAtOrAfter(family, 4), family.size());
    // Offset 7 is the woman right after the ZWJ, so the fast path cannot decide and ICU places the
    // boundary at the end of the text.
    EXPECT_EQ(graphemeBoundaryAtOrAfter(family, 7), family.size());
    // Two regional indicators form one flag, so offset 4 lies inside the cluster.
    EXPECT_EQ(graphemeBoundaryAtOrAfter(flag, 4), flag.size());
    EXPECT_EQ(graphemeBoundaryAtOrAfter("a\r\nb", 2), 3u);
    // Offset 1 is the combining accent, which joins the 'e', so the next boundary is before 'x',
    // at byte 3.
    EXPECT_EQ(graphemeBoundaryAtOrAfter("e\xCC\x81x", 1), 3u);
}

TEST(Text, TrimsUnicodeWhitespace) {
    EXPECT_EQ(trimWhitespace("  \n Title \t"), "Title");
    EXPECT_EQ(trimWhitespace("\xC2\xA0x\xE2\x80\x83"), "x"); // no-break space, em space
    EXPECT_EQ(trimWhitespace(" \n "), "");
    EXPECT_EQ(trimWhitespace("caf\xC3\xA9"), "caf\xC3\xA9");
}

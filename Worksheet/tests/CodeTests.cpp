/*
 * Tests the worksheet code against its contract. A request must survive a round trip both as
 * encoded and as a person might retype it. Codes must stay short and grouped, and each kind of
 * damaged text must be refused with its own one-line reason. An unknown key hash must be named as
 * such, and out-of-range requests must end the program.
 */
#include "Worksheet/WorksheetCode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Worksheet::Paper;
using Worksheet::WorksheetCodeError;
using Worksheet::SheetRequest;
using Worksheet::decodeWorksheetCode;
using Worksheet::encodeWorksheetCode;

// The keys the decoder may match hashes to; a code made from any other key must be refused.
const std::vector<std::string> known = {"Arithmetic.Addition.positive numbers",
                                        "Fraction.Addition.up to 10",
                                        "Early math.Counting.matching, up to 5, includes 0"};

SheetRequest request(std::vector<std::string> keys, std::uint64_t seed, int count, int columns,
                   Paper paper, bool key, bool explanations) {
    SheetRequest s;
    s.keys = std::move(keys);
    s.seed = seed;
    s.count = count;
    s.columns = columns;
    s.paper = paper;
    s.answerKey = key;
    s.explanations = explanations;
    return s;
}

// The cases reach each limit: one problem and one column, 100 problems, three columns, a repeated
// key, and the largest seed, which takes a ten-byte varint.
TEST(WorksheetCode, RoundTripsEverySetting) {
    const std::vector<SheetRequest> requests = {
        request({known[0]}, 0, 1, 1, Paper::a4, false, false),
        request({known[0]}, 42, 20, 2, Paper::letter, true, false),
        request({known[1], known[2], known[1]}, 1234567, 100, 3, Paper::a4, true, true),
        request({known[2]}, UINT64_MAX, 7, 3, Paper::letter, false, true),
    };
    for (const SheetRequest& s : requests) {
        const std::string code = encodeWorksheetCode(s);
        EXPECT_EQ(decodeWorksheetCode(code, known), s) << code;
        // Typed back by hand: lower case, blanks for dashes, the look-alike letters.
        std::string typed;
        for (char c : code)
            typed += c == '-' ? ' ' : c == '0' ? 'o' : c == '1' ? 'l' : char(std::tolower(c));
        EXPECT_EQ(decodeWorksheetCode(typed, known), s) << typed;
    }
}

TEST(WorksheetCode, IsShortAndGrouped) {
    // One key, seed 99 and 20 problems make 11 bytes, spelled as 18 digits plus 4 dashes, 22
    // characters.
    const std::string code = encodeWorksheetCode(request({known[0]}, 99, 20, 2, Paper::a4, true, false));
    EXPECT_LE(code.size(), 24u) << code;
    EXPECT_EQ(code[4], '-');
    EXPECT_EQ(code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ-"), std::string::npos);
}

// Every damaged code is refused with its own one-line reason, never taken for another sheet.
TEST(WorksheetCode, RefusesDamagedCodes) {
    const std::string good = encodeWorksheetCode(request({known[0]}, 5, 10, 2, Paper::a4, true, false));
    std::string swapped = good;
    // Changes one character to another valid one, so only the check can catch it.
    swapped[1] = swapped[1] == 'A' ? 'B' : 'A';
    // Cases cover an empty or all-separator text, characters outside the alphabet with their
    // 1-based position, a cut end, one changed character, one extra character, and text over the
    // length limit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "the code is empty"},
        {"- -", "the code is empty"},
        {"ABCU", "'U' at position 4"},
        {"AB#D", "'#' at position 3"},
        {good.substr(0, good.size() - 3), "a character is wrong or missing"},
        {swapped, "a character is wrong or missing"},
        {good + "0", "a character is wrong or missing"},
        {std::string(2000, 'A'), "too long"},
    };
    for (const auto& [code, message] : cases) {
        try {
            decodeWorksheetCode(code, known);
            ADD_FAILURE() << "accepted " << code;
        } catch (const WorksheetCodeError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << code << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

TEST(WorksheetCode, SaysWhenAVariationIsUnknown) {
    // The code itself is well formed, so only the hash lookup can fail.
    const std::string code = encodeWorksheetCode(request({"Some.Other.key"}, 5, 10, 2, Paper::a4, true, false));
    try {
        decodeWorksheetCode(code, known);
        FAIL();
    } catch (const WorksheetCodeError& e) {
        EXPECT_STREQ(e.what(), "the code names a variation this version of Quennet does not have");
    }
}

TEST(WorksheetCodeDeathTest, OutOfRangeSpecIsAProgrammingError) {
    // Common::fatal ends the process, so these run as death tests: no keys, 101 problems, 4
    // columns.
    EXPECT_DEATH(encodeWorksheetCode(request({}, 1, 10, 2, Paper::a4, true, false)),
                 "worksheet request out of range");
    EXPECT_DEATH(encodeWorksheetCode(request({known[0]}, 1, 101, 2, Paper::a4, true, false)),
                 "worksheet request out of range");
    EXPECT_DEATH(encodeWorksheetCode(request({known[0]}, 1, 10, 4, Paper::a4, true, false)),
                 "worksheet request out of range");
}

} // namespace

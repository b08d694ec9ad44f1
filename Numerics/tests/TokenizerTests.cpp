/*
 * Tests for Tokenizer and isIntegerText. Each case tokenizes on a fresh or reused tokenizer, then
 * compares the joined token descriptions and the error message with expected text. The cases cover
 * operator signs, implicit multiplication, mixed numbers and their 64-bit limit, stopping at an
 * unreadable character, and reuse.
 */
#include "Numerics/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Numerics;

namespace {

// Joins descriptions with single spaces, so no tokens give the empty string and each expectation
// fits on one line.
std::string tokensOf(const Tokenizer& tokenizer) {
    std::string out;
    for (const Token& t : tokenizer.tokens()) {
        if (!out.empty())
            out += ' ';
        out += t.description();
    }
    return out;
}

} // namespace

// Dots start numbers, so "1.2.3" reads as 1.2 then .3, and a lone or trailing dot stays in the
// number text. Neighbouring numbers, constants and brackets get an implicit *, even across a
// space. Text that is empty or only spaces gives no tokens.
TEST(Tokenizer, Tokens) {
    struct Case {
        std::string text;
        std::string tokens;
    };
    // A whole W, a space and an integer fraction N/D fold into (W×D+N)/D: "2 3/4" gives 2×4+3 = 11
    // over 4. A decimal part ("2.5 3/4", "2 3/4.0") stops the fold. In "1 2/3 4/5" the 3 is
    // already a denominator, so only 5/3 folds. A leading minus stays a separate token:
    // 9223372036854775807×1+0 over 1.
    const Case cases[] = {
        {"12+3.5", "number(12) binaryOperation(+) number(3.5)"},
        {"-2^2", "unaryOperation(-) number(2) binaryOperation(^) number(2)"},
        {"2*-3", "number(2) binaryOperation(*) unaryOperation(-) number(3)"},
        {"(+1)-(2)", "openBracket unaryOperation(+) number(1) closedBracket binaryOperation(-) "
                     "openBracket number(2) closedBracket"},
        {"\u22125\u00D72\u00F74", "unaryOperation(-) number(5) binaryOperation(*) number(2) "
                                  "binaryOperation(/) number(4)"},
        {"1.2.3", "number(1.2) binaryOperation(*) number(.3)"},
        {"..", "number(.) binaryOperation(*) number(.)"},
        {"5.", "number(5.)"},
        // implicit multiplication
        {"2\u03C0", "number(2) binaryOperation(*) constant(pi)"},
        {"\u03C0(1)", "constant(pi) binaryOperation(*) openBracket number(1) closedBracket"},
        {"(1)(2)", "openBracket number(1) closedBracket binaryOperation(*) openBracket number(2) "
                   "closedBracket"},
        {"2 3", "number(2) binaryOperation(*) number(3)"},
        {"\u03C0\u03C0", "constant(pi) binaryOperation(*) constant(pi)"},
        // mixed numbers
        {"2 3/4", "number(11) binaryOperation(/) number(4)"},
        {"23/4", "number(23) binaryOperation(/) number(4)"},
        {"1 2/3 4/5", "number(5) binaryOperation(/) number(3) binaryOperation(*) number(4) "
                      "binaryOperation(/) number(5)"},
        {"2.5 3/4", "number(2.5) binaryOperation(*) number(3) binaryOperation(/) number(4)"},
        {"2 3/4.0", "number(2) binaryOperation(*) number(3) binaryOperation(/) number(4.0)"},
        {"-9223372036854775807 0/1", "unaryOperation(-) number(9223372036854775807) "
                                     "binaryOperation(/) number(1)"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        Tokenizer tokenizer;
        tokenizer.tokenize(c.text);
        EXPECT_EQ(tokensOf(tokenizer), c.tokens) << c.text;
        EXPECT_FALSE(tokenizer.errorMessage()) << c.text;
    }
}

TEST(Tokenizer, StopsAtTheFirstUnsupportedCharacter) {
    struct Case {
        std::string text;
        std::string tokens;
        std::string message;
    };
    // Tokens before the bad character are kept, and the message quotes its whole grapheme cluster,
    // so an accented 5 is refused with its accent. Invalid or cut-off UTF-8 is reported as the
    // replacement character. The NUL strings are built with explicit lengths, 2 and 25, because a
    // literal would end at that byte.
    const Case cases[] = {
        {"2x+1", "number(2)", "not supported character x"},
        {"2\t3", "number(2)", "not supported character \t"},
        {"1\u00A0", "number(1)", "not supported character \u00A0"},
        // one extended grapheme cluster: the digit with its combining accent
        {"35\u0301", "number(3)", "not supported character 5\u0301"},
        {"\U0001F44D\U0001F3FD", "", "not supported character \U0001F44D\U0001F3FD"},
        {"1,5", "number(1)", "not supported character ,"},
        // the passes still run over what was read
        {"2 3/4=", "number(11) binaryOperation(/) number(4)", "not supported character ="},
        {"(2)3!", "openBracket number(2) closedBracket binaryOperation(*) number(3)",
         "not supported character !"},
        // bytes that are not UTF-8 are refused, not read past
        {"12\xFF+3", "number(12)", "not supported character \uFFFD"},
        {"1\xE2\x88", "number(1)", "not supported character \uFFFD"},
        {std::string("4\0", 2), "number(4)", std::string("not supported character \0", 25)},
    };
    for (const auto& c : cases) {
        Tokenizer tokenizer;
        tokenizer.tokenize(c.text);
        EXPECT_EQ(tokensOf(tokenizer), c.tokens) << c.text;
        // ASSERT rather than EXPECT, so the dereference below never runs on an absent message.
        ASSERT_TRUE(tokenizer.errorMessage()) << c.text;
        EXPECT_EQ(*tokenizer.errorMessage(), c.message) << c.text;
    }
}

TEST(Tokenizer, MixedNumberTooLargeForSixtyFourBitsIsRefused) {
    Tokenizer tokenizer;
    // The product 9223372036854775807×2 already overflows.
    tokenizer.tokenize("9223372036854775807 1/2");
    ASSERT_TRUE(tokenizer.errorMessage());
    EXPECT_EQ(*tokenizer.errorMessage(), "Mixed number out of range: 9223372036854775807 1/2");

    // W × D fits but adding N does not
    tokenizer.tokenize("4611686018427387903 2/2");
    // 4611686018427387903×2 = 9223372036854775806 fits, but adding 2 passes the largest 64-bit
    // value.
    ASSERT_TRUE(tokenizer.errorMessage());

    // Adding 1 lands exactly on 9223372036854775807, which is accepted.
    tokenizer.tokenize("4611686018427387903 1/2");
    EXPECT_FALSE(tokenizer.errorMessage());
    EXPECT_EQ(tokensOf(tokenizer), "number(9223372036854775807) binaryOperation(/) number(2)");
}

TEST(Tokenizer, EachRunStartsAfresh) {
    Tokenizer tokenizer;
    // The same tokenizer is reused, so the second run must clear the first run's error and tokens.
    tokenizer.tokenize("a");
    ASSERT_TRUE(tokenizer.errorMessage());
    tokenizer.tokenize("7");
    EXPECT_FALSE(tokenizer.errorMessage());
    EXPECT_EQ(tokensOf(tokenizer), "number(7)");
}

TEST(Tokenizer, IntegerText) {
    for (const char* text :
         {"0", "12", "+12", "-12", "007", "9223372036854775807", "-9223372036854775808"})
        EXPECT_TRUE(isIntegerText(text)) << text;
    for (const char* text :
         {"", "+", "-", "1.0", ".", "9223372036854775808", "+-1", "-+1", " 1", "1 ", "1e3", "(1)"})
        EXPECT_FALSE(isIntegerText(text)) << text;
}

/*
 * Turns typed infix text into a token list in three passes that tokenize runs in order. scan reads
 * the text one grapheme at a time and emits tokens. mergeMixedNumbers rewrites a whole number,
 * numerator, divide and denominator as one improper numerator over the same denominator.
 * insertImplicitMultiplication then puts a multiply between operands that touch. The passes share
 * tokens_ and errorMessage_, which are cleared at the start of each call.
 */
#include "Numerics/Tokenizer.h"

#include "foundation/Text.h"

#include <charconv>
#include <cstdint>

namespace Numerics {

namespace {

// Graphemes arrive as strings, so only a one-byte ASCII digit counts; a digit made of several
// bytes falls through to the unsupported-character branch in scan.
bool isDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

// Length in bytes of the longest well-formed UTF-8 prefix; learner text may be anything.
std::size_t validUtf8Prefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // The loop stops at the first bad sequence, so the returned length can cut the text with
        // substr; for "12" followed by a malformed byte it returns 2.
        const Common::Utf8CodePoint cp = Common::decodeUtf8(text, i);
        if (!cp.valid)
            break;
        i += cp.length;
    }
    return i;
}

bool parseInt64(std::string_view text, std::int64_t& out) {
    if (text.empty())
        return false;
    // from_chars takes a minus sign but not a plus sign.
    if (text[0] == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and then parse as -5; a lone "+" is refused
        // as well.
        if (text.empty() || text[0] == '-')
            return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used and the value must fit. "12a" stops early, and
    // "9223372036854775808" gives result_out_of_range, so both return false.
    return ec == std::errc() && end == text.data() + text.size();
}

// Together with startsOperand this decides where a multiply is implied. Unary operations start no
// operand, so nothing is ever inserted before a sign.
bool endsOperand(const Token& t) {
    return t.kind() == Token::Kind::number || t.kind() == Token::Kind::closedBracket ||
           t.kind() == Token::Kind::constant;
}

bool startsOperand(const Token& t) {
    return t.kind() == Token::Kind::number || t.kind() == Token::Kind::openBracket ||
           t.kind() == Token::Kind::constant;
}

} // namespace

bool isIntegerText(std::string_view text) {
    std::int64_t ignored;
    return parseInt64(text, ignored);
}

// Mixed numbers are merged before multiplications are implied. Otherwise "2 3/4" would first
// become 2 * 3 / 4, and the number-number pair the merge looks for would be gone.
void Tokenizer::tokenize(std::string_view text) {
    errorMessage_.reset();
    tokens_.clear();
    scan(text);
    mergeMixedNumbers();
    insertImplicitMultiplication();
}

// Only the first call sets the message, so a mixed-number overflow found after a scan error does
// not replace the scan's message.
void Tokenizer::fail(std::string message) {
    if (!errorMessage_)
        errorMessage_ = std::move(message);
}

void Tokenizer::scan(std::string_view text) {
    // Only the well-formed prefix is split into graphemes; anything after it is reported once,
    // after the loop.
    const std::size_t valid = validUtf8Prefix(text);
    const auto characters = Common::graphemes(text.substr(0, valid));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view c = characters[i];
        // Spaces make no token but still end a number, which is how "2 3/4" yields two separate
        // numbers for the mixed-number pass.
        if (c == " ")
            continue;
        if (c == "(") {
            tokens_.push_back(Token::openBracket());
        } else if (c == ")") {
            tokens_.push_back(Token::closedBracket());
        } else if (c == "*" || c == "\u00D7") {
            tokens_.push_back(Token::binaryOperation(BinaryOperation::multiply));
        } else if (c == "/" || c == "\u00F7") {
            tokens_.push_back(Token::binaryOperation(BinaryOperation::divide));
        } else if (c == "^") {
            tokens_.push_back(Token::binaryOperation(BinaryOperation::exponent));
        } else if (c == "+" || c == "-" || c == "\u2212") {
            // The sign is binary after a number, a constant or ")", and unary anywhere else. So
            // "2*-3" gets a unary minus, and "--2" gets two of them.
            const bool plus = c == "+";
            // A sign where no operand ends: at the start, after an operation or "(".
            const bool unary = tokens_.empty() || tokens_.back().isOperation() ||
                               tokens_.back().kind() == Token::Kind::openBracket;
            if (unary)
                tokens_.push_back(
                    Token::unaryOperation(plus ? UnaryOperation::positive : UnaryOperation::minus));
            else
                tokens_.push_back(Token::binaryOperation(plus ? BinaryOperation::add
                                                              : BinaryOperation::subtract));
        } else if (isDigit(c) || c == ".") {
            // A number grows greedily over digits and at most one point, so "1.2.3" gives "1.2"
            // and ".3". A lone "." is kept as number text for later stages to reject.
            std::string number(c);
            bool point = c == ".";
            while (i + 1 < characters.size()) {
                const std::string_view next = characters[i + 1];
                if (next == ".") {
                    if (point)
                        break; // a second point starts the next number
                    point = true;
                } else if (!isDigit(next)) {
                    break;
                }
                number += next;
                ++i;
            }
            tokens_.push_back(Token::number(std::move(number)));
        } else if (c == "\u03C0") {
            tokens_.push_back(Token::constant(Constant::pi));
        } else {
            fail("not supported character " + std::string(c));
            // Scanning stops here, but the tokens read so far still go through the other two
            // passes.
            return;
        }
    }
    // Bytes that are not UTF-8 show as the replacement character, keeping the message readable.
    if (valid < text.size())
        fail("not supported character \uFFFD");
}

void Tokenizer::mergeMixedNumbers() {
    std::vector<Token> out;
    out.reserve(tokens_.size());
    std::size_t i = 0;
    while (i < tokens_.size()) {
        std::int64_t w, n, d;
        // Four tokens are needed, and all three numbers must be integers, so "2.5 3/4" stays
        // apart. For "2 3/4" the merged numerator is 2 * 4 + 3 = 11, giving 11 / 4. A sign before
        // it stays as its own token.
        if (i + 3 < tokens_.size() && tokens_[i].kind() == Token::Kind::number &&
            tokens_[i + 1].kind() == Token::Kind::number &&
            tokens_[i + 2].isBinary(BinaryOperation::divide) &&
            tokens_[i + 3].kind() == Token::Kind::number &&
            parseInt64(tokens_[i].numberValue(), w) &&
            parseInt64(tokens_[i + 1].numberValue(), n) &&
            parseInt64(tokens_[i + 3].numberValue(), d)) {
            std::int64_t product, merged;
            if (__builtin_mul_overflow(w, d, &product) ||
                __builtin_add_overflow(product, n, &merged)) {
                // Merging would need more than 64 bits. Reading the parts apart would silently
                // give W * N / D, so the text is refused instead.
                fail("Mixed number out of range: " + tokens_[i].numberValue() + " " +
                     tokens_[i + 1].numberValue() + "/" + tokens_[i + 3].numberValue());
                // The four tokens are copied unchanged, so the list stays complete while the
                // message marks the text as refused.
                out.insert(out.end(), tokens_.begin() + static_cast<std::ptrdiff_t>(i),
                           tokens_.begin() + static_cast<std::ptrdiff_t>(i + 4));
            } else {
                out.push_back(Token::number(std::to_string(merged)));
                out.push_back(tokens_[i + 2]);
                out.push_back(tokens_[i + 3]);
            }
            i += 4;
        } else {
            out.push_back(std::move(tokens_[i]));
            ++i;
        }
    }
    tokens_ = std::move(out);
}

void Tokenizer::insertImplicitMultiplication() {
    if (tokens_.size() < 2)
        return;
    std::vector<Token> out;
    // At most one multiply goes in before each token, so twice the size is enough.
    out.reserve(tokens_.size() * 2);
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        // For example, "2π" becomes 2 * π, "(1)(2)" becomes (1) * (2), and "2 3" becomes 2 * 3.
        if (i > 0 && endsOperand(tokens_[i - 1]) && startsOperand(tokens_[i]))
            out.push_back(Token::binaryOperation(BinaryOperation::multiply));
        out.push_back(tokens_[i]);
    }
    tokens_ = std::move(out);
}

} // namespace Numerics

#pragma once

#include "Numerics/Token.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Numerics {

// Splits typed infix math into tokens, one user-perceived character at a time.
class Tokenizer {
public:
    // Fills `tokens` and `errorMessage`, starting afresh. The scan stops at the first character
    // it cannot read; the mixed-number and implicit-multiplication passes run in any case.
    void tokenize(std::string_view text);

    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    const std::vector<Token>& tokens() const { return tokens_; }

private:
    void scan(std::string_view text);
    void mergeMixedNumbers();
    void insertImplicitMultiplication();
    void fail(std::string message);

    std::optional<std::string> errorMessage_;
    std::vector<Token> tokens_;
};

// True when the whole text reads as a signed 64-bit decimal integer: an optional "+" or "-"
// and digits, without overflow.
bool isIntegerText(std::string_view text);

} // namespace Numerics

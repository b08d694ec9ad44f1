#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What makes a worksheet, and the short code printed on the sheet and its key that makes the
// same sheet again. Plain C++: the code is outside text, read by the command line and the app.
namespace Worksheet {

enum class Paper { a4, letter };

inline constexpr int maxProblems = 100;
inline constexpr int maxColumns = 3;

struct SheetRequest {
    // Problem variation keys; problem i comes from keys[i % keys.size()].
    std::vector<std::string> keys;
    std::uint64_t seed = 0;
    int count = 10;  // 1 ... maxProblems
    int columns = 2; // 1 ... maxColumns
    Paper paper = Paper::a4;
    bool answerKey = true;
    bool explanations = false;
    friend bool operator==(const SheetRequest&, const SheetRequest&) = default;
};

// Why a code cannot be read, in one line.
class WorksheetCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 32-bit FNV-1a hash that stands for a key inside a code.
std::uint32_t keyHash(std::string_view key);

// The code of a request: Crockford base-32 in groups of four joined by "-", with a check of its
// own so a mistyped character is caught. Keys are carried as hashes, so the code stays short
// whatever the keys' length. A request outside the limits (no keys, more than maxProblems keys,
// count or columns out of range) is a programming error.
std::string encodeWorksheetCode(const SheetRequest& request);

// The request of a code, its key hashes matched against `knownKeys` (the catalog's problem
// variation keys). Lower case, blanks and dashes are accepted, and O, I and L read as 0, 1, 1.
// Throws WorksheetCodeError.
SheetRequest decodeWorksheetCode(std::string_view code, const std::vector<std::string>& knownKeys);

} // namespace Worksheet

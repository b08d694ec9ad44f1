/*
 * Turns a SheetRequest into a short typed code and back again. Encoding writes a version byte and
 * a flags byte. It then writes varints for count, seed and number of keys, followed by each key's
 * 32-bit hash with the high byte first. A 16-bit check over all those bytes is appended, and the
 * whole is spelled in 5-bit digits grouped by four. Decoding runs the same path in reverse:
 * bytesOfText undoes the spelling, the check is compared before any field is read, Reader walks
 * the fields in the order they were written, and each hash is matched to a key from the caller's
 * list.
 */
#include "Worksheet/WorksheetCode.h"

#include "foundation/Fatal.h"

#include <algorithm>

namespace Worksheet {

namespace {

// Crockford's alphabet: no I, L, O or U, so the code survives being read aloud and retyped.
constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Written first in every code; decode refuses any other value, so a change in the byte layout
// needs a new number here.
constexpr std::uint8_t formatVersion = 1;
// Longer text is not a code; this also bounds the work on hostile input.
constexpr std::size_t maxCodeLength = 1000;

// Folds a 32-bit FNV-1a hash of the bytes into 16 bits by XOR of its two halves; a code whose
// stored check differs is refused before any field is read.
std::uint16_t checkOf(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t hash = 2166136261u;
    for (std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 16777619u;
    }
    return std::uint16_t((hash >> 16) ^ (hash & 0xFFFF));
}

// Little-endian base-128: seven bits per byte, low bits first, top bit set on every byte but the
// last. For 300 (0x12C) it writes 0xAC then 0x02; values under 128 take one byte, and UINT64_MAX
// takes ten.
void putVarint(std::vector<std::uint8_t>& bytes, std::uint64_t value) {
    while (value >= 0x80) {
        bytes.push_back(std::uint8_t(value | 0x80));
        value >>= 7;
    }
    bytes.push_back(std::uint8_t(value));
}

// Walks the decoded bytes in order and throws WorksheetCodeError when they run out, so a code cut
// short in mid-field is caught. It holds a reference, so the vector must outlive it.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::uint8_t byte() {
        if (at_ >= bytes_.size())
            throw WorksheetCodeError("the code is cut short: characters are missing");
        return bytes_[at_++];
    }
    // Reads a varint as putVarint writes it, adding seven bits per byte at rising shifts until a
    // byte without the top bit ends it.
    std::uint64_t varint() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = byte();
            // The tenth byte may only carry the top bit of a 64-bit value.
            if (shift == 63 && b > 1)
                throw WorksheetCodeError("the code holds a number too large for it");
            value |= std::uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80))
                return value;
        }
        throw WorksheetCodeError("the code holds a number too large for it");
    }
    // Lets decode refuse bytes left over once every field has been read.
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// Quotes printable ASCII as it is and describes any other byte in words, so the error message
// stays one printable line.
std::string shown(char c) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
        return "a character that is not a letter or digit";
    return std::string("'") + c + "'";
}

// Undoes the base-32 spelling: each accepted character adds five bits to buffer, and a byte is
// emitted whenever eight or more are held, leaving the rest in buffer. Dashes and spaces are
// skipped, lower case folds up, and O, I, L become 0, 1, 1 before lookup.
std::vector<std::uint8_t> bytesOfText(std::string_view code) {
    // Measured on the raw text, dashes and blanks included.
    if (code.size() > maxCodeLength)
        throw WorksheetCodeError("the code is too long to be a worksheet code");
    std::vector<std::uint8_t> bytes;
    std::uint32_t buffer = 0;
    int bits = 0;
    std::size_t digits = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c == '-' || c == ' ')
            continue;
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c == 'O')
            c = '0';
        else if (c == 'I' || c == 'L')
            c = '1';
        const std::size_t value = alphabet.find(c);
        // The position counts from 1 over the text as given, skipped characters included: in
        // "AB#D" the '#' is at position 3.
        if (value == std::string_view::npos)
            throw WorksheetCodeError("the code has " + shown(code[i]) + " at position " +
                                     std::to_string(i + 1) +
                                     ", which worksheet codes never hold");
        ++digits;
        buffer = (buffer << 5) | std::uint32_t(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(std::uint8_t(buffer >> bits));
            buffer &= (1u << bits) - 1;
        }
    }
    // A text of only dashes and blanks counts as empty. For a well-formed code fewer than five
    // zero bits remain after the loop. For example, 11 bytes are spelled as 18 digits, or 90 bits,
    // leaving 2. One extra digit would leave 7 bits, which the check below refuses.
    if (digits == 0)
        throw WorksheetCodeError("the code is empty");
    // Encoding pads the last character with zero bits; anything else is a mistyped end.
    if (bits >= 5 || buffer != 0)
        throw WorksheetCodeError("the code does not check out: a character is wrong or missing");
    return bytes;
}

} // namespace

// FNV-1a over the key's bytes taken as unsigned, the same steps checkOf runs before folding; a
// repeated key is carried as a repeated hash.
std::uint32_t keyHash(std::string_view key) {
    std::uint32_t hash = 2166136261u;
    for (char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Out-of-range requests end in Common::fatal, not in a WorksheetCodeError.
std::string encodeWorksheetCode(const SheetRequest& request) {
    if (request.keys.empty() || request.keys.size() > std::size_t(maxProblems) || request.count < 1 ||
        request.count > maxProblems || request.columns < 1 || request.columns > maxColumns)
        Common::fatal("worksheet request out of range");
    std::vector<std::uint8_t> bytes;
    bytes.push_back(formatVersion);
    // Columns fill bits 0–1 (1 to 3 fit), then paper, answer key and explanations take bits 2, 3
    // and 4: two columns on Letter with a key is 2|4|8 = 14.
    bytes.push_back(std::uint8_t(request.columns | (request.paper == Paper::letter ? 4 : 0) |
                                 (request.answerKey ? 8 : 0) | (request.explanations ? 16 : 0)));
    putVarint(bytes, std::uint64_t(request.count));
    putVarint(bytes, request.seed);
    putVarint(bytes, request.keys.size());
    // Each key becomes four bytes, high byte first, whatever its length; decode reads them back in
    // the same order.
    for (const std::string& key : request.keys) {
        const std::uint32_t hash = keyHash(key);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(std::uint8_t(hash >> shift));
    }
    // The check covers every byte before it, version included, and is stored high byte first as
    // the code's last two bytes.
    const std::uint16_t check = checkOf(bytes);
    bytes.push_back(std::uint8_t(check >> 8));
    bytes.push_back(std::uint8_t(check));

    // The reverse of bytesOfText: bytes enter buffer eight bits at a time and leave five at a
    // time, top bits first.
    std::string digits;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::uint8_t b : bytes) {
        buffer = (buffer << 8) | b;
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            digits += alphabet[(buffer >> bits) & 31];
        }
        buffer &= (1u << bits) - 1;
    }
    // A last partial digit is padded on the right with zero bits, which bytesOfText requires: two
    // leftover bits 10 become 10000.
    if (bits > 0)
        digits += alphabet[(buffer << (5 - bits)) & 31];
    std::string code;
    // A dash goes before every fourth digit after the first, so ten digits read as XXXX-XXXX-XX.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            code += '-';
        code += digits[i];
    }
    return code;
}

SheetRequest decodeWorksheetCode(std::string_view code,
                                  const std::vector<std::string>& knownKeys) {
    // Text errors surface before the check; the smallest byte string worth checking holds one
    // field byte and the two check bytes.
    std::vector<std::uint8_t> bytes = bytesOfText(code);
    if (bytes.size() < 3)
        throw WorksheetCodeError("the code is cut short: characters are missing");
    const std::uint16_t check =
        std::uint16_t((bytes[bytes.size() - 2] << 8) | bytes[bytes.size() - 1]);
    // The check bytes are dropped before hashing because encode computed the check over the bytes
    // before them.
    bytes.resize(bytes.size() - 2);
    if (checkOf(bytes) != check)
        throw WorksheetCodeError("the code does not check out: a character is wrong or missing");

    Reader reader(bytes);
    const std::uint8_t version = reader.byte();
    if (version != formatVersion)
        throw WorksheetCodeError("the code is of format " + std::to_string(version) +
                                 ", which this version does not read");
    // Flags are read into the request before unknown bits are refused; two bits give columns 0 to
    // 3, so only 0 needs refusing.
    const std::uint8_t flags = reader.byte();
    SheetRequest request;
    request.columns = flags & 3;
    request.paper = (flags & 4) ? Paper::letter : Paper::a4;
    request.answerKey = (flags & 8) != 0;
    request.explanations = (flags & 16) != 0;
    if (flags & ~31)
        throw WorksheetCodeError("the code has settings this version does not know");
    if (request.columns < 1)
        throw WorksheetCodeError("the code asks for 0 columns");
    // Count and key count are range-checked as 64-bit values before narrowing, so a huge varint
    // cannot wrap into the range.
    const std::uint64_t count = reader.varint();
    if (count < 1 || count > std::uint64_t(maxProblems))
        throw WorksheetCodeError("the code asks for " + std::to_string(count) +
                                 " problems; a sheet has 1 to " + std::to_string(maxProblems));
    request.count = int(count);
    request.seed = reader.varint();
    const std::uint64_t keyCount = reader.varint();
    if (keyCount < 1 || keyCount > std::uint64_t(maxProblems))
        throw WorksheetCodeError("the code names " + std::to_string(keyCount) +
                                 " variations; a sheet has 1 to " + std::to_string(maxProblems));
    // Each hash is rebuilt high byte first and replaced by the first key in knownKeys with that
    // hash; keys come back in code order, repeats included.
    for (std::uint64_t i = 0; i < keyCount; ++i) {
        std::uint32_t hash = 0;
        for (int j = 0; j < 4; ++j)
            hash = (hash << 8) | reader.byte();
        const auto known = std::find_if(knownKeys.begin(), knownKeys.end(),
                                        [&](const std::string& k) { return keyHash(k) == hash; });
        if (known == knownKeys.end())
            throw WorksheetCodeError(
                "the code names a variation this version of Quennet does not have");
        request.keys.push_back(*known);
    }
    // Trailing bytes are refused even after the check passed, since this format has nothing more
    // to read.
    if (!reader.atEnd())
        throw WorksheetCodeError("the code has more characters than its settings need");
    return request;
}

} // namespace Worksheet

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace MathGenerator {

// Paragraph alignment; the numbers are the values the explanation screen knows them by.
enum class TextAlignment { left = 0, center = 1, right = 2 };

enum class FontFace { system, monospaced };

enum class FontWeight { ultraLight, light, regular, medium, semibold, bold, heavy };

// The system font of the given face, size in points, weight and slant.
struct Font {
    FontFace face = FontFace::system;
    double size = 17.0;
    FontWeight weight = FontWeight::regular;
    bool italic = false;

    static Font monospaced(double size, FontWeight weight = FontWeight::regular) {
        return {FontFace::monospaced, size, weight, false};
    }
    static Font system(double size, FontWeight weight = FontWeight::regular, bool italic = false) {
        return {FontFace::system, size, weight, italic};
    }
    friend bool operator==(const Font&, const Font&) = default;
};

// The colours the explanations name; they follow the light or dark appearance.
enum class NamedColor { label, systemRed, systemBlue, systemPurple, systemGreen };

// A fixed colour, red in the most significant byte, alpha in the least.
struct HexColor {
    std::uint32_t rgba = 0x000000FF;

    // "#RRGGBB" (alpha 1) or "#RRGGBBAA"; anything else gives no colour.
    static std::optional<HexColor> parse(std::string_view text);
    friend bool operator==(const HexColor&, const HexColor&) = default;
};

using TextColor = std::variant<NamedColor, HexColor>;

// The attributes of one run. Unset means the default of whoever shows the text.
struct TextAttributes {
    std::optional<Font> font;
    std::optional<TextColor> color;
    std::optional<TextAlignment> alignment; // paragraph alignment of the paragraphs it touches

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

// A stretch of the text with one set of attributes; start and length count extended grapheme
// clusters.
struct AttributedRun {
    std::size_t start = 0;
    std::size_t length = 0;
    TextAttributes attributes;

    friend bool operator==(const AttributedRun&, const AttributedRun&) = default;
};

// Text with runs of attributes, built by appending pieces. The runs cover the text without
// gaps or overlaps, in order; neighbouring pieces with equal attributes share one run, so two
// strings with the same look compare equal however they were put together.
class AttributedString {
public:
    AttributedString() = default;
    AttributedString(std::string_view text, const TextAttributes& attributes = {}) {
        append(text, attributes);
    }

    // Text must be valid UTF-8. Grapheme clusters are counted per piece: pieces are expected
    // to break between clusters (as every explanation's do).
    AttributedString& append(std::string_view text, const TextAttributes& attributes = {});
    AttributedString& append(const AttributedString& other);

    const std::string& text() const { return text_; }
    const std::vector<AttributedRun>& runs() const { return runs_; }
    // Length in extended grapheme clusters.
    std::size_t length() const { return length_; }

    // The text of a run.
    std::string_view text(const AttributedRun& run) const;

    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    std::string text_;
    std::vector<AttributedRun> runs_;
    std::vector<std::size_t> runBytes_; // byte offset where each run starts
    std::size_t length_ = 0;
};

// Case names, as the command-line tool and tests print them.
std::string_view name(FontFace face);
std::string_view name(FontWeight weight);
std::string_view name(NamedColor color);
std::string_view name(TextAlignment alignment);

} // namespace MathGenerator

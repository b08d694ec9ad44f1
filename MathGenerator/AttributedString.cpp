/*
 * Implements hex colour parsing, the appending that builds an AttributedString, and the case names
 * of its enumerations. Appending keeps three records in step: the UTF-8 bytes, the runs counted in
 * grapheme clusters, and for each run the byte offset where it starts. text(run) uses those
 * offsets to cut a run's bytes back out. Merging a piece into the previous run when the attributes
 * match is what lets strings with the same look compare equal.
 */
#include "MathGenerator/AttributedString.h"

#include "foundation/Text.h"

namespace MathGenerator {

std::optional<HexColor> HexColor::parse(std::string_view text) {
    // Only '#' followed by exactly six or eight hex digits passes; the length test runs before any
    // digit is read.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text.substr(1)) {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        // Each digit shifts in four bits, so eight digits fill all 32 bits, red in the top byte.
        value = value << 4 | digit;
    }
    // Six digits leave RGB in the low 24 bits; shifting one byte and adding 0xFF makes it opaque,
    // so "#FF0000" gives 0xFF0000FF.
    if (text.size() == 7)
        value = value << 8 | 0xFF;
    return HexColor{value};
}

AttributedString& AttributedString::append(std::string_view text,
                                           const TextAttributes& attributes) {
    // An empty piece adds no run, so no run ever has zero length and the neighbours' merging is
    // not broken.
    if (text.empty())
        return *this;
    std::size_t count = Common::graphemeCount(text);
    // Equal attributes extend the last run instead of opening one, keeping the runs canonical for
    // operator==.
    if (!runs_.empty() && runs_.back().attributes == attributes) {
        runs_.back().length += count;
    } else {
        runs_.push_back({length_, count, attributes});
        // The current byte size is where this piece's bytes will start.
        runBytes_.push_back(text_.size());
    }
    text_.append(text);
    length_ += count;
    return *this;
}

AttributedString& AttributedString::append(const AttributedString& other) {
    // Re-appending run by run lets the first piece merge with this string's last run when the
    // attributes match.
    for (const AttributedRun& run : other.runs_)
        append(other.text(run), run.attributes);
    return *this;
}

std::string_view AttributedString::text(const AttributedRun& run) const {
    // Looks the run up by value; its end byte is the next run's start byte, or the end of the text
    // for the last run. A run not held by this string gives an empty view.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i] == run) {
            std::size_t end = i + 1 < runs_.size() ? runBytes_[i + 1] : text_.size();
            return std::string_view(text_).substr(runBytes_[i], end - runBytes_[i]);
        }
    }
    return {};
}

std::string_view name(FontFace face) {
    switch (face) {
    case FontFace::system:
        return "system";
    case FontFace::monospaced:
        return "monospaced";
    }
    // Reached only for a value outside the listed cases; each name function falls back to its
    // default case this way.
    return "system";
}

std::string_view name(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight:
        return "ultraLight";
    case FontWeight::light:
        return "light";
    case FontWeight::regular:
        return "regular";
    case FontWeight::medium:
        return "medium";
    case FontWeight::semibold:
        return "semibold";
    case FontWeight::bold:
        return "bold";
    case FontWeight::heavy:
        return "heavy";
    }
    return "regular";
}

std::string_view name(NamedColor color) {
    switch (color) {
    case NamedColor::label:
        return "label";
    case NamedColor::systemRed:
        return "systemRed";
    case NamedColor::systemBlue:
        return "systemBlue";
    case NamedColor::systemPurple:
        return "systemPurple";
    case NamedColor::systemGreen:
        return "systemGreen";
    }
    return "label";
}

std::string_view name(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::left:
        return "left";
    case TextAlignment::center:
        return "center";
    case TextAlignment::right:
        return "right";
    }
    return "left";
}

} // namespace MathGenerator

#pragma once

// Written into the build folder from the icon font package's glyph map (GenerateIonicons.cmake).
#include "TessaryKit/IoniconsGlyphs.h"

#include <optional>
#include <span>
#include <string_view>

namespace TessaryKit {

// The glyphs of the ionicons 2 icon font. Each case's value is the glyph's code point in the
// font's private-use range; `none` is no glyph.
enum class Ionicons : char16_t {
    none = 0,
#define TESSARYKIT_IONICONS_CASE(identifier, name, codePoint) identifier = codePoint,
    TESSARYKIT_IONICONS(TESSARYKIT_IONICONS_CASE)
#undef TESSARYKIT_IONICONS_CASE
};

// Every case in glyph map order, `none` first.
std::span<const Ionicons> allIonicons();

// The case's name in lower camel case ("arrowRightB"; "none"). A value that is no case gives an
// empty text.
std::string_view ioniconName(Ionicons glyph);

// The case named `camelName` exactly, "none" included.
std::optional<Ionicons> ioniconByName(std::string_view camelName);

// The glyph's code point in the font; 0 for `none`.
constexpr char16_t codePoint(Ionicons glyph) {
    return static_cast<char16_t>(glyph);
}

} // namespace TessaryKit

#pragma once

#include "geometry/Path.h"
#include "geometry/Rect.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MathKit {

// The three OpenType math fonts the typesetter knows. STIX Math stands in for XITS: the two
// share their design and metrics.
enum class MathFontType { xits, termes, latinModern };

// "xits", "termes", "latinModern".
std::string_view mathFontTypeName(MathFontType type) noexcept;
std::optional<MathFontType> mathFontTypeNamed(std::string_view name) noexcept;

// The environment variable naming a folder that holds all three font files under their
// usual names (STIXMath-Regular.otf, texgyretermes-math.otf, latinmodern-math.otf).
inline constexpr const char* mathFontDirectoryVariable = "QUENNET_MATH_FONT_DIR";

// The file of a font type: in `directory` when given, else in the folder named by
// QUENNET_MATH_FONT_DIR when that is set, else where the system's font packages put it.
std::filesystem::path mathFontPath(MathFontType type,
                                   const std::optional<std::filesystem::path>& directory = {});

using GlyphId = std::uint32_t;

// The constants of the OpenType MATH table, in the table's order.
enum class MathConstant {
    scriptPercentScaleDown,
    scriptScriptPercentScaleDown,
    delimitedSubFormulaMinHeight,
    displayOperatorMinHeight,
    mathLeading,
    axisHeight,
    accentBaseHeight,
    flattenedAccentBaseHeight,
    subscriptShiftDown,
    subscriptTopMax,
    subscriptBaselineDropMin,
    superscriptShiftUp,
    superscriptShiftUpCramped,
    superscriptBottomMin,
    superscriptBaselineDropMax,
    subSuperscriptGapMin,
    superscriptBottomMaxWithSubscript,
    spaceAfterScript,
    upperLimitGapMin,
    upperLimitBaselineRiseMin,
    lowerLimitGapMin,
    lowerLimitBaselineDropMin,
    stackTopShiftUp,
    stackTopDisplayStyleShiftUp,
    stackBottomShiftDown,
    stackBottomDisplayStyleShiftDown,
    stackGapMin,
    stackDisplayStyleGapMin,
    stretchStackTopShiftUp,
    stretchStackBottomShiftDown,
    stretchStackGapAboveMin,
    stretchStackGapBelowMin,
    fractionNumeratorShiftUp,
    fractionNumeratorDisplayStyleShiftUp,
    fractionDenominatorShiftDown,
    fractionDenominatorDisplayStyleShiftDown,
    fractionNumeratorGapMin,
    fractionNumDisplayStyleGapMin,
    fractionRuleThickness,
    fractionDenominatorGapMin,
    fractionDenomDisplayStyleGapMin,
    skewedFractionHorizontalGap,
    skewedFractionVerticalGap,
    overbarVerticalGap,
    overbarRuleThickness,
    overbarExtraAscender,
    underbarVerticalGap,
    underbarRuleThickness,
    underbarExtraDescender,
    radicalVerticalGap,
    radicalDisplayStyleVerticalGap,
    radicalRuleThickness,
    radicalExtraAscender,
    radicalKernBeforeDegree,
    radicalKernAfterDegree,
    radicalDegreeBottomRaisePercent,
};
inline constexpr std::size_t mathConstantCount = 56;

// Growing glyphs grow along one axis: delimiters and radicals upwards, accents sideways.
enum class GlyphAxis { vertical, horizontal };

// A bigger drawing of a glyph; advance along the axis it grows in.
struct GlyphVariant {
    GlyphId glyph = 0;
    double advance = 0;
    friend bool operator==(const GlyphVariant&, const GlyphVariant&) = default;
};

// One piece of a glyph built from parts, listed bottom to top (or left to right). Extenders
// may be repeated; neighbouring pieces overlap along their connectors.
struct GlyphPart {
    GlyphId glyph = 0;
    double startConnector = 0;
    double endConnector = 0;
    double fullAdvance = 0;
    bool extender = false;
    friend bool operator==(const GlyphPart&, const GlyphPart&) = default;
};

namespace detail {
class MathFace;
}

// A math font at a size in points. A cheap value: the font file is read once per process and
// shared, its glyph metrics are kept in font units and scaled on every read. All reads may run
// on any thread.
class MathFont {
public:
    // The font of the type (see mathFontPath). No font, and `*error` set, when the file is
    // missing or is not an OpenType math font, or the size is not a positive number.
    static std::optional<MathFont> load(MathFontType type, double size,
                                        const std::optional<std::filesystem::path>& directory = {},
                                        std::string* error = nullptr);
    static std::optional<MathFont> loadFile(const std::filesystem::path& file, double size,
                                            std::string* error = nullptr);

    // The same font at another size; sizes that are not positive numbers are programming
    // errors.
    MathFont withSize(double size) const;

    double size() const noexcept { return size_; }
    // The family name stored in the font ("Latin Modern Math", …).
    const std::string& familyName() const noexcept;

    // In points, except the two scale-down and the degree-raise constants, which are
    // percentages.
    double constant(MathConstant which) const noexcept;

    // The glyph the font maps the code point to; absent when the font has none.
    std::optional<GlyphId> glyph(char32_t codePoint) const noexcept;
    double advance(GlyphId glyph) const noexcept;
    // The ink box with y up and the origin at the start of the baseline; Rect::zero for glyphs
    // that draw nothing.
    Geometry::Rect bounds(GlyphId glyph) const noexcept;
    double italicCorrection(GlyphId glyph) const noexcept;
    // The font's own drawing of the glyph for scripts (level 1) or scripts of scripts (level 2),
    // wider and heavier than the glyph scaled down; the glyph itself when the font has none.
    // A font with one such drawing uses it at both levels.
    GlyphId scriptVariant(GlyphId glyph, int level) const noexcept;
    // Where an accent above the glyph is centred, from the glyph's origin; half the advance when
    // the font does not say.
    double topAccentAttachment(GlyphId glyph) const noexcept;
    // Ever bigger drawings, the glyph itself usually first; empty when the glyph does not grow.
    std::vector<GlyphVariant> variants(GlyphId glyph, GlyphAxis axis) const;
    // Empty when the glyph cannot be built from parts.
    std::vector<GlyphPart> assembly(GlyphId glyph, GlyphAxis axis) const;
    double minConnectorOverlap(GlyphAxis axis) const noexcept;
    // The outline at this size, y up, origin at the start of the baseline (or at `origin`).
    Geometry::Path glyphPath(GlyphId glyph, Geometry::Point origin = {}) const;

    // The same file at the same size.
    bool operator==(const MathFont& other) const noexcept {
        return face_ == other.face_ && size_ == other.size_;
    }

private:
    MathFont(std::shared_ptr<const detail::MathFace> face, double size);

    std::shared_ptr<const detail::MathFace> face_;
    double size_ = 0;
    double scale_ = 0; // points per font unit
};

} // namespace MathKit

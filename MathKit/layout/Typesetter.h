#pragma once

#include "MathKit/layout/Display.h"
#include "MathKit/layout/MathFont.h"
#include "MathKit/MathList.h"
#include "geometry/Color.h"
#include "geometry/TextLayout.h"

#include <memory>
#include <optional>
#include <string_view>

namespace MathKit {

// Lays math lists out by TeX's rules for math with the metrics of an OpenType math font:
// inter-atom spacing by atom type and style, fractions, radicals, scripts, growing delimiters,
// accents, under- and overlines, colours and tables. Characters the math font does not have
// (emoji, letters of other scripts) are set by the text layout in its text font.
class Typesetter {
public:
    // A null text layout is a programming error.
    Typesetter(MathFont font, std::shared_ptr<const Geometry::TextLayout> textLayout);

    const MathFont& font() const noexcept { return font_; }

    // The list need not be finalised: a binary operator where it has no left operand is set
    // as an ordinary symbol either way, and numbers set digit by digit look the same fused.
    std::shared_ptr<const ListDisplay>
    typeset(const MathList& list, MathStyle style = MathStyle::display,
            const Geometry::DynamicColor& textColor = defaultTextColor()) const;

    // Builds the LaTeX and lays it out. LaTeX that does not build gives a readable error
    // rendering instead: the builder's reason in red, set by the text layout at the font's
    // size, with the reason in the display's `error`.
    std::shared_ptr<const ListDisplay>
    typesetLatex(std::string_view latex, MathStyle style = MathStyle::display,
                 const Geometry::DynamicColor& textColor = defaultTextColor()) const;

    // The platform's label colour.
    static Geometry::DynamicColor defaultTextColor();

private:
    MathFont font_;
    std::shared_ptr<const Geometry::TextLayout> textLayout_;
};

// The colour of \color{…}: "#" with six or eight hexadecimal digits, or one of LaTeX's colour
// names ("red", "blue", "darkgray", …). Absent for anything else.
std::optional<Geometry::Color> mathColorNamed(std::string_view name);

} // namespace MathKit

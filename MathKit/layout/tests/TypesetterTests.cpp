// Layout by TeX's rules with the MATH constants of each font: spacing, fractions, scripts,
// radicals, delimiters, large operators, accents, bars and tables.
#include "MathKit/layout/tests/TypesetterTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace MathKit {
namespace {

using namespace MathKit::testing;
using C = MathConstant;
using Geometry::Rect;

std::string fontName(const ::testing::TestParamInfo<MathFontType>& info) {
    return std::string(mathFontTypeName(info.param));
}

class TypesetterFonts : public ::testing::TestWithParam<MathFontType> {
protected:
    MathFont font() const { return mathFont(GetParam()); }
    std::shared_ptr<const ListDisplay> set(std::string_view latex,
                                           MathStyle style = MathStyle::display) const {
        return layout(latex, style, GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(AllFonts, TypesetterFonts, ::testing::ValuesIn(allFonts), fontName);

// The room between the boxes of two atoms of the top list, in mu.
double gapInMu(const ListDisplay& list, std::size_t from, std::size_t to) {
    return (list.atoms.at(to).x0 - list.atoms.at(from).x1) / (list.fontSize / 18);
}

TEST(TypesetterSpacing, SpacesBetweenAtomTypesFollowTeXsTable) {
    struct Case {
        const char* latex;
        std::size_t from;
        std::size_t to;
        double mu;
    };
    const Case cases[] = {
        {"a+b", 0, 1, 4},
        {"a+b", 1, 2, 4}, // binary operator: medium
        {"a=b", 0, 1, 5},
        {"a=b", 1, 2, 5}, // relation: thick
        {"a,b", 0, 1, 0},
        {"a,b", 1, 2, 3}, // punctuation: thin after
        {"-a", 0, 1, 0},  // a leading minus is unary
        {"a=-b", 1, 2, 5},
        {"a=-b", 2, 3, 0}, // and so is one after a relation
        {"(-a)", 0, 1, 0},
        {"(-a)", 1, 2, 0}, // or after an opening bracket
        {"a+", 0, 1, 0},   // or at the end
        {"a+=b", 0, 1, 0},
        {"a+=b", 1, 2, 5},          // or before a relation
        {"(a)b", 2, 3, 0},          // close, ord: none
        {"\\sin x", 0, 1, 3},       // operator, ord: thin
        {"2\\frac{1}{3}", 0, 1, 0}, // fractions are ordinary: a mixed number is tight
        {"-\\frac{1}{2}", 0, 1, 0}, // and so is a fraction's sign
        {"\\frac{1}{2}+1", 0, 1, 4},
        {"\\left(a\\right)b", 0, 1, 3}, // \left … \right is inner: thin beside an ordinary
        {"a\\left(b\\right)", 0, 1, 3},
        {"1\\,2", 0, 2, 3},
        {"a\\quad b", 0, 2, 18}, // explicit spaces
        {"a+\\,b", 1, 3, 3 + 4}, // add to the atoms' spaces
        {"a\\!b", 0, 2, -3},     // and may be negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latex);
        EXPECT_NEAR(gapInMu(*layout(c.latex), c.from, c.to), c.mu, eps);
        // Text style spaces as display style does.
        EXPECT_NEAR(gapInMu(*layout(c.latex, MathStyle::text), c.from, c.to), c.mu, eps);
    }
}

TEST(TypesetterSpacing, ScriptStylesDropTheSpacesOfOperatorsAndRelations) {
    for (const char* latex : {"x^{a+b=c}", "x_{a+b=c}"}) {
        SCOPED_TRACE(latex);
        auto display = layout(latex);
        const AtomSlot& x = display->atoms.at(0);
        const ListDisplay* script = x.subLists.at(0).display;
        ASSERT_EQ(script->atoms.size(), 5u);
        for (std::size_t i = 0; i + 1 < 5; ++i)
            EXPECT_NEAR(gapInMu(*script, i, i + 1), 0, eps);
    }
    // Thin spaces stay: an operator name before a letter.
    auto display = layout("x^{\\sin a}");
    EXPECT_NEAR(gapInMu(*display->atoms[0].subLists[0].display, 0, 1), 3, eps);
    // A style switch changes the spacing of the atoms after it.
    auto switched = layout("a+b\\scriptstyle+c");
    EXPECT_NEAR(gapInMu(*switched, 0, 1), 4, eps);
    EXPECT_NEAR(switched->atoms[4].x0 - switched->atoms[2].x1, 0, eps);
}

TEST_P(TypesetterFonts, FractionsUseTheFractionConstants) {
    const MathFont f = font();
    for (MathStyle style : {MathStyle::display, MathStyle::text}) {
        SCOPED_TRACE(style == MathStyle::display ? "display" : "text");
        const bool display = style == MathStyle::display;
        for (const char* latex : {"\\frac{1}{2}", "\\frac{\\frac{1}{2}}{\\frac{3}{4}}",
                                  "\\frac{x_{1}}{y^{2}}", "\\frac{1000}{7}"}) {
            SCOPED_TRACE(latex);
            auto root = set(latex, style);
            const AtomSlot& slot = root->atoms.at(0);
            const ListDisplay* num = slot.subList(SubListKind::numerator);
            const ListDisplay* den = slot.subList(SubListKind::denominator);
            ASSERT_TRUE(num && den);
            auto rules = all<RuleDisplay>(*root);
            // The outer bar is the first rule drawn.
            const Rect bar = rules.at(0).first->bounds();
            const double axis = f.constant(C::axisHeight);
            const double t = f.constant(C::fractionRuleThickness);
            EXPECT_NEAR(bar.height(), t, eps);
            EXPECT_NEAR(bar.center().y, axis, eps);

            EXPECT_GE(num->position.y, f.constant(display ? C::fractionNumeratorDisplayStyleShiftUp
                                                          : C::fractionNumeratorShiftUp) -
                                           eps);
            EXPECT_GE(-den->position.y,
                      f.constant(display ? C::fractionDenominatorDisplayStyleShiftDown
                                         : C::fractionDenominatorShiftDown) -
                          eps);
            EXPECT_GE(num->bounds().y0 - bar.y1,
                      f.constant(display ? C::fractionNumDisplayStyleGapMin
                                         : C::fractionNumeratorGapMin) -
                          eps);
            EXPECT_GE(bar.y0 - den->bounds().y1,
                      f.constant(display ? C::fractionDenomDisplayStyleGapMin
                                         : C::fractionDenominatorGapMin) -
                          eps);
            // Both parts centred over the bar, which is as wide as the wider part, with a null
            // delimiter's room on either side.
            EXPECT_NEAR(num->bounds().center().x, bar.center().x, eps);
            EXPECT_NEAR(den->bounds().center().x, bar.center().x, eps);
            EXPECT_NEAR(bar.width(), std::max(num->width, den->width), eps);
            EXPECT_NEAR(slot.x1 - slot.x0, bar.width() + 2 * 0.12 * fontSize, eps);
            EXPECT_NEAR(root->ascent, num->bounds().y1, eps);
            EXPECT_NEAR(root->descent, -den->bounds().y0, eps);
            // One style down: display gives text-size parts, text gives script-size parts.
            EXPECT_NEAR(num->fontSize, display ? fontSize : scriptSize(f), eps);
            EXPECT_NEAR(den->fontSize, display ? fontSize : scriptSize(f), eps);
        }
    }
    // A display fraction stands taller than the same fraction in a line of text.
    EXPECT_GT(set("\\frac{1}{2}")->ascent, set("\\frac{1}{2}", MathStyle::text)->ascent);
}

TEST_P(TypesetterFonts, BinomialsStackWithoutABarInsideGrowingParentheses) {
    const MathFont f = font();
    auto root = set("\\binom{n}{k}");
    EXPECT_TRUE(all<RuleDisplay>(*root).empty());
    const ListDisplay* top = root->atoms[0].subList(SubListKind::numerator);
    const ListDisplay* bottom = root->atoms[0].subList(SubListKind::denominator);
    EXPECT_GE(top->bounds().y0 - bottom->bounds().y1, f.constant(C::stackDisplayStyleGapMin) - eps);
    const auto [open, openAt] = run(*root, "(");
    const auto [close, closeAt] = run(*root, ")");
    EXPECT_LE(ink(*open, openAt).x1, top->bounds().x0);
    EXPECT_GE(ink(*close, closeAt).x0, top->bounds().x1 - eps);
    EXPECT_GE(ink(*open, openAt).height(), 0.9 * (root->ascent + root->descent) - eps);
}

TEST_P(TypesetterFonts, ScriptsFollowTheScriptConstants) {
    const MathFont f = font();
    const MathFont scriptFont = f.withSize(scriptSize(f));
    {
        auto root = set("x^{2}");
        const AtomSlot& x = root->atoms[0];
        const ListDisplay* sup = x.subList(SubListKind::superscript);
        ASSERT_TRUE(sup);
        EXPECT_NEAR(sup->fontSize, scriptSize(f), eps);
        EXPECT_GE(sup->position.y, f.constant(C::superscriptShiftUp) - eps);
        EXPECT_GE(sup->bounds().y0, f.constant(C::superscriptBottomMin) - eps);
        EXPECT_NEAR(sup->position.x, x.nucleusEnd, eps);
        EXPECT_NEAR(x.x1, sup->bounds().x1 + f.constant(C::spaceAfterScript), eps);
    }
    {
        auto root = set("x_{1}");
        const ListDisplay* sub = root->atoms[0].subList(SubListKind::subscript);
        ASSERT_TRUE(sub);
        EXPECT_GE(-sub->position.y, f.constant(C::subscriptShiftDown) - eps);
        EXPECT_LE(sub->bounds().y1, f.constant(C::subscriptTopMax) + eps);
    }
    {
        auto root = set("x^{2}_{1}");
        const ListDisplay* sup = root->atoms[0].subList(SubListKind::superscript);
        const ListDisplay* sub = root->atoms[0].subList(SubListKind::subscript);
        EXPECT_GE(sup->bounds().y0 - sub->bounds().y1, f.constant(C::subSuperscriptGapMin) - eps);
    }
    {
        // A script's script is smaller again.
        auto root = set("x^{2^{2}}");
        const ListDisplay* sup = root->atoms[0].subList(SubListKind::superscript);
        EXPECT_NEAR(sup->atoms[0].subList(SubListKind::superscript)->fontSize, scriptScriptSize(f),
                    eps);
    }
    {
        // On a box, scripts hang from its top and bottom rather than from the baseline.
        auto root = set("\\frac{1}{2}^{2}");
        const ListDisplay* sup = root->atoms[0].subList(SubListKind::superscript);
        const double fractionTop = root->atoms[0].subList(SubListKind::numerator)->bounds().y1;
        EXPECT_GE(sup->position.y,
                  fractionTop - scriptFont.constant(C::superscriptBaselineDropMax) - eps);
        EXPECT_GT(sup->position.y, f.constant(C::superscriptShiftUp));
    }
}

TEST(TypesetterScripts, ASubscriptTucksUnderASlantedLetter) {
    // Latin Modern carries italic corrections: f's superscript stands further right.
    const MathFont f = mathFont(MathFontType::latinModern);
    auto root = layout("f^{1}_{1}", MathStyle::display, MathFontType::latinModern);
    const GlyphId italicF = *f.glyph(U'\U0001D453');
    const double correction = f.italicCorrection(italicF);
    ASSERT_GT(correction, 0);
    const ListDisplay* sup = root->atoms[0].subList(SubListKind::superscript);
    const ListDisplay* sub = root->atoms[0].subList(SubListKind::subscript);
    EXPECT_NEAR(sup->position.x - sub->position.x, correction, eps);
    EXPECT_NEAR(sub->position.x, f.advance(italicF), eps);
    // Without scripts the correction keeps the letter off its neighbour.
    auto plain = layout("f(", MathStyle::display, MathFontType::latinModern);
    EXPECT_NEAR(plain->atoms[0].x1, f.advance(italicF) + correction, eps);
}

TEST(TypesetterScripts, IntegralsTuckTheirSubscriptIn) {
    // The operator's advance holds its italic correction; only the subscript moves back by it.
    const MathFont f = mathFont(MathFontType::latinModern);
    auto root = layout("\\int_{0}^{1}", MathStyle::text, MathFontType::latinModern);
    const GlyphId integral = *f.glyph(U'∫');
    ASSERT_GT(f.italicCorrection(integral), 0);
    const ListDisplay* sup = root->atoms[0].subList(SubListKind::superscript);
    const ListDisplay* sub = root->atoms[0].subList(SubListKind::subscript);
    EXPECT_NEAR(sup->position.x, f.advance(integral), eps);
    EXPECT_NEAR(sup->position.x - sub->position.x, f.italicCorrection(integral), eps);
}

TEST(TypesetterScripts, ASuperscriptClearsAnUprightCharactersOverhang) {
    // Latin Modern's 7 overhangs its advance: its superscript moves right by the correction,
    // its subscript does not, and without scripts the 7 keeps its advance.
    const MathFont f = mathFont(MathFontType::latinModern);
    const GlyphId seven = *f.glyph(U'7');
    ASSERT_GT(f.italicCorrection(seven), 0);
    auto sup = layout("7^{2}", MathStyle::text, MathFontType::latinModern);
    EXPECT_NEAR(sup->atoms[0].subList(SubListKind::superscript)->position.x,
                f.advance(seven) + f.italicCorrection(seven), eps);
    auto sub = layout("7_{2}", MathStyle::text, MathFontType::latinModern);
    EXPECT_NEAR(sub->atoms[0].subList(SubListKind::subscript)->position.x, f.advance(seven), eps);
    auto plain = layout("7+", MathStyle::text, MathFontType::latinModern);
    EXPECT_NEAR(plain->atoms[0].x1, f.advance(seven), eps);
}

TEST_P(TypesetterFonts, ScriptsUseTheFontsScriptDrawings) {
    const MathFont f = font();
    const GlyphId two = *f.glyph(U'2');
    const GlyphId italicX = *f.glyph(U'\U0001D465');
    struct Case {
        const char* latex;
        MathStyle style;
        std::vector<SubListKind> path; // from the first atom of each list down
        GlyphId drawn;
    };
    const Case cases[] = {
        {"x^{2}", MathStyle::display, {SubListKind::superscript}, f.scriptVariant(two, 1)},
        {"x_{x}", MathStyle::display, {SubListKind::subscript}, f.scriptVariant(italicX, 1)},
        {"x^{x^{2}}",
         MathStyle::text,
         {SubListKind::superscript, SubListKind::superscript},
         f.scriptVariant(two, 2)},
        // A text fraction's parts are scripts; a display fraction's are text.
        {"\\frac{2}{x}", MathStyle::text, {SubListKind::numerator}, f.scriptVariant(two, 1)},
        {"\\frac{2}{x}", MathStyle::text, {SubListKind::denominator}, f.scriptVariant(italicX, 1)},
        {"\\frac{2}{x}", MathStyle::display, {SubListKind::numerator}, two},
        {"\\sqrt[2]{x}", MathStyle::display, {SubListKind::degree}, f.scriptVariant(two, 2)},
        {"2", MathStyle::text, {}, two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latex);
        auto root = set(c.latex, c.style);
        const ListDisplay* list = root.get();
        for (SubListKind kind : c.path) {
            list = list->atoms.at(0).subList(kind);
            ASSERT_TRUE(list);
        }
        const GlyphRunDisplay* drawn = nullptr;
        for (const auto& child : list->children)
            if (!drawn)
                drawn = dynamic_cast<const GlyphRunDisplay*>(child.get());
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->glyphs.at(0).glyph, c.drawn);
        // Measured as drawn: the script drawing's own advance.
        const double advance = drawn->font.advance(c.drawn);
        EXPECT_GE(drawn->width, advance - eps);
        EXPECT_LE(drawn->width, advance + drawn->font.italicCorrection(c.drawn) + eps);
    }
}

TEST_P(TypesetterFonts, RadicalsClearTheirRadicandAndCarryTheirDegree) {
    const MathFont f = font();
    for (const char* latex : {"\\sqrt{2}", "\\sqrt{x^{2}+1}",
                              "\\sqrt{\\frac{\\frac{1}{2}}{\\frac{3}{\\frac{4}{5}}}}"}) {
        SCOPED_TRACE(latex);
        auto root = set(latex);
        const AtomSlot& slot = root->atoms[0];
        const ListDisplay* radicand = slot.subList(SubListKind::radicand);
        ASSERT_TRUE(radicand);
        const auto [sign, signAt] = run(*root, "\u221A");
        const Rect signInk = ink(*sign, signAt);
        // The overbar is the root's own rule; the radicand's rules lie deeper.
        Rect bar = Rect::null;
        for (const auto& child : root->children)
            if (dynamic_cast<const RuleDisplay*>(child.get()))
                bar = child->bounds();
        const Rect content = radicand->bounds();
        // The overbar starts where the sign ends, spans the radicand and joins the sign's top.
        EXPECT_NEAR(bar.x0, content.x0, eps);
        EXPECT_NEAR(bar.width(), content.width(), eps);
        EXPECT_NEAR(bar.height(), f.constant(C::radicalRuleThickness), eps);
        EXPECT_NEAR(signInk.y1, bar.y1, eps);
        EXPECT_GE(bar.y0 - content.y1, f.constant(C::radicalDisplayStyleVerticalGap) - eps);
        // The sign reaches down past the radicand.
        EXPECT_LE(signInk.y0, content.y0 + eps);
        EXPECT_GE(root->ascent, bar.y1 + f.constant(C::radicalExtraAscender) - eps);
    }
    // A degree in script-script size, raised from the sign's foot.
    auto root = set("\\sqrt[3]{x}");
    const ListDisplay* degree = root->atoms[0].subList(SubListKind::degree);
    ASSERT_TRUE(degree);
    EXPECT_NEAR(degree->fontSize, scriptScriptSize(f), eps);
    EXPECT_GE(degree->position.x, f.constant(C::radicalKernBeforeDegree) - eps);
    const auto [sign, signAt] = run(*root, "\u221A");
    const Rect signInk = ink(*sign, signAt);
    EXPECT_NEAR(
        degree->position.y,
        signInk.y0 + f.constant(C::radicalDegreeBottomRaisePercent) / 100 * signInk.height(), eps);
    EXPECT_NEAR(signAt.x, degree->bounds().x1 + f.constant(C::radicalKernAfterDegree), eps);
}

TEST_P(TypesetterFonts, DelimitersGrowToTheirContentAroundTheAxis) {
    const MathFont f = font();
    const double axis = f.constant(C::axisHeight);
    std::string nested = "1";
    for (int i = 0; i < 7; ++i)
        nested = "\\frac{" + nested + "}{2}";
    for (const std::string& content : {std::string("x"), std::string("\\frac{1}{2}"),
                                       std::string("\\frac{\\frac{1}{2}}{3}"), nested}) {
        SCOPED_TRACE(content);
        auto root = set("\\left(" + content + "\\right)");
        const ListDisplay* inner = root->atoms[0].subList(SubListKind::inner);
        ASSERT_TRUE(inner);
        const double half = std::max(inner->ascent - axis, inner->descent + axis);
        for (const char* side : {"(", ")"}) {
            const auto [delimiter, at] = run(*root, side);
            const Rect drawn = ink(*delimiter, at);
            EXPECT_NEAR(drawn.center().y, axis, eps);
            // TeX's rule: at least 90.1 % of the content, and at most 0.5 em short of it.
            EXPECT_GE(drawn.height(), std::max(2 * half * 0.901, 2 * half - 0.5 * fontSize) - eps);
        }
        const auto [open, openAt] = run(*root, "(");
        const auto [close, closeAt] = run(*root, ")");
        EXPECT_LE(openAt.x, inner->position.x);
        EXPECT_NEAR(closeAt.x, inner->bounds().x1, eps);
        if (content == "x") { // small content keeps the font's own parenthesis
            EXPECT_EQ(open->glyphs.at(0).glyph, *f.glyph(U'('));
        }
        if (content == nested) { // taller than any variant: built from parts
            EXPECT_GT(close->glyphs.size(), 2u);
        }
    }
    // The empty delimiter is a null delimiter's width of nothing.
    auto root = set("\\left.x\\right|");
    EXPECT_NEAR(root->atoms[0].subList(SubListKind::inner)->position.x, 0.12 * fontSize, eps);
}

TEST_P(TypesetterFonts, LargeOperatorsGrowInDisplayStyleAndTakeLimits) {
    const MathFont f = font();
    auto display = set("\\sum_{i=1}^{n}i");
    auto text = set("\\sum_{i=1}^{n}i", MathStyle::text);
    const auto [big, bigAt] = run(*display, "∑");
    const auto [small, smallAt] = run(*text, "∑");
    const Rect bigInk = ink(*big, bigAt);
    const Rect smallInk = ink(*small, smallAt);
    EXPECT_GE(bigInk.height(), f.constant(C::displayOperatorMinHeight) - eps);
    EXPECT_GT(bigInk.height(), smallInk.height());
    EXPECT_NEAR(bigInk.center().y, f.constant(C::axisHeight), eps);
    // Display style: limits above and below, centred on the operator.
    const ListDisplay* upper = display->atoms[0].subList(SubListKind::superscript);
    const ListDisplay* lower = display->atoms[0].subList(SubListKind::subscript);
    EXPECT_GE(upper->bounds().y0 - bigInk.y1, f.constant(C::upperLimitGapMin) - eps);
    EXPECT_GE(bigInk.y0 - lower->bounds().y1, f.constant(C::lowerLimitGapMin) - eps);
    EXPECT_NEAR(lower->bounds().center().x, bigInk.center().x, 0.1 * fontSize);
    // Text style: scripts beside it.
    const ListDisplay* side = text->atoms[0].subList(SubListKind::subscript);
    EXPECT_GE(side->bounds().x0, smallInk.x1 - 0.1 * fontSize);
    // Named operators are upright words; lim takes limits, sin does not.
    auto lim = set("\\lim_{x\\to0}x");
    EXPECT_LT(lim->atoms[0].subList(SubListKind::subscript)->position.y,
              -f.constant(C::axisHeight));
    EXPECT_EQ(run(*lim, "lim").first->glyphs.at(0).glyph, *f.glyph(U'l'));
    auto sin = set("\\sin^{2}x");
    EXPECT_GT(sin->atoms[0].subList(SubListKind::superscript)->position.x,
              run(*sin, "sin").first->width - eps);
}

TEST_P(TypesetterFonts, AccentsSitOverTheirBaseAndBarsKeepTheirGaps) {
    const MathFont f = font();
    for (const char* base : {"x", "A", "AB"}) {
        SCOPED_TRACE(base);
        auto root = set(std::string("\\hat{") + base + "}");
        const ListDisplay* content = root->atoms[0].subList(SubListKind::inner);
        ASSERT_TRUE(content);
        const auto [accent, at] = run(*root, "\u0302");
        const Rect accentInk = ink(*accent, at);
        Rect baseInk = Rect::null;
        for (const auto& [r, rAt] : all<GlyphRunDisplay>(*content))
            baseInk = baseInk.unionWith(ink(*r, rAt + content->position.toVec()));
        EXPECT_GT(accentInk.y0, baseInk.y1 - 0.05 * fontSize);
        EXPECT_NEAR(root->width, content->width, eps);
        EXPECT_NEAR(root->ascent, accentInk.y1, eps);
        if (std::string(base) == "AB") { // centred over a wider base
            EXPECT_NEAR(accentInk.center().x, content->width / 2, eps);
        }
    }
    auto over = set("\\overline{AB}");
    const ListDisplay* content = over->atoms[0].subList(SubListKind::inner);
    const Rect overbar = all<RuleDisplay>(*over).at(0).first->bounds();
    EXPECT_NEAR(overbar.y0 - content->ascent, f.constant(C::overbarVerticalGap), eps);
    EXPECT_NEAR(overbar.height(), f.constant(C::overbarRuleThickness), eps);
    EXPECT_NEAR(over->ascent, overbar.y1 + f.constant(C::overbarExtraAscender), eps);
    auto under = set("\\underline{y}");
    const Rect underbar = all<RuleDisplay>(*under).at(0).first->bounds();
    const ListDisplay* y = under->atoms[0].subList(SubListKind::inner);
    EXPECT_NEAR(-y->descent - underbar.y1, f.constant(C::underbarVerticalGap), eps);
    EXPECT_NEAR(under->descent, -underbar.y0 + f.constant(C::underbarExtraDescender), eps);
}

TEST_P(TypesetterFonts, LineBreaksStackLeftAlignedRowsCentredOnTheAxis) {
    const MathFont f = font();
    // A display fraction is too tall for rows 1.2 em apart: they stand 0.1 em clear instead.
    // In text style they fit, and the baselines are 1.2 em apart.
    for (MathStyle style : {MathStyle::display, MathStyle::text}) {
        const bool display = style == MathStyle::display;
        SCOPED_TRACE(display ? "display" : "text");
        auto root = set("\\bf{LCM(4, 6)}=\\\\ \\frac{4}{2} \\times 6 = \\bf{12}", style);
        ASSERT_EQ(root->atoms.size(), 1u);
        auto rows = all<ListDisplay>(*root);
        ASSERT_GE(rows.size(), 2u);
        const ListDisplay* first = rows[0].first;
        const ListDisplay* second = nullptr;
        for (const auto& [list, at] : rows)
            if (list != first && at.x == 0 && at.y < first->position.y && !second)
                second = list;
        ASSERT_TRUE(second);
        EXPECT_EQ(first->position.x, 0);
        EXPECT_EQ(second->position.x, 0);
        const double stacked = first->descent + second->ascent;
        if (display) {
            EXPECT_GT(stacked, 1.2 * fontSize);
            EXPECT_NEAR(first->bounds().y0 - second->bounds().y1, 0.1 * fontSize, eps);
        } else {
            EXPECT_LE(stacked, 1.2 * fontSize);
            EXPECT_NEAR(first->position.y - second->position.y, 1.2 * fontSize, eps);
        }
        EXPECT_NEAR((root->ascent - root->descent) / 2, f.constant(C::axisHeight), eps);
        EXPECT_NEAR(root->width, std::max(first->width, second->width), eps);
    }
}

TEST(Typesetter, FontsOfLettersDigitsAndOperators) {
    const MathFont f = mathFont();
    struct Case {
        const char* latex;
        const char* shown; // the run's text
        char32_t drawn;    // the character whose glyph is drawn
    };
    const Case cases[] = {
        {"x", "x", U'\U0001D465'},       // variables in math italic
        {"h", "h", U'\u210E'},           // italic h has its own place
        {"\\alpha", "α", U'\U0001D6FC'}, // lowercase Greek italic too
        {"\\Gamma", "Γ", U'Γ'},          // capitals upright, as TeX sets them
        {"\\pi", "π", U'\U0001D70B'},
        {"2", "2", U'2'},                    // digits upright
        {"\\textbf{2}", "2", U'\U0001D7D0'}, // bold digits
        {"\\bf{x}", "x", U'\U0001D431'},     // bold letters upright
        {"\\mathrm{x}", "x", U'x'},          // roman
        {"\\text{x}", "x", U'x'},            // text
        {"a-b", "-", U'\u2212'},             // the hyphen is drawn as a minus
        {"\\text{-}", "-", U'-'},            // but not in text
        {"a\\cdot b", "·", U'\u22C5'},
        {"\\square", "\u25A1", U'\u25A1'}, // the empty box to fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latex);
        auto root = layout(c.latex);
        EXPECT_EQ(run(*root, c.shown).first->glyphs.at(0).glyph, *f.glyph(c.drawn));
    }
}

TEST(Typesetter, UnfinalisedAndFinalisedListsLookTheSame) {
    const Typesetter setter = typesetter(MathFontType::termes);
    for (const char* latex : {"12.5+3", "-\\frac{1}{2}", "{2}^{2}\\times3", "7-", "x=-3.25"}) {
        SCOPED_TRACE(latex);
        MathList list = buildMathList(latex).value();
        auto raw = setter.typeset(list);
        auto finalized = setter.typeset(list.finalized());
        EXPECT_NEAR(raw->width, finalized->width, eps);
        EXPECT_NEAR(raw->ascent, finalized->ascent, eps);
        EXPECT_NEAR(raw->descent, finalized->descent, eps);
    }
}

TEST(Typesetter, EveryFontSetsTheGeneratorsFormulas) {
    const char* const formulas[] = {"\\frac{3}{4}+\\frac{5}{6}",
                                    "-\\frac{1}{2}",
                                    "{2}^{2}\\times3",
                                    "\\frac{\\sqrt{3}}{2}",
                                    "\\frac{2\\pi}{3}",
                                    "135^{\\circ}",
                                    "\\frac{6\\times\\textbf{2}}{8\\times\\textbf{2}}",
                                    "12\\times4=48",
                                    "\\bf{LCM(4, 6)}=\\\\\\frac{4}{2} \\times 6 = \\bf{12}",
                                    "LCM(a, b)=\\frac{a}{GCD(a, b)} \\times b",
                                    "🍎🍎🍎+🍎🍎=?"};
    for (MathFontType type : allFonts)
        for (MathStyle style : {MathStyle::display, MathStyle::text})
            for (const char* latex : formulas) {
                SCOPED_TRACE(latex);
                auto root = layout(latex, style, type);
                EXPECT_GT(root->width, 0);
                EXPECT_GT(root->ascent, 0);
                for (const Placed& placed : flatten(*root)) {
                    EXPECT_TRUE(placed.origin.isFinite());
                    EXPECT_GE(placed.display->width, 0);
                    EXPECT_LE(placed.origin.y + placed.display->ascent, root->ascent + eps);
                    EXPECT_GE(placed.origin.y - placed.display->descent, -root->descent - eps);
                }
            }
}

} // namespace
} // namespace MathKit

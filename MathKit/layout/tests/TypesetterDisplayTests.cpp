// What the display tree draws, how it reports carets and taps, characters the math font lacks,
// and the rendering of LaTeX that does not build.
#include "MathKit/layout/tests/TypesetterTestSupport.h"
#include "geometry/RecordingContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace MathKit {
namespace {

using namespace MathKit::testing;
using Geometry::Appearance;
using Geometry::Color;
using Geometry::Point;
using Geometry::RecordingContext;
using Geometry::Rect;
namespace Call = Geometry::Call;

// The colour the tests expect wherever no \color applies, resolved from the semantic label colour
// for the given appearance, so the same check holds in light and dark mode.
Color label(Appearance appearance) {
    return Geometry::resolve(Geometry::SemanticColor::label, appearance);
}

// Three fills are expected, one for each of x, + and y, drawn in that order. Only x carries
// \color{red}, so the + and y fall back to the label colour of whichever appearance the context
// was built with.
TEST(TypesetterDrawing, GlyphsAreFilledOutlinesInTheirColours) {
    const MathFont f = mathFont();
    auto root = layout("\\color{red}{x}+y");
    for (Appearance appearance : {Appearance::light, Appearance::dark}) {
        RecordingContext context(appearance);
        root->draw(context, Point{10, 5});
        const auto fills = context.drawings();
        ASSERT_EQ(fills.size(), 3u);
        EXPECT_EQ(fills[0].state.fillColor, Color::rgb255(255, 0, 0));
        EXPECT_EQ(fills[1].state.fillColor, label(appearance));
        EXPECT_EQ(fills[2].state.fillColor, label(appearance));
        // The outline of y, where the layout put it, moved by the origin.
        const auto [y, yAt] = run(*root, "y");
        // get_if yields null when the third recorded call is not a path draw; the ASSERT stops the
        // test before that pointer is dereferenced.
        const auto* drawn = std::get_if<Call::DrawPath>(&fills[2].call);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->mode, Geometry::DrawMode::fill);
        // The expected outline is y's first glyph placed at its origin in the tree plus the draw
        // origin, for example a run at (30, 0) drawn at (10, 5) lands at (40, 5).
        EXPECT_TRUE(drawn->path.approxEquals(
            f.glyphPath(y->glyphs[0].glyph, yAt + Geometry::Vec{10, 5}), 1e-9));
        // Everything is placed in coordinates: no transforms, nothing left on the stack.
        EXPECT_TRUE(context.callsOf<Call::TranslateBy>().empty());
        // A depth of zero after drawing means every save the display tree made was matched by a
        // restore.
        EXPECT_EQ(context.saveDepth(), 0u);
    }
    // A colour the builder does not know leaves the text colour in force; hex colours work.
    RecordingContext context;
    // A context built without an appearance is checked against the light label colour, and the hex
    // form takes six digits as red, green and blue.
    layout("\\color{nonsense}{x}\\color{#0000FF}{y}")->draw(context);
    EXPECT_EQ(context.drawings().at(0).state.fillColor, label(Appearance::light));
    EXPECT_EQ(context.drawings().at(1).state.fillColor, Color::rgb255(0, 0, 255));
}

// The fraction bar and the square root's overbar are the two rules here. The caller's green is
// passed as the text colour, and with no \color in the LaTeX it reaches every drawing.
TEST(TypesetterDrawing, RulesAreFilledRectanglesAndTheTextColourIsTheCallers) {
    const Geometry::DynamicColor green{Color::rgb255(0, 128, 0)};
    auto root =
        typesetter().typeset(buildMathList("\\frac{1}{\\sqrt{2}}").value(), MathStyle::text, green);
    RecordingContext context;
    root->draw(context);
    const auto rects = context.callsOf<Call::FillRect>();
    const auto rules = all<RuleDisplay>(*root);
    ASSERT_EQ(rects.size(), 2u);
    ASSERT_EQ(rules.size(), 2u);
    // Rectangles and rules are paired by index, so the fill order has to match the depth-first
    // order in which all() walks the tree. Each rule's rectangle starts at the rule's placed
    // origin and spans its width and ascent.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(rects[i].rect.approxEquals(
            Rect{0, 0, rules[i].first->width, rules[i].first->ascent}.offset(
                rules[i].second.toVec()),
            1e-9));
    for (const auto& drawing : context.drawings())
        EXPECT_EQ(drawing.state.fillColor, Color::rgb255(0, 128, 0));
    EXPECT_EQ(root->textColor, green);
}

// Each apple and the CJK character get their own text line, three in all. With 0.6 em per
// character at size 20, the first apple is 12 wide, the second atom starts at x = 12, and the
// ascent is 0.8 × 20 = 16.
TEST(TypesetterDrawing, CharactersTheMathFontLacksGoThroughTheTextLayout) {
    auto root = layout("🍎🍎+\\text{中}");
    auto lines = all<TextLineDisplay>(*root);
    ASSERT_EQ(lines.size(), 3u);
    // The fake layout makes each character 0.6 em wide, 0.8 em up and 0.2 em down.
    EXPECT_EQ(lines[0].first->line->text().string(), "🍎");
    EXPECT_NEAR(lines[0].first->width, 0.6 * fontSize, eps);
    EXPECT_NEAR(root->atoms[1].x0, 0.6 * fontSize, eps);
    EXPECT_NEAR(root->ascent, 0.8 * fontSize, eps);
    EXPECT_EQ(lines[0].first->line->text().spans.at(0).attributes.font.size, fontSize);
    RecordingContext context;
    root->draw(context);
    const auto texts = context.callsOf<Call::DrawTextLine>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, "中");
    const auto positions = context.callsOf<Call::SetTextPosition>();
    // The third text-position call has to be the origin the tree gives the last line, which ties
    // drawing to layout for text as it does for glyphs.
    EXPECT_TRUE(positions.at(2).position.approxEquals(lines[2].second));
    // In a script, the fallback text is set at the script's size.
    auto script = layout("x^{🍎}");
    EXPECT_NEAR(
        all<TextLineDisplay>(*script).at(0).first->line->text().spans[0].attributes.font.size,
        scriptSize(mathFont()), eps);
}

// Each input fails in its own way: a missing argument, an unknown command, a dangling superscript
// and bytes that are not UTF-8. In every case the root holds just one red text line spelling out
// the error, no atoms and a positive width. A caret at index 0 is still offered.
TEST(TypesetterDrawing, LatexThatDoesNotBuildShowsItsReasonInRed) {
    const Typesetter setter = typesetter();
    for (const char* latex : {"\\frac{1}", "\\unknowncommand", "x^", "\xff\xfe"}) {
        SCOPED_TRACE(latex);
        auto root = setter.typesetLatex(latex);
        ASSERT_FALSE(root->error.empty());
        ASSERT_EQ(root->children.size(), 1u);
        const auto* text = dynamic_cast<const TextLineDisplay*>(root->children[0].get());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->line->text().string(), root->error);
        EXPECT_EQ(text->line->text().spans[0].attributes.color,
                  Geometry::semanticColor(Geometry::SemanticColor::systemRed));
        EXPECT_GT(root->width, 0);
        EXPECT_TRUE(root->atoms.empty());
        RecordingContext context;
        root->draw(context);
        EXPECT_EQ(context.callsOf<Call::DrawTextLine>().at(0).text, root->error);
        EXPECT_TRUE(root->caretPosition(IndexPath(0)).has_value());
    }
    EXPECT_EQ(setter.typesetLatex("\\frac{1}")->error, "Missing argument for \\frac");
    EXPECT_EQ(setter.typesetLatex("\xff")->error, "Invalid UTF-8");
}

// An empty list has a zero box and issues no drawing calls. Its only caret place is at the origin,
// so a tap anywhere resolves to index 0.
TEST(TypesetterDrawing, AnEmptyListDrawsNothing) {
    auto root = typesetter().typeset(MathList());
    EXPECT_EQ(root->width, 0);
    EXPECT_EQ(root->ascent, 0);
    RecordingContext context;
    root->draw(context);
    EXPECT_TRUE(context.calls().empty());
    EXPECT_EQ(root->caretPosition(IndexPath(0))->point, Point{});
    EXPECT_EQ(root->closestIndex({50, 3}), IndexPath(0));
}

// Ink bounds cover the glyph outlines, which may stick out of the advance-based box on either
// side.
TEST(TypesetterDrawing, InkMayReachPastTheBox) {
    // STIX's italic f overhangs its advance on the right, Termes's reaches left of its origin.
    auto stix = layout("f");
    EXPECT_GT(stix->inkBounds().x1, stix->width);
    auto termes = layout("f", MathStyle::display, MathFontType::termes);
    EXPECT_LT(termes->inkBounds().x0, 0);
    // Ink is what is drawn: glyphs, rules and text lines, wherever they are nested.
    auto root = layout("\\frac{1}{\\sqrt{2}}+🍎");
    // Rect::null is the starting value for the unions, so the first rectangle merged in becomes
    // the whole result.
    Rect drawn = Rect::null;
    for (const auto& [r, at] : all<GlyphRunDisplay>(*root))
        drawn = drawn.unionWith(ink(*r, at));
    for (const auto& [rule, at] : all<RuleDisplay>(*root))
        drawn = drawn.unionWith(rule->bounds().offset(at.toVec() - rule->position.toVec()));
    for (const auto& [line, at] : all<TextLineDisplay>(*root))
        drawn = drawn.unionWith(line->bounds().offset(at.toVec() - line->position.toVec()));
    EXPECT_TRUE(root->inkBounds().approxEquals(drawn, eps));
    // The empty list's ink is empty, not a zero-size rectangle at the origin.
    EXPECT_TRUE(typesetter().typeset(MathList())->inkBounds().isEmpty());
}

// IndexPath(n) is the place before top-level atom n. The two-part form first enters the given
// sub-list of an atom, then takes a place inside it.
TEST(TypesetterCaret, CaretsStandBetweenAtomsOfNestedLists) {
    auto root = layout("\\frac{12}{3}+x^{2}");
    const AtomSlot& fraction = root->atoms[0];
    const ListDisplay* num = fraction.subList(SubListKind::numerator);
    const ListDisplay* sup = root->atoms[2].subList(SubListKind::superscript);

    EXPECT_EQ(root->caretPosition(IndexPath(0))->point, (Point{0, 0}));
    EXPECT_EQ(root->caretPosition(IndexPath(1))->point, (Point{root->atoms[1].x0, 0}));
    // There are three top-level atoms (the fraction, + and x²), so place 3 is the end of the line,
    // at the root's width.
    EXPECT_EQ(root->caretPosition(IndexPath(3))->point, (Point{root->width, 0}));
    // Between the 1 and the 2 of the numerator, on the numerator's baseline.
    auto between = root->caretPosition(IndexPath({{0, SubListKind::numerator}}, 1));
    ASSERT_TRUE(between);
    EXPECT_NEAR(between->point.x, num->position.x + num->atoms[1].x0, eps);
    EXPECT_NEAR(between->point.y, num->position.y, eps);
    // A caret in a script is shorter than one on the main line.
    auto inScript = root->caretPosition(IndexPath({{2, SubListKind::superscript}}, 1));
    ASSERT_TRUE(inScript);
    EXPECT_NEAR(inScript->point.x, sup->bounds().x1, eps);
    EXPECT_LT(inScript->ascent, root->caretPosition(IndexPath(0))->ascent);
    EXPECT_GT(root->caretPosition(IndexPath(0))->descent, 0);
    // Paths into lists that are not there have no caret.
    for (const IndexPath& path :
         {IndexPath(4), IndexPath({{0, SubListKind::numerator}}, 3),
          IndexPath({{1, SubListKind::numerator}}, 0), IndexPath({{7, SubListKind::inner}}, 0),
          IndexPath({{2, SubListKind::subscript}}, 0)})
        EXPECT_FALSE(root->caretPosition(path).has_value()) << path.description();
}

TEST(TypesetterCaret, TapsFindTheNearestPlace) {
    auto root = layout("\\frac{12}{3}+\\sqrt[3]{x}+y^{2}");
    const ListDisplay* num = root->atoms[0].subList(SubListKind::numerator);
    const ListDisplay* den = root->atoms[0].subList(SubListKind::denominator);
    const ListDisplay* radicand = root->atoms[2].subList(SubListKind::radicand);
    const ListDisplay* degree = root->atoms[2].subList(SubListKind::degree);
    const ListDisplay* sup = root->atoms[4].subList(SubListKind::superscript);
    // The lambda maps fractions of a list's box to a point. Values outside 0 to 1 fall outside the
    // box, so a y fraction of 3.0 lands three heights away from its bottom edge.
    auto inside = [](const ListDisplay* list, double fx, double fy) {
        const Rect b = list->bounds();
        return Point{b.x0 + fx * b.width(), b.y0 + fy * b.height()};
    };
    struct Case {
        Point tap;
        IndexPath expected;
    };
    // The line holds five top-level atoms (fraction, +, root, +, y²), so a tap past the right edge
    // gives place 5. A tap in the left half of an atom gives the place before it, and one in the
    // right half the place after it.
    const Case cases[] = {
        {{-30, 0}, IndexPath(0)},
        {{root->width + 30, 0}, IndexPath(5)},
        {inside(num, 0.4, 0.5), IndexPath({{0, SubListKind::numerator}}, 1)},
        {inside(num, 0.9, 0.5), IndexPath({{0, SubListKind::numerator}}, 2)},
        {inside(num, 0.6, 3.0), IndexPath({{0, SubListKind::numerator}}, 1)}, // far above
        {inside(den, 0.2, 0.5), IndexPath({{0, SubListKind::denominator}}, 0)},
        {inside(den, 0.8, -2.0), IndexPath({{0, SubListKind::denominator}}, 1)}, // far below
        {{root->atoms[1].x0 + 0.5, 0}, IndexPath(1)}, // the + from the left
        {{root->atoms[1].x1 - 0.5, 0}, IndexPath(2)}, // and from the right
        {inside(radicand, 0.8, 0.5), IndexPath({{2, SubListKind::radicand}}, 1)},
        {inside(degree, 0.5, 0.9), IndexPath({{2, SubListKind::degree}}, 1)},
        {{root->atoms[4].x0 + 0.5, 0}, IndexPath(4)}, // the y, not its script
        {inside(sup, 0.7, 0.5), IndexPath({{4, SubListKind::superscript}}, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.description());
        EXPECT_EQ(root->closestIndex(c.tap), c.expected) << root->closestIndex(c.tap).description();
    }
    // Each place the caret can stand maps back to itself when tapped just right of the caret
    // and a little above the baseline.
    for (const IndexPath& path :
         {IndexPath(0), IndexPath(1), IndexPath(2), IndexPath({{0, SubListKind::numerator}}, 0),
          IndexPath({{0, SubListKind::numerator}}, 2),
          IndexPath({{0, SubListKind::denominator}}, 1),
          IndexPath({{2, SubListKind::radicand}}, 0)}) {
        auto caret = root->caretPosition(path);
        ASSERT_TRUE(caret) << path.description();
        // The tap is nudged 0.2 right and 0.3 of the caret's ascent up, so it lands just inside
        // the atom that follows the caret.
        const Point tap = caret->point + Geometry::Vec{0.2, 0.3 * caret->ascent};
        EXPECT_EQ(root->closestIndex(tap), path)
            << path.description() << " came back as " << root->closestIndex(tap).description();
    }
}

// The fraction's denominator is never set and the radical is made with no radicand. The typesetter
// still has to produce zero-width lists for these slots, and each needs a caret place.
TEST(TypesetterCaret, EmptySlotsOfTheEditorCanBeReached) {
    // Lists made by hand: a fraction with an empty denominator and a radical with no radicand.
    MathAtom fraction = MathAtom::make(MathAtomType::fraction, "");
    fraction.numerator = MathList({MathAtom::make(MathAtomType::number, "3")});
    MathAtom radical = MathAtom::make(MathAtomType::radical, "");
    MathList list({fraction, MathAtom::make(MathAtomType::binaryOperator, "+"), radical});
    auto root = typesetter().typeset(list);
    const ListDisplay* den = root->atoms[0].subList(SubListKind::denominator);
    ASSERT_TRUE(den);
    EXPECT_EQ(den->width, 0);
    auto caret = root->caretPosition(IndexPath({{0, SubListKind::denominator}}, 0));
    ASSERT_TRUE(caret);
    // The empty denominator's caret sits below the main baseline, where a denominator goes.
    EXPECT_LT(caret->point.y, 0);
    EXPECT_EQ(root->closestIndex(caret->point + Geometry::Vec{0, 1}),
              IndexPath({{0, SubListKind::denominator}}, 0));
    EXPECT_TRUE(root->caretPosition(IndexPath({{2, SubListKind::radicand}}, 0)).has_value());
}

// Lower-case names and #RRGGBB or #RRGGBBAA hex are accepted; an alpha of 80 hex is 128/255. A
// short hex string and a capitalised name both give no colour.
TEST(Typesetter, ColourNames) {
    EXPECT_EQ(mathColorNamed("red"), Color::rgb255(255, 0, 0));
    EXPECT_EQ(mathColorNamed("gray"), (Color{0.5, 0.5, 0.5, 1}));
    EXPECT_EQ(mathColorNamed("#00FF0080"), (Color{0, 1, 0, 128 / 255.0}));
    EXPECT_FALSE(mathColorNamed("#12").has_value());
    EXPECT_FALSE(mathColorNamed("Red").has_value());
    EXPECT_FALSE(mathColorNamed("").has_value());
}

// Building a typesetter with a null text layout has to end the process with this message, not fail
// later during layout.
TEST(TypesetterDeathTest, ATypesetterNeedsATextLayout) {
    EXPECT_DEATH(Typesetter(mathFont(), nullptr), "The typesetter needs a text layout");
}

} // namespace
} // namespace MathKit

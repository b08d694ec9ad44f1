/*
 * Checks the math font loader against three font files: that it reads the MATH table's constants,
 * scales every metric but the percentages with the size, finds glyphs, outlines, accent points,
 * italic corrections, growing variants and part assemblies, and picks script drawings. Loading is
 * tried with an explicit folder, with the folder from the environment variable and from many
 * threads at once, and bad files or sizes must come back as error strings rather than crashes. The
 * helpers `loaded` and `glyphOf` record a failure but still return a usable value, so one missing
 * font or glyph does not stop the rest of a test. Tests that touch the file system or the
 * environment get their own folder from `TempDir`.
 */
#include "MathKit/layout/MathFont.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace MathKit {
namespace {

using ::testing::HasSubstr;

MathFont loaded(MathFontType type, double size = 20) {
    std::string error;
    auto font = MathFont::load(type, size, {}, &error);
    if (!font)
        ADD_FAILURE() << error;
    // On failure the test goes on with an xits font of the same size, so later expectations still
    // run against some font.
    return font ? *font : *MathFont::load(MathFontType::xits, size);
}

GlyphId glyphOf(const MathFont& font, char32_t c) {
    auto glyph = font.glyph(c);
    EXPECT_TRUE(glyph.has_value()) << "U+" << std::hex << static_cast<unsigned>(c);
    // Glyph 0 is only a placeholder after a failed expectation; the test goes on with it.
    return glyph.value_or(0);
}

// A folder of its own per test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // The process id and the test's name keep parallel test processes and different tests from
        // sharing a folder.
        path_ = std::filesystem::temp_directory_path() /
                ("mathfont-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path_);
    }
    // remove_all does not follow symbolic links, so removing the folder leaves the system font a
    // link points at in place.
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct FontCase {
    MathFontType type;
    const char* family;
};

class MathFontOfType : public ::testing::TestWithParam<FontCase> {};

// Instances are named by mathFontTypeName, e.g.
// "AllFonts/MathFontOfType.ReadsTheMathTableOfItsFile/latinModern".
INSTANTIATE_TEST_SUITE_P(
    AllFonts, MathFontOfType,
    ::testing::Values(FontCase{MathFontType::xits, "STIX Math"},
                      FontCase{MathFontType::termes, "TeX Gyre Termes Math"},
                      FontCase{MathFontType::latinModern, "Latin Modern Math"}),
    [](const auto& info) { return std::string(mathFontTypeName(info.param.type)); });

TEST_P(MathFontOfType, ReadsTheMathTableOfItsFile) {
    const MathFont font = loaded(GetParam().type);
    EXPECT_EQ(font.familyName(), GetParam().family);
    EXPECT_DOUBLE_EQ(font.size(), 20);
    // Every math font puts the axis about a quarter em up and draws visible fraction bars.
    EXPECT_GT(font.constant(MathConstant::axisHeight), 0.2 * 20);
    EXPECT_LT(font.constant(MathConstant::axisHeight), 0.3 * 20);
    EXPECT_GT(font.constant(MathConstant::fractionRuleThickness), 0);
    EXPECT_GT(font.constant(MathConstant::fractionNumeratorDisplayStyleShiftUp),
              font.constant(MathConstant::fractionNumeratorShiftUp));
    // Percentages stay percentages at any size.
    EXPECT_GE(font.constant(MathConstant::scriptPercentScaleDown), 60);
    EXPECT_LE(font.constant(MathConstant::scriptPercentScaleDown), 80);
    EXPECT_LT(font.constant(MathConstant::scriptScriptPercentScaleDown),
              font.constant(MathConstant::scriptPercentScaleDown));
    EXPECT_GT(font.constant(MathConstant::radicalDegreeBottomRaisePercent), 30);
}

TEST_P(MathFontOfType, MetricsScaleWithTheSize) {
    const MathFont small = loaded(GetParam().type, 10);
    const MathFont large = small.withSize(30);
    const GlyphId x = glyphOf(small, U'x');
    // Going from size 10 to 30 multiplies every length by exactly 3, within 1e-9.
    EXPECT_NEAR(large.advance(x), 3 * small.advance(x), 1e-9);
    EXPECT_TRUE(
        large.bounds(x).approxEquals(Geometry::Rect{3 * small.bounds(x).x0, 3 * small.bounds(x).y0,
                                                    3 * small.bounds(x).x1, 3 * small.bounds(x).y1},
                                     1e-9));
    EXPECT_NEAR(large.constant(MathConstant::axisHeight),
                3 * small.constant(MathConstant::axisHeight), 1e-9);
    EXPECT_DOUBLE_EQ(large.constant(MathConstant::scriptPercentScaleDown),
                     small.constant(MathConstant::scriptPercentScaleDown));
    // Equality takes the size into account: the same face at another size differs, and resizing
    // back makes them equal again.
    EXPECT_NE(large, small);
    EXPECT_EQ(large.withSize(10), small);
}

TEST_P(MathFontOfType, GlyphsOutlinesAndAccentPoints) {
    const MathFont font = loaded(GetParam().type);
    const GlyphId x = glyphOf(font, U'x');
    const Geometry::Rect ink = font.bounds(x);
    EXPECT_GT(font.advance(x), 0);
    EXPECT_GT(ink.height(), 0);
    // The bottom of the x's ink sits on the baseline, within 1 unit at size 20.
    EXPECT_NEAR(ink.y0, 0, 0.05 * 20);
    // The outline fills the box the font reports, and is placed where asked.
    EXPECT_TRUE(font.glyphPath(x).boundingBox().approxEquals(ink, 0.02));
    EXPECT_TRUE(font.glyphPath(x, {5, -3}).boundingBox().approxEquals(ink.offset({5, -3}), 0.02));
    // The italic x carries its accent point over its ink.
    const GlyphId italicX = glyphOf(font, U'\U0001D465');
    EXPECT_NE(italicX, x);
    const double attachment = font.topAccentAttachment(italicX);
    EXPECT_GT(attachment, font.bounds(italicX).x0);
    EXPECT_LT(attachment, font.bounds(italicX).x1);
    // Emoji and CJK are not math characters.
    EXPECT_FALSE(font.glyph(U'\U0001F34E').has_value());
    EXPECT_FALSE(font.glyph(U'中').has_value());
    // Glyph ids past the font's end draw nothing and measure nothing.
    EXPECT_EQ(font.advance(1'000'000), 0);
    EXPECT_TRUE(font.glyphPath(1'000'000).isEmpty());
}

TEST_P(MathFontOfType, DelimitersAndRadicalsGrowByVariantsThenByParts) {
    const MathFont font = loaded(GetParam().type);
    for (char32_t c : {U'(', U'\u221A'}) {
        const GlyphId glyph = glyphOf(font, c);
        const std::vector<GlyphVariant> variants = font.variants(glyph, GlyphAxis::vertical);
        // Each of "(" and the radical sign needs at least three vertical variants, each strictly
        // taller than the one before.
        ASSERT_GE(variants.size(), 3u);
        for (std::size_t i = 1; i < variants.size(); ++i) {
            EXPECT_GT(variants[i].advance, variants[i - 1].advance);
            // The advance along the axis is the drawn height.
            EXPECT_NEAR(font.bounds(variants[i].glyph).height(), variants[i].advance, 0.05 * 20);
        }
        // When the variants run out the glyph is built from parts; at least one part must be an
        // extender that can repeat.
        const std::vector<GlyphPart> parts = font.assembly(glyph, GlyphAxis::vertical);
        ASSERT_GE(parts.size(), 2u);
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](auto& p) { return p.extender; }));
        for (const GlyphPart& part : parts) {
            EXPECT_GT(part.fullAdvance, 0);
            EXPECT_GE(part.startConnector, 0);
            EXPECT_GE(part.endConnector, 0);
        }
    }
    EXPECT_GT(font.minConnectorOverlap(GlyphAxis::vertical), 0);
    // Accents widen sideways; a letter does not grow.
    EXPECT_GE(font.variants(glyphOf(font, U'\u0302'), GlyphAxis::horizontal).size(), 3u);
    EXPECT_TRUE(font.variants(glyphOf(font, U'x'), GlyphAxis::vertical).empty());
    EXPECT_TRUE(font.assembly(glyphOf(font, U'x'), GlyphAxis::vertical).empty());
}

TEST(MathFont, ItalicCorrectionsOfSlantedGlyphs) {
    // STIX Math leaves its corrections out; the other two carry them.
    for (MathFontType type : {MathFontType::termes, MathFontType::latinModern}) {
        const MathFont font = loaded(type);
        // U+1D453 is the italic small f, whose overhang needs a correction; the radical sign gets
        // none.
        EXPECT_GT(font.italicCorrection(glyphOf(font, U'\U0001D453')), 0) << font.familyName();
        EXPECT_GT(font.italicCorrection(glyphOf(font, U'∫')), 0) << font.familyName();
        EXPECT_EQ(font.italicCorrection(glyphOf(font, U'\u221A')), 0) << font.familyName();
    }
}

TEST(MathFont, ScriptDrawingsFromTheSstyFeature) {
    // Latin Modern and Termes draw digits and letters afresh for scripts, wider at each level;
    // STIX Math has no such drawings and keeps its glyphs.
    for (MathFontType type : {MathFontType::termes, MathFontType::latinModern}) {
        const MathFont font = loaded(type);
        SCOPED_TRACE(font.familyName());
        for (char32_t c : {U'0', U'7', U'\U0001D465'}) {
            const GlyphId glyph = glyphOf(font, c);
            // Level 1 is the script size and level 2 the script-script size; level 0 must give the
            // glyph back unchanged.
            const GlyphId script = font.scriptVariant(glyph, 1);
            const GlyphId scriptScript = font.scriptVariant(glyph, 2);
            EXPECT_NE(script, glyph);
            EXPECT_NE(scriptScript, script);
            EXPECT_GT(font.advance(script), font.advance(glyph));
            EXPECT_GT(font.advance(scriptScript), font.advance(script));
            EXPECT_EQ(font.scriptVariant(glyph, 0), glyph);
        }
        // Characters without a script drawing keep their glyph.
        const GlyphId plus = glyphOf(font, U'+');
        EXPECT_EQ(font.scriptVariant(plus, 1), plus);
        EXPECT_EQ(font.scriptVariant(plus, 2), plus);
    }
    const MathFont stix = loaded(MathFontType::xits);
    const GlyphId zero = glyphOf(stix, U'0');
    EXPECT_EQ(stix.scriptVariant(zero, 1), zero);
    EXPECT_EQ(stix.scriptVariant(zero, 2), zero);
    // Glyph ids past the font's end stay what they are.
    EXPECT_EQ(loaded(MathFontType::latinModern).scriptVariant(1'000'000, 1), 1'000'000u);
}

TEST(MathFont, TypeNamesReadBack) {
    for (MathFontType type : {MathFontType::xits, MathFontType::termes, MathFontType::latinModern})
        EXPECT_EQ(mathFontTypeNamed(mathFontTypeName(type)), type);
    EXPECT_EQ(mathFontTypeName(MathFontType::latinModern), "latinModern");
    EXPECT_FALSE(mathFontTypeNamed("stix").has_value());
}

TEST(MathFont, MissingOrWrongFilesAreErrorsNotCrashes) {
    TempDir dir;
    std::string error;
    // The folder exists but holds no font, so the error must name the file it looked for inside
    // that folder.
    EXPECT_FALSE(MathFont::load(MathFontType::termes, 20, dir.path(), &error).has_value());
    EXPECT_THAT(error, HasSubstr("Math font file not found"));
    EXPECT_THAT(error, HasSubstr((dir.path() / "texgyretermes-math.otf").string()));

    const std::filesystem::path junk = dir.path() / "junk.otf";
    // A text file with a font's extension must still be refused by its content.
    std::ofstream(junk) << "not a font";
    EXPECT_FALSE(MathFont::loadFile(junk, 20, &error).has_value());
    EXPECT_THAT(error, HasSubstr("Not an OpenType math font"));

    // A font without a MATH table is no math font either.
    const std::filesystem::path emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    if (std::filesystem::exists(emoji)) {
        EXPECT_FALSE(MathFont::loadFile(emoji, 20, &error).has_value());
        EXPECT_THAT(error, HasSubstr("Not an OpenType math font"));
    }

    // Zero, negative, NaN and infinite sizes all fail with the same message.
    for (double size : {0.0, -3.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(MathFont::load(MathFontType::xits, size, {}, &error).has_value());
        EXPECT_EQ(error, "Invalid font size");
    }
    // Without an error pointer a bad size still gives an empty result.
    EXPECT_FALSE(MathFont::load(MathFontType::xits, 0).has_value());
}

TEST(MathFont, TheFontFolderCanBeMoved) {
    TempDir dir;
    // With no folder given, the path comes from the default location; the link in the temporary
    // folder points at that file.
    const std::filesystem::path system = mathFontPath(MathFontType::latinModern, std::nullopt);
    std::filesystem::create_symlink(system, dir.path() / "latinmodern-math.otf");

    EXPECT_EQ(mathFontPath(MathFontType::latinModern, dir.path()),
              dir.path() / "latinmodern-math.otf");
    EXPECT_TRUE(MathFont::load(MathFontType::latinModern, 12, dir.path()).has_value());

    ::setenv(mathFontDirectoryVariable, dir.path().c_str(), 1);
    EXPECT_EQ(mathFontPath(MathFontType::latinModern), dir.path() / "latinmodern-math.otf");
    EXPECT_TRUE(MathFont::load(MathFontType::latinModern, 12).has_value());
    std::string error;
    EXPECT_FALSE(MathFont::load(MathFontType::xits, 12, {}, &error).has_value());
    EXPECT_THAT(error, HasSubstr(dir.path().string()));
    ::unsetenv(mathFontDirectoryVariable);
    // Once the variable is unset the default path is back, which also keeps later tests in this
    // process unaffected.
    EXPECT_EQ(mathFontPath(MathFontType::latinModern), system);
}

// Each of eight threads loads all three fonts at its own size, 10 to 17, and sums the a–z advances
// divided by the size, which must come out the same for every thread.
TEST(MathFont, LoadsOnceAndReadsFromManyThreads) {
    std::vector<std::thread> threads;
    std::vector<std::set<std::string>> families(8);
    std::vector<double> widths(8);
    for (std::size_t t = 0; t < 8; ++t) {
        // Each thread writes only its own element of `families` and `widths`, so the shared
        // vectors need no lock.
        threads.emplace_back([&, t] {
            for (MathFontType type :
                 {MathFontType::xits, MathFontType::termes, MathFontType::latinModern}) {
                auto font = MathFont::load(type, 10 + static_cast<double>(t));
                if (!font)
                    continue;
                families[t].insert(font->familyName());
                for (char32_t c = U'a'; c <= U'z'; ++c)
                    if (auto g = font->glyph(c)) {
                        widths[t] += font->advance(*g) / font->size();
                        (void)font->glyphPath(*g);
                    }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < 8; ++t) {
        // Three families per thread means no load in any thread failed.
        EXPECT_EQ(families[t].size(), 3u);
        EXPECT_NEAR(widths[t], widths[0], 1e-9);
    }
    // One face per file: two loads give equal fonts.
    EXPECT_EQ(*MathFont::load(MathFontType::xits, 11), *MathFont::load(MathFontType::xits, 11));
}

TEST(MathFontDeathTest, ResizingToANonPositiveSizeIsAProgrammingError) {
    const MathFont font = loaded(MathFontType::xits);
    // Unlike load, which returns nothing for a bad size, withSize stops the program with the
    // message.
    EXPECT_DEATH(font.withSize(0), "Invalid font size");
}

} // namespace
} // namespace MathKit

/*
 * Checks Color's hex parsing, the light and dark resolution of dynamic and semantic colours, and
 * the round trip between RGB and hue, saturation, brightness and alpha.
 */
#include "geometry/Color.h"

#include <gtest/gtest.h>

using namespace Geometry;

namespace {

TEST(Color, HexReaderTakesSixOrEightDigits) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Only '#' followed by exactly six or eight hex digits parses, in either letter case; the
    // eight-digit form carries alpha last, so 80 becomes 128/255. A missing '#', a wrong digit
    // count, non-hex or sign characters and any surrounding space all yield nullopt.
    const Case cases[] = {
        {"#FF8201", Color::rgb255(255, 130, 1)},
        {"#cd7f32", Color::rgb255(205, 127, 50)},
        {"#7D869580", Color::rgb255(125, 134, 149, 128 / 255.0)},
        {"#00000000", Color::clear},
        {"#ffffff", Color::white},
        {"FF8201", std::nullopt},
        {"#FF820", std::nullopt},
        {"#FF82011", std::nullopt},
        {"#FF8201FF0", std::nullopt},
        {"#GG8201", std::nullopt},
        {"#+F8201", std::nullopt},
        {" #FF8201", std::nullopt},
        {"#FF8201 ", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = Color::fromHex(c.text);
        // ASSERT ends the test when presence differs, so *c.expected is only read when a value was
        // expected.
        ASSERT_EQ(color.has_value(), c.expected.has_value());
        if (color) {
            EXPECT_TRUE(color->approxEquals(*c.expected));
        }
    }
}

TEST(Color, PairsResolveToTheSecondInDark) {
    const DynamicColor pair{Color::white, Color::black};
    EXPECT_EQ(pair.resolve(Appearance::light), Color::white);
    EXPECT_EQ(pair.resolve(Appearance::dark), Color::black);
    EXPECT_EQ(resolve(SemanticColor::label, Appearance::light), Color::black);
    EXPECT_EQ(resolve(SemanticColor::label, Appearance::dark), Color::white);
    EXPECT_EQ(resolve(SemanticColor::systemBackground, Appearance::dark), Color::black);
    EXPECT_EQ(semanticColor(SemanticColor::orange), semanticColor(SemanticColor::systemOrange));
    EXPECT_FALSE(DynamicColor(Color::white).isDynamic());
    // Lookup by name is case-sensitive and accepts the short alias "blue" for systemBlue.
    EXPECT_EQ(semanticColorNamed("systemGray6"), SemanticColor::systemGray6);
    EXPECT_EQ(semanticColorNamed("blue"), SemanticColor::systemBlue);
    EXPECT_EQ(semanticColorNamed("Blue"), std::nullopt);
}

TEST(Color, HsbaRoundTrip) {
    for (const Color c : {Color::rgb255(255, 130, 1), Color::rgb255(10, 200, 90, 0.5),
                          Color::rgb255(90, 10, 200), Color::white, Color::black}) {
        SCOPED_TRACE(c.hexString());
        const auto h = c.hsba();
        EXPECT_TRUE(Color::fromHSBA(h.hue, h.saturation, h.brightness, h.alpha).approxEquals(c));
    }
    // Hue is a fraction of a turn, so 2/3 is blue; alpha 0.5 is written as 80 in the hex string.
    EXPECT_TRUE(Color::fromHSBA(2.0 / 3, 1, 1).approxEquals({0, 0, 1, 1}));
    EXPECT_EQ(Color::rgb255(255, 130, 1, 0.5).hexString(), "#FF820180");
}

} // namespace

// Boxes of the generators' formulas as a TeX engine sets them (text style, Latin Modern Math
// with its script-size glyphs): our layout must come out the same size.
#include "MathKit/layout/tests/TypesetterTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace MathKit {
namespace {

using namespace MathKit::testing;

struct TexBox {
    int line = 0;
    std::string latex;
    double width = 0; // in em
    double height = 0;
    double depth = 0;
};

// Tab-separated: LaTeX, width, height, depth; lines starting with # are comments.
std::vector<TexBox> readTexBoxes(const std::string& path) {
    std::ifstream in(path);
    std::vector<TexBox> boxes;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        TexBox box;
        box.line = number;
        std::istringstream fields(line);
        std::string width, height, depth;
        if (!std::getline(fields, box.latex, '\t') || !std::getline(fields, width, '\t') ||
            !std::getline(fields, height, '\t') || !std::getline(fields, depth, '\t')) {
            ADD_FAILURE() << path << ":" << number << ": not four fields";
            continue;
        }
        box.width = std::stod(width);
        box.height = std::stod(height);
        box.depth = std::stod(depth);
        boxes.push_back(box);
    }
    return boxes;
}

TEST(TypesetterAgainstTeX, GeneratorFormulasHaveTeXsBoxes) {
    const std::vector<TexBox> boxes =
        readTexBoxes(std::string(QUENNET_LAYOUT_TEST_DATA) + "/tex-boxes.tsv");
    ASSERT_FALSE(boxes.empty());
    const Typesetter setter = typesetter(MathFontType::latinModern);
    for (const TexBox& expected : boxes) {
        SCOPED_TRACE("line " + std::to_string(expected.line) + ": " + expected.latex);
        auto display = setter.typesetLatex(expected.latex, MathStyle::text);
        ASSERT_TRUE(display->error.empty()) << display->error;
        EXPECT_NEAR(display->width / fontSize, expected.width, 0.005 * expected.width);
        EXPECT_NEAR(display->ascent / fontSize, expected.height, 0.005);
        EXPECT_NEAR(display->descent / fontSize, expected.depth, 0.005);
    }
}

} // namespace
} // namespace MathKit

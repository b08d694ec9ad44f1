// Every variation's generator and constraint, written out, against the table in
// constraints.txt. The table was checked line by line against the curriculum; a slip in any
// configure callback (a wrong bound, a field forgotten or set twice) changes a line here.
#include "Velquor/catalog/Catalog.h"

#include "MathGenerator/ConstraintDescription.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Line {
    std::string key;
    std::string description;
};

constexpr std::string_view separator = " | ";

// "key | description" for each variation in catalog order; "video" for a lesson.
std::vector<Line> catalogLines() {
    std::vector<Line> lines;
    for (const auto& subject : Velquor::sharedCatalog()->subjects()) {
        for (const auto& variation : subject->variations()) {
            const auto* problem = std::get_if<Common::ProblemVariation>(&variation);
            lines.push_back({Common::asVariation(variation).key(),
                             problem ? MathGenerator::describeGenerator(*problem->generator())
                                     : std::string("video")});
        }
    }
    return lines;
}

// The table file: blank lines and lines starting with "#" are notes.
std::vector<Line> tableLines() {
    std::ifstream file(QUENNET_CATALOG_TESTS_DIR "/constraints.txt");
    EXPECT_TRUE(file.is_open()) << "cannot read constraints.txt";
    std::vector<Line> lines;
    std::string text;
    while (std::getline(file, text)) {
        if (text.empty() || text.front() == '#')
            continue;
        const auto at = text.find(separator);
        EXPECT_NE(at, std::string::npos) << "no \" | \" in: " << text;
        if (at != std::string::npos)
            lines.push_back({text.substr(0, at), text.substr(at + separator.size())});
    }
    return lines;
}

TEST(ConstraintTable, EveryVariationMatchesItsLine) {
    const std::vector<Line> table = tableLines();
    const std::vector<Line> catalog = catalogLines();
    std::map<std::string, std::string> expected;
    for (const Line& line : table)
        EXPECT_TRUE(expected.emplace(line.key, line.description).second)
            << "listed twice: " << line.key;

    for (const Line& line : catalog) {
        const auto found = expected.find(line.key);
        if (found == expected.end()) {
            ADD_FAILURE() << "not in the table:\n" << line.key << separator << line.description;
            continue;
        }
        EXPECT_EQ(line.description, found->second) << line.key;
        expected.erase(found);
    }
    for (const auto& [key, description] : expected)
        ADD_FAILURE() << "in the table but not in the catalog: " << key;

    // Same order too, so the table reads like the curriculum.
    ASSERT_EQ(table.size(), catalog.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].key, catalog[i].key) << "line " << i;
    EXPECT_EQ(table.size(), 195u);
}

} // namespace

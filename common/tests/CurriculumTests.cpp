/*
 * Tests the curriculum types: Level text conversions, variation keys and titles, listing-table
 * names with their fallback lookups, and AllSubjectVariations built from a catalog, including its
 * fatal checks for unknown subjects and duplicate keys. A stub generator that produces nothing
 * satisfies ProblemVariation's non-null requirement wherever a generator's output is irrelevant.
 */
#include "common/AllSubjectVariations.h"
#include "common/types/Level.h"
#include "common/Variation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Common;

class FakeGenerator final : public MathGenerator::ProblemGenerator {
public:
    // The tests never generate problems; only the generator object's identity matters, for example
    // in the shared-copy check.
    std::shared_ptr<const MathGenerator::Problem> generate() const override { return nullptr; }
    std::string_view typeName() const override { return "FakeGenerator"; }
};

std::shared_ptr<const MathGenerator::ProblemGenerator> fake() {
    return std::make_shared<FakeGenerator>();
}

// Parsing is exact: changes of case, surrounding spaces, prefixes and unknown words all give
// nullopt.
TEST(Level, TextFormsRoundTripAndAnythingElseIsNoLevel) {
    std::vector<std::string> texts;
    for (Level level : allLevels) {
        texts.emplace_back(levelText(level));
        EXPECT_EQ(parseLevel(levelText(level)), level);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"none", "bronze", "silver", "gold", "platinum",
                                               "completed"}));
    for (const char* other : {"Gold", "GOLD", " gold", "gold ", "", "diamond", "gol"})
        EXPECT_EQ(parseLevel(other), std::nullopt) << other;
}

// storedLevel folds both a missing value and unparseable text into Level::none, whereas parseLevel
// reports them as nullopt.
TEST(Level, StoredTextThatIsNoLevelReadsAsNone) {
    EXPECT_EQ(storedLevel(std::string("silver")), Level::silver);
    EXPECT_EQ(storedLevel(std::string("Silver")), Level::none);
    EXPECT_EQ(storedLevel(std::string("diamond")), Level::none);
    EXPECT_EQ(storedLevel(std::nullopt), Level::none);
}

TEST(Variation, KeysJoinSubjectChapterAndTitle) {
    ProblemVariation addition("Arithmetic", "Addition", "single digit positive numbers", fake());
    EXPECT_EQ(addition.key(), "Arithmetic.Addition.single digit positive numbers");
    EXPECT_EQ(addition.title(), "single digit positive numbers");

    // An empty title still leaves the final dot.
    ProblemVariation visual("Fraction", "Learn Visually", "", fake());
    EXPECT_EQ(visual.key(), "Fraction.Learn Visually.");
    // title() slices after subject plus chapter plus two characters, so an empty title comes back
    // empty rather than as the dot.
    EXPECT_EQ(visual.title(), "");

    // The VideoVariation constructor takes the id before the title, unlike addVideo, which takes
    // the title first.
    VideoVariation video("Fraction", "Simplify", "abcdefghijk", "simplifying fractions");
    EXPECT_EQ(video.key(), "Fraction.Simplify.simplifying fractions.video");
    EXPECT_EQ(video.title(), "simplifying fractions");
    EXPECT_EQ(video.videoId(), "abcdefghijk");

    // Copies share the generator.
    ProblemVariation copy = addition;
    EXPECT_EQ(copy.generator(), addition.generator());
}

TEST(Variation, ListingTableNamesAndFallbackToTheKeyText) {
    EXPECT_EQ(listingTableName("Early math"), "EarlyMathListings");
    EXPECT_EQ(listingTableName("Number theory"), "NumberTheoryListings");
    EXPECT_EQ(listingTableName("Arithmetic"), "ArithmeticListings");
    EXPECT_EQ(listingTableName("  two  WORDS "), "TwoWordsListings");

    // No listing table holds these names, so each lookup returns its own input text.
    ProblemVariation variation("Decimal", "No such chapter", "no such title", fake());
    EXPECT_EQ(variation.localizedChapter(), "No such chapter");
    EXPECT_EQ(localizedTitle(variation), "Decimal.No such chapter.no such title");
    EXPECT_EQ(localizedChapter("No such subject", "Chapter"), "Chapter");

    // The expected display names depend on what the listing tables hold; an unknown subject
    // returns its own name.
    EXPECT_EQ(localizedSubject("Early math"), "Early Math");
    EXPECT_EQ(localizedSubject("Number theory"), "Number Theory");
    EXPECT_EQ(localizedSubject("Fraction"), "Fraction");
    EXPECT_EQ(localizedSubject("No such subject"), "No such subject");
}

TEST(VariationDeathTest, ProblemVariationWithoutGenerator) {
    // The death message is matched as a regular expression against the fatal text.
    EXPECT_DEATH(ProblemVariation("Arithmetic", "Addition", "x", nullptr), "needs a generator");
}

// Arithmetic repeats "Addition" after other chapters to show that chapter order follows first
// appearance; Fraction mixes a video without an id among problems.
CatalogContent smallCatalog() {
    CatalogContent content;
    content.arithmetic = [](ArithmeticVariations& s) {
        s.addProblem("Addition", "a", fake());
        s.addProblem("Multiplication", "b", fake());
        s.addProblem("Addition", "c", fake());
        s.addProblem("Division", "d", fake());
    };
    content.fraction = [](FractionVariations& s) {
        s.addProblem("Learn Visually", "", fake());
        s.addVideo("Simplify", "simplifying fractions");
        s.addProblem("Simplify", "up to 20", fake());
    };
    return content;
}

TEST(AllSubjectVariations, SubjectsInOrderChaptersByFirstAppearance) {
    // Subjects come out in a fixed order whichever ones the catalog fills; unfilled subjects exist
    // but are empty.
    AllSubjectVariations all(smallCatalog());
    EXPECT_EQ(all.subjectNames(),
              (std::vector<std::string>{"Early math", "Arithmetic", "Fraction", "Number theory",
                                        "Decimal", "Trigonometry"}));
    EXPECT_EQ(all.chapters("Arithmetic"),
              (std::vector<std::string>{"Addition", "Multiplication", "Division"}));
    EXPECT_EQ(all.chapters("Fraction"), (std::vector<std::string>{"Learn Visually", "Simplify"}));
    EXPECT_TRUE(all.chapters("Trigonometry").empty());

    const auto* video = all.variation("Fraction.Simplify.simplifying fractions.video");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(std::holds_alternative<VideoVariation>(*video));
    EXPECT_EQ(std::get<VideoVariation>(*video).videoId(), "");
    // A video's key carries the ".video" suffix, so the same text without it finds nothing.
    EXPECT_EQ(all.variation("Fraction.Simplify.simplifying fractions"), nullptr);
    EXPECT_EQ(all.subject("Fraction")->variations().size(), 3u);
}

TEST(AllSubjectVariationsDeathTest, UnknownSubjectAndSharedKeys) {
    AllSubjectVariations all(smallCatalog());
    // Subject lookup is case-sensitive, so "arithmetic" is unknown and fatal.
    EXPECT_DEATH(all.chapters("arithmetic"), "No such subject: arithmetic");

    CatalogContent twice;
    twice.decimal = [](DecimalVariations& s) {
        s.addProblem("Rounding", "to integer", fake());
        s.addProblem("Rounding", "to integer", fake());
    };
    // An identical chapter and title within one subject give identical keys, which construction
    // rejects.
    EXPECT_DEATH(AllSubjectVariations{twice}, "Two variations share the key Decimal.Rounding.to");
}

} // namespace

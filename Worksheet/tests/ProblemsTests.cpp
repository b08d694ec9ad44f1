/*
 * Tests that turn catalog keys into worksheet problems. They check that every problem key has a
 * distinct hash and that a request encoded into a worksheet code decodes to one that makes
 * identical problems. They also check that unusable keys throw WorksheetError, that every
 * variation gives a writable answer line, that answer lines are formatted by widget kind, and how
 * many working lines each kind gets. sheetText joins problemText over every generated problem, so
 * whole sheets can be compared as one string.
 */
#include "Worksheet/SheetProblems.h"

#include "Velquor/catalog/Catalog.h"
#include "ZudoVire/WidgetOptions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Worksheet;

const Common::AllSubjectVariations& catalog() {
    return *Velquor::sharedCatalog();
}

// Only keys, seed and count are set; columns, paper and explanations keep their defaults.
SheetRequest specOf(std::vector<std::string> keys, std::uint64_t seed, int count) {
    SheetRequest request;
    request.keys = std::move(keys);
    request.seed = seed;
    request.count = count;
    return request;
}

std::string sheetText(const SheetRequest& request) {
    std::string text;
    for (const SheetProblem& p : generateProblems(request, catalog()))
        text += problemText(p);
    return text;
}

// A code names its variations by hash: two keys sharing one would make codes ambiguous.
TEST(SheetProblems, EveryProblemKeyHasItsOwnHash) {
    std::set<std::uint32_t> hashes;
    const auto keys = problemKeys(catalog());
    // More than 100 keys are expected, so the uniqueness check covers a large catalog.
    EXPECT_GT(keys.size(), 100u);
    for (const auto& key : keys)
        EXPECT_TRUE(hashes.insert(keyHash(key)).second) << key;
}

// The same code gives byte for byte the same problems, and another seed other problems.
TEST(SheetProblems, TheCodeRemakesTheSameProblems) {
    const auto keys = problemKeys(catalog());
    const SheetRequest request =
        specOf({"Arithmetic.Addition.positive numbers", keys[3], keys[40], keys[90]}, 77, 40);
    // Round trip: the code names variations by hash, and the key list resolves those hashes back
    // to keys.
    const SheetRequest decoded = decodeWorksheetCode(encodeWorksheetCode(request), keys);
    const std::string first = sheetText(request);
    EXPECT_EQ(sheetText(decoded), first);
    // Only the seed changes, from 77 to 78.
    EXPECT_NE(sheetText(specOf(request.keys, 78, 40)), first);
    // Problems take their variations in turn.
    const auto problems = generateProblems(request, catalog());
    // Four keys are used in turn, so problem index 5 (numbered 6, numbers starting at 1) takes key
    // 5 mod 4 = 1, which is keys[3].
    EXPECT_EQ(problems[5].key, keys[3]);
    EXPECT_EQ(problems[5].number, 6);
}

TEST(SheetProblems, RefusesKeysThatMakeNoProblems) {
    EXPECT_THROW(generateProblems(specOf({"No.Such.key"}, 1, 3), catalog()), WorksheetError);
    // Finds the first video variation in the catalog; the video.empty() test keeps the first one
    // found.
    std::string video;
    for (const auto& subject : catalog().subjects())
        for (const auto& variation : subject->variations())
            if (const auto* v = std::get_if<Common::VideoVariation>(&variation); v && video.empty())
                video = v->key();
    ASSERT_FALSE(video.empty());
    try {
        generateProblems(specOf({video}, 1, 3), catalog());
        // Reached only when no exception was thrown.
        FAIL();
    } catch (const WorksheetError& e) {
        EXPECT_NE(std::string(e.what()).find("is a video lesson"), std::string::npos);
    }
}

// Every problem variation's answers can be written on paper.
TEST(SheetProblems, EveryVariationHasAnAnswerLine) {
    for (const auto& key : problemKeys(catalog())) {
        for (const SheetProblem& p : generateProblems(specOf({key}, 3, 4), catalog())) {
            const auto answers = answersOf(p.problem->statement());
            EXPECT_FALSE(answers.empty()) << key;
            EXPECT_FALSE(answerLine(answers).empty()) << key;
            for (const auto& a : answers) {
                if (a.kind == PaperAnswer::Kind::choice) {
                    // A choice answer's index must fall inside the list of shown choices.
                    EXPECT_LT(a.choice, a.shown.size()) << key;
                }
            }
        }
    }
}

TEST(SheetProblems, AnswerLinesByKind) {
    using Doc = ZudoVire::ZudoVire;
    const std::vector<Doc> numbers = {Doc("## 3"), Doc("## 1"), Doc("## 2")};
    ZudoVire::MatcherWidgetOptions matcher;
    matcher.left = {Doc("a"), Doc("b")};
    matcher.right = {Doc("x"), Doc("y")};
    matcher.answer = {matcher.right[1], matcher.right[0]};
    ZudoVire::OrdererWidgetOptions orderer;
    orderer.items = numbers;
    orderer.answer = {numbers[1], numbers[2], numbers[0]};
    ZudoVire::OrdererWidgetOptions copies;
    copies.items = {Doc("#🍎")};
    copies.answer = {copies.items[0], copies.items[0], copies.items[0]};
    const Doc statement(
        "Do\n\n[[✧choices-0]]\n\n> [[✧matcher-0]]\n\n[[✧orderer-0]]\n\n[[✧orderer-1]]\n\n"
        "[[✧check-0]]",
        std::vector<ZudoVire::WidgetOptions>{
            ZudoVire::WidgetOptions("choices-0", ZudoVire::ChoicesWidgetOptions(
                                                     numbers, 2, ZudoVire::CheckMode::automatic, true)),
            ZudoVire::WidgetOptions("matcher-0", matcher),
            ZudoVire::WidgetOptions("orderer-0", orderer),
            ZudoVire::WidgetOptions("orderer-1", copies),
            ZudoVire::WidgetOptions("check-0", ZudoVire::CheckWidgetOptions{})});
    // Traced: choice index 2 gives "C"; the matcher pairs left 1 with right[1] (letter B) and left
    // 2 with right[0] (A); the orderer's answer reads "1, 2, 3"; three copies of one item give "3
    // × 🍎"; the check widget adds nothing; the parts are joined with "; ".
    EXPECT_EQ(answerLine(answersOf(statement)), "C; 1-B 2-A; 1, 2, 3; 3 \u00d7 🍎");
    EXPECT_EQ(letter(0), "A");
    EXPECT_EQ(letter(25), "Z");
    // Letters continue past Z with two letters, as 26 gives "AA".
    EXPECT_EQ(letter(26), "AA");
}

} // namespace

namespace {

// Room to work follows what the problem asks: column work gets lines, facts and choices none.
TEST(SheetProblems, WorkingSpaceFollowsTheProblem) {
    // Each key is paired with the number of working lines every one of its problems must get.
    const std::vector<std::pair<std::string, int>> cases = {
        {"Arithmetic.Multiplication Times Table.multiply by 7", 1},
        {"Arithmetic.Multiplication.three digit numbers", 5},
        {"Arithmetic.Addition.three digit positive numbers", 3},
        {"Arithmetic.Addition.single digit positive numbers", 0},
        {"Fraction.Addition.up to 10", 4},
        {"Number theory.Even or Odd.positive numbers", 0},
        {"Early math.Counting.matching, up to 5, includes 0", 0},
    };
    for (const auto& [key, lines] : cases) {
        ASSERT_NE(catalog().variation(key), nullptr) << key;
        for (const SheetProblem& p : generateProblems(specOf({key}, 4, 3), catalog()))
            EXPECT_EQ(workingLines(*p.problem), lines) << key;
    }
}

} // namespace

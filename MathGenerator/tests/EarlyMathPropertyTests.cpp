/*
 * Property tests for the early-math problem generators, each run over several settings with 300
 * seeded draws per setting. Each test builds a generator with a configuration lambda, creates a
 * Seeded object before its draws and keeps it alive through them, then checks every generated
 * problem. The checks compare the problem's own fields with what its rendered statement shows. The
 * helpers read values back out of widgets: numbers after a markdown prefix, picture graphemes, or
 * number-frame counters. expectChoices holds the checks every multiple-choice widget shares.
 */
#include "EarlyMathTestSupport.h"

#include "MathGenerator/AdditionNumFrameGenerator.h"
#include "MathGenerator/CountingChoiceGenerator.h"
#include "MathGenerator/CountingNumFrameGenerator.h"
#include "MathGenerator/EarlyAdditionGenerator.h"
#include "MathGenerator/EarlySubtractionGenerator.h"
#include "MathGenerator/MatchNumbersGenerator.h"
#include "MathGenerator/NewCountingGenerator.h"
#include "MathGenerator/OrderNumbersGenerator.h"
#include "MathGenerator/SubtractionNumFrameGenerator.h"
#include "foundation/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

// Many seeded draws per generator, with the settings the curriculum uses: every constraint
// holds, the choices are distinct, in range and hold the answer, and orderer and matcher answers
// are their own items.

namespace {

using namespace MathGenerator;
using namespace EarlyMathTest;
using Numerics::ClosedRange;
using ZudoVire::GridItem;

// Problems drawn per setting, so each test runs draws times the number of its settings.
constexpr int draws = 300;

// Holds a GeneratorRandomScope built on a Random fed by a SeededWordSource, so a test's draws come
// from a fixed seed.
class Seeded {
public:
    explicit Seeded(std::uint64_t seed)
        : scope_(std::make_shared<const Numerics::Random>(
              std::make_shared<Numerics::SeededWordSource>(seed))) {}

private:
    // Never read; it is only kept so that it lives as long as the Seeded object.
    GeneratorRandomScope scope_;
};

// The number of a document written as the prefix and the number; a test failure otherwise.
std::int64_t numberOf(const ZudoVire::ZudoVire& document, const std::string& prefix) {
    // Bound by reference; document outlives the call, so no copy is needed.
    const std::string& content = document.content();
    // EXPECT rather than ASSERT, so the function still reaches its return and yields a value when
    // the prefix is wrong.
    EXPECT_EQ(content.substr(0, prefix.size()), prefix) << content;
    // The min keeps substr from throwing when content is shorter than the prefix, e.g. content
    // "##" with prefix "###" gives empty digits.
    const std::string digits = content.substr(std::min(prefix.size(), content.size()));
    // Compiled once and shared by all calls; a leading minus is allowed.
    static const std::regex number("-?[0-9]+");
    EXPECT_TRUE(std::regex_match(digits, number)) << content;
    // Empty digits give -1 instead of passing "" to stoll; e.g. "### 4" with prefix "### " gives
    // 4.
    return digits.empty() ? -1 : std::stoll(digits);
}

// How many times the picture occurs in the text, counted by grapheme cluster.
std::int64_t pictureCount(const std::string& text, const std::string& picture) {
    // Counting clusters rather than bytes lets a multi-codepoint emoji count once.
    auto clusters = Common::graphemes(text);
    // Each cluster is compared whole with picture, so a picture spanning several clusters would
    // count zero.
    return std::count(clusters.begin(), clusters.end(), picture);
}

// Number of cells equal to item, summed over every row of the frame's grid.
std::int64_t counters(const ZudoVire::NumberFrameWidgetOptions& frame, GridItem item) {
    std::int64_t count = 0;
    for (const auto& row : frame.grid)
        count += std::count(row.begin(), row.end(), item);
    return count;
}

// Choices numbered `numbers` (in display order): distinct, in range, as many as asked, and the
// answer among them at the options' answer index.
void expectChoices(const ZudoVire::ChoicesWidgetOptions& options,
                   const std::vector<std::int64_t>& numbers, std::int64_t answer, ClosedRange range,
                   std::size_t count) {
    // ASSERT, so the later numbers[*index] cannot index past the end when the sizes differ.
    ASSERT_EQ(numbers.size(), options.choices.size());
    EXPECT_EQ(numbers.size(), count);
    // The set collapses duplicates, so equal sizes mean distinct numbers; {2,3,3} gives 2 against
    // 3 and fails.
    EXPECT_EQ(std::set<std::int64_t>(numbers.begin(), numbers.end()).size(), numbers.size());
    for (std::int64_t number : numbers)
        EXPECT_TRUE(range.contains(number)) << number;
    // The answer index is optional; a widget without one fails here before it is dereferenced.
    auto index = options.answerIndex();
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(numbers[*index], answer);
    // Every generator here is expected to use automatic checking and the compact vertical layout.
    EXPECT_EQ(options.checkMode, ZudoVire::CheckMode::automatic);
    EXPECT_TRUE(options.compactVertical);
}

// One number per choice, in display order, each read with numberOf and the same prefix.
std::vector<std::int64_t> numbersOf(const ZudoVire::ChoicesWidgetOptions& options,
                                    const std::string& prefix) {
    std::vector<std::int64_t> numbers;
    for (const auto& choice : options.choices)
        numbers.push_back(numberOf(choice, prefix));
    return numbers;
}

TEST(EarlyMathProperties, CountingChoice) {
    using Location = CountingChoiceProblem::ObjectLocation;
    struct Setting {
        ClosedRange range;
        std::int64_t choices;
    };
    // Three settings that vary the range and the number of choices (2 or 4).
    for (const Setting& s : {Setting{{1, 5}, 2}, Setting{{0, 5}, 4}, Setting{{0, 20}, 4}}) {
        CountingChoiceGenerator generator([&](auto& c) {
            c.range = s.range;
            c.choices = s.choices;
            // Both locations are allowed, so the draws cover both branches below.
            c.objectLocations = {Location::choices, Location::statement};
        });
        Seeded seeded(11);
        for (int i = 0; i < draws; ++i) {
            auto p = generator.generateProblem();
            ASSERT_TRUE(s.range.contains(p.number));
            // A single-grapheme object is what lets pictureCount count it cluster by cluster.
            EXPECT_EQ(Common::graphemeCount(p.object), 1u);
            const auto* options = choices(p.statement());
            ASSERT_NE(options, nullptr);
            std::vector<std::int64_t> numbers;
            // With pictures in the statement, the choices are "###" numbers; otherwise each choice
            // is a row of pictures whose count is its number.
            if (p.objectLocation == Location::statement) {
                EXPECT_EQ(pictureCount(p.statement().content(), p.object), p.number);
                numbers = numbersOf(*options, "###");
            } else {
                for (const auto& choice : options->choices)
                    numbers.push_back(pictureCount(choice.content(), p.object));
            }
            // p.choices must list the values in the same display order as the widget.
            EXPECT_EQ(numbers, p.choices);
            expectChoices(*options, numbers, p.number, s.range,
                          static_cast<std::size_t>(s.choices));
            // The explanation steps must match the support helper's expected steps for this number
            // and object.
            EXPECT_EQ(p.explanation()->steps(), countingChoiceExplanationSteps(p.number, p.object));
        }
    }
}

TEST(EarlyMathProperties, CountingNumFrame) {
    using Location = CountingNumFrameProblem::NumFrameLocation;
    struct Setting {
        ClosedRange range;
        std::int64_t choices;
        std::int64_t numFrames;
    };
    // numFrames grows with the range: 5, 10 and 20.
    for (const Setting& s :
         {Setting{{1, 5}, 2, 5}, Setting{{0, 10}, 4, 10}, Setting{{0, 20}, 4, 20}}) {
        CountingNumFrameGenerator generator([&](auto& c) {
            c.range = s.range;
            c.choices = s.choices;
            c.numFrames = s.numFrames;
        });
        Seeded seeded(12);
        for (int i = 0; i < draws; ++i) {
            auto p = generator.generateProblem();
            ASSERT_TRUE(s.range.contains(p.number));
            const auto* options = choices(p.statement());
            ASSERT_NE(options, nullptr);
            std::vector<std::int64_t> numbers;
            // Either the statement shows one frame and the choices are numbers, or each choice is
            // a frame.
            if (p.numFrameLocation == Location::statement) {
                const auto* shown = frame(p.statement());
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(counters(*shown, GridItem::orange()), p.number);
                numbers = numbersOf(*options, "###");
            } else {
                for (const auto& choice : options->choices) {
                    const auto* shown = frame(choice);
                    ASSERT_NE(shown, nullptr);
                    // Five cells per row, so 20 frames give 4 rows.
                    EXPECT_EQ(shown->grid.size(), static_cast<std::size_t>(s.numFrames / 5));
                    numbers.push_back(counters(*shown, GridItem::orange()));
                }
            }
            EXPECT_EQ(numbers, p.choices);
            expectChoices(*options, numbers, p.number, s.range,
                          static_cast<std::size_t>(s.choices));
            auto explanation =
                std::dynamic_pointer_cast<const ZudoVireExplanation>(p.explanation());
            ASSERT_NE(explanation, nullptr);
            // The explanation's frame must also show exactly the problem's number of orange
            // counters.
            EXPECT_EQ(counters(*frame(explanation->content()), GridItem::orange()), p.number);
        }
    }
}

TEST(EarlyMathProperties, NewCounting) {
    // Answers may be anywhere from 1 to 5 objects.
    NewCountingGenerator generator([](auto& c) {
        c.min = 1;
        c.max = 5;
    });
    Seeded seeded(13);
    // Collects each answer length so the end of the test can check that all of them occurred.
    std::set<std::size_t> seen;
    for (int i = 0; i < draws; ++i) {
        auto p = generator.generateProblem();
        const auto* orderer = MathGeneratorTest::widgetOptions<ZudoVire::OrdererWidgetOptions>(
            p.statement(), "orderer-0");
        ASSERT_NE(orderer, nullptr);
        // One draggable item, repeated in the answer once per object.
        ASSERT_EQ(orderer->items.size(), 1u);
        std::size_t n = orderer->answer.size();
        seen.insert(n);
        EXPECT_TRUE(n >= 1 && n <= 5);
        for (const auto& item : orderer->answer)
            EXPECT_EQ(item, orderer->items[0]);
        // The count also appears in the exact statement text, bolded, before the orderer and check
        // placeholders.
        EXPECT_EQ(p.statement().content(),
                  "Put **" + std::to_string(n) + "** objects\n\n[[✧orderer-0]]\n\n[[✧check-0]]");
    }
    // Over 300 draws every length from 1 to 5 must appear at least once.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(EarlyMathProperties, OrderNumbers) {
    struct Setting {
        ClosedRange range;
        ClosedRange countRange;
        bool consecutive;
    };
    // Four settings that mix ranges, count ranges and whether the numbers must be consecutive.
    for (const Setting& s : {Setting{{1, 5}, {2, 4}, true}, Setting{{0, 5}, {2, 4}, false},
                             Setting{{0, 20}, {2, 5}, false}, Setting{{1, 10}, {3, 5}, true}}) {
        OrderNumbersGenerator generator([&](auto& c) {
            c.range = s.range;
            c.countRange = s.countRange;
            c.consecutive = s.consecutive;
        });
        Seeded seeded(14);
        for (int i = 0; i < draws; ++i) {
            auto p = generator.generateProblem();
            auto values = p.numbers;
            ASSERT_TRUE(s.countRange.contains(static_cast<std::int64_t>(values.size())));
            for (std::int64_t value : values)
                EXPECT_TRUE(s.range.contains(value));
            // A shown sequence must never already be in ascending order.
            EXPECT_FALSE(std::is_sorted(values.begin(), values.end()));
            auto sorted = values;
            std::sort(sorted.begin(), sorted.end());
            // On a sorted copy, adjacent_find finding no equal neighbours means all values are
            // distinct.
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
            if (s.consecutive) {
                // Distinct and consecutive means max - min + 1 equals the count, e.g. {3,5,4}
                // gives 5 - 3 + 1 = 3.
                EXPECT_EQ(sorted.back() - sorted.front() + 1,
                          static_cast<std::int64_t>(sorted.size()));
            }

            const auto* orderer = MathGeneratorTest::widgetOptions<ZudoVire::OrdererWidgetOptions>(
                p.statement(), "orderer-0");
            ASSERT_NE(orderer, nullptr);
            std::vector<std::int64_t> itemNumbers;
            for (const auto& item : orderer->items)
                itemNumbers.push_back(numberOf(item, "##"));
            // Items keep the problem's shown order, each written as "##" and the number.
            EXPECT_EQ(itemNumbers, values);
            ASSERT_EQ(orderer->answer.size(), values.size());
            // Each answer entry is looked up among the items by equality; its position maps back
            // into values, which must be the k-th smallest. E.g. values {4,2,3}: answer[0] is
            // found at position 1, and values[1] = 2 = sorted[0].
            for (std::size_t k = 0; k < values.size(); ++k) {
                auto at =
                    std::find(orderer->items.begin(), orderer->items.end(), orderer->answer[k]);
                ASSERT_NE(at, orderer->items.end()); // the very item, not a copy
                EXPECT_EQ(values[static_cast<std::size_t>(at - orderer->items.begin())], sorted[k]);
            }
        }
    }
}

TEST(EarlyMathProperties, MatchNumbers) {
    struct Setting {
        ClosedRange range;
        ClosedRange countRange;
        bool consecutive;
        bool leftSorted;
    };
    // The second setting fixes the count at 3; the last two require the left column sorted.
    for (const Setting& s :
         {Setting{{0, 5}, {2, 4}, false, false}, Setting{{0, 10}, {3, 3}, false, false},
          Setting{{1, 12}, {2, 5}, true, true}, Setting{{1, 10}, {3, 5}, false, true}}) {
        MatchNumbersGenerator generator([&](auto& c) {
            c.range = s.range;
            c.countRange = s.countRange;
            c.consecutive = s.consecutive;
            c.leftSorted = s.leftSorted;
        });
        Seeded seeded(15);
        for (int i = 0; i < draws; ++i) {
            auto p = generator.generateProblem();
            ASSERT_TRUE(s.countRange.contains(static_cast<std::int64_t>(p.right.size())));
            // Both columns hold the same values; is_permutation ignores order.
            EXPECT_TRUE(
                std::is_permutation(p.left.begin(), p.left.end(), p.right.begin(), p.right.end()));
            // The columns must not already be in the same order, so some matching is needed.
            EXPECT_NE(p.left, p.right);
            if (s.leftSorted) {
                EXPECT_TRUE(std::is_sorted(p.left.begin(), p.left.end()));
            }
            for (std::int64_t value : p.right)
                EXPECT_TRUE(s.range.contains(value));

            const auto* matcher = MathGeneratorTest::widgetOptions<ZudoVire::MatcherWidgetOptions>(
                p.statement(), "matcher-0");
            ASSERT_NE(matcher, nullptr);
            ASSERT_EQ(matcher->left.size(), p.left.size());
            ASSERT_EQ(matcher->answer.size(), p.left.size());
            // A value read back from either kind of item: a number, or a row of pictures.
            auto valueOf = [](const ZudoVire::ZudoVire& item) -> std::int64_t {
                const std::string& text = item.content();
                if (text.rfind("##", 0) == 0)
                    return std::stoll(text.substr(2));
                return text == " " ? 0 : static_cast<std::int64_t>(Common::graphemeCount(text));
            };
            // For each left position k, answer[k] is the right item matched to it, and it must
            // carry the same value.
            for (std::size_t k = 0; k < p.left.size(); ++k) {
                EXPECT_EQ(valueOf(matcher->left[k]), p.left[k]);
                EXPECT_EQ(valueOf(matcher->right[k]), p.right[k]);
                auto at =
                    std::find(matcher->right.begin(), matcher->right.end(), matcher->answer[k]);
                ASSERT_NE(at, matcher->right.end()); // the very item, not a copy
                EXPECT_EQ(valueOf(*at), p.left[k]);
            }
            // The minimum height depends on the largest right value: below 10 gives 64, so a
            // largest value of 12 gives 96.
            double height = *std::max_element(p.right.begin(), p.right.end()) < 10 ? 64 : 96;
            EXPECT_EQ(matcher->frameConstraints->minHeight, height);
        }
    }
}

// "x + y = z" with one of the three a "?", then optionally the pictures.
struct AdditionLine {
    // Each string holds either digits or "?"; pictures is true when the optional block after the
    // equation is present.
    std::string a, b, sum;
    bool pictures;
};

AdditionLine additionLine(const std::string& content) {
    std::smatch m;
    // The optional group is one line, since '.' in ECMAScript regex stops at a newline; the
    // choices placeholder must close the content.
    static const std::regex line(
        "\n([0-9?]+) \\+ ([0-9?]+) = ([0-9?]+)(\n\n.*)?\n\n\\[\\[✧ choices-0 \\]\\]");
    EXPECT_TRUE(std::regex_match(content, m, line)) << content;
    // m[4].matched tells whether the pictures line was present.
    return {m[1], m[2], m[3], m[4].matched};
}

TEST(EarlyMathProperties, EarlyAddition) {
    using U = EarlyAdditionProblem::Unknown;
    struct Setting {
        ClosedRange lhs, rhs, sum;
        std::vector<U> unknowns;
        bool objects;
        bool table;
        double swap;
    };
    // Six settings: four with the sum unknown, two with an addend unknown at a fixed sum; some
    // swap addends half the time.
    const std::vector<Setting> settings = {
        {{1, 5}, {1, 1}, {1, 5}, {U::sum}, true, false, 0.5},
        {{0, 5}, {5, 5}, {5, 10}, {U::sum}, true, false, 0.5},
        {{0, 20}, {0, 20}, {0, 20}, {U::sum}, false, false, 0.0},
        {{0, 10}, {7, 7}, {0, 20}, {U::sum}, false, true, 0.5},
        {{1, 5}, {1, 5}, {5, 5}, {U::a, U::b}, true, false, 0.0},
        {{0, 20}, {0, 20}, {20, 20}, {U::a, U::b}, false, false, 0.0},
    };
    for (const auto& s : settings) {
        EarlyAdditionGenerator generator([&](auto& c) {
            c.lhsRange = s.lhs;
            c.rhsRange = s.rhs;
            c.sumRange = s.sum;
            c.unknowns = s.unknowns;
            c.isAdditionTable = s.table;
            c.addendSwapProbability = s.swap;
            // An empty objects string turns pictures off for this setting.
            if (!s.objects)
                c.objects = "";
        });
        Seeded seeded(16);
        int swaps = 0;
        for (int i = 0; i < draws; ++i) {
            auto p = generator.generateProblem();
            auto line = additionLine(p.statement().content());
            EXPECT_EQ(line.pictures, s.objects);
            // Putting the answer back in place of "?" rebuilds the full equation so it can be
            // checked.
            std::int64_t a = line.a == "?" ? p.answer : std::stoll(line.a);
            std::int64_t b = line.b == "?" ? p.answer : std::stoll(line.b);
            std::int64_t sum = line.sum == "?" ? p.answer : std::stoll(line.sum);
            EXPECT_EQ(a + b, sum);
            EXPECT_TRUE(s.sum.contains(sum));
            // A draw is valid in its configured order, or in swapped order only when swapping can
            // happen.
            bool straight = s.lhs.contains(a) && s.rhs.contains(b);
            bool swapped = s.rhs.contains(a) && s.lhs.contains(b);
            EXPECT_TRUE(straight || (s.swap > 0 && swapped));
            // Draws that fit only the swapped order are counted for the check after the loop.
            if (!straight)
                ++swaps;
            // Each bool comparison adds 0 or 1, so the count of "?" must be exactly 1.
            int unknowns = (line.a == "?") + (line.b == "?") + (line.sum == "?");
            EXPECT_EQ(unknowns, 1);

            // When the sum is unknown, choices span the sum of lower bounds to the sum of upper
            // bounds, clamped into the sum range: lhs {1,5}, rhs {1,1}, sum {1,5} gives {2,5}.
            // Otherwise they span both addend ranges together, e.g. {1,5} and {1,5} give {1,5}.
            ClosedRange choiceRange =
                line.sum == "?" ? ClosedRange{std::clamp(s.lhs.lowerBound + s.rhs.lowerBound,
                                                         s.sum.lowerBound, s.sum.upperBound),
                                              std::clamp(s.lhs.upperBound + s.rhs.upperBound,
                                                         s.sum.lowerBound, s.sum.upperBound)}
                                : ClosedRange{std::min(s.lhs.lowerBound, s.rhs.lowerBound),
                                              std::max(s.lhs.upperBound, s.rhs.upperBound)};
            const auto* options = choices(p.statement());
            ASSERT_NE(options, nullptr);
            expectChoices(*options, numbersOf(*options, "### "), p.answer, choiceRange, 4);

            // Priority: table first, then pictures with the sum unknown, then both addends at most
            // 9, else no explanation; e.g. a = 12 without table or pictures gives none.
            std::string expected = s.table                        ? "AdditionTableExplanation"
                                   : s.objects && line.sum == "?" ? "AdditionWithObjectsExplanation"
                                   : a <= 9 && b <= 9             ? "AdditionExplanation"
                                                                  : "";
            if (expected.empty()) {
                EXPECT_EQ(p.explanation(), nullptr);
            } else {
                ASSERT_NE(p.explanation(), nullptr);
                EXPECT_EQ(p.explanation()->typeName(), expected);
            }
        }
        // With equal ranges a swapped draw also fits the straight order and is never counted, so
        // only differing ranges must show swaps.
        if (s.swap > 0 && s.lhs != s.rhs) {
            EXPECT_GT(swaps, 0);
        }
    }
}

// The choice range works out to {2,5}, which holds exactly four numbers, so four distinct choices
// must be 2 through 5.
TEST(EarlyMathProperties, EarlyAdditionOfOneWithinFiveAlwaysOffersTwoToFive) {
    EarlyAdditionGenerator generator([](auto& c) {
        c.lhsRange = {1, 5};
        c.rhsRange = {1, 1};
        c.sumRange = {1, 5};
    });
    Seeded seeded(17);
    for (int i = 0; i < 100; ++i) {
        auto p = generator.generateProblem();
        auto numbers = numbersOf(*choices(p.statement()), "### ");
        EXPECT_THAT(numbers, testing::UnorderedElementsAre(2, 3, 4, 5));
    }
}

TEST(EarlyMathProperties, EarlySubtraction) {
    struct Setting {
        ClosedRange range, sum;
        bool objects;
    };
    // Each setting uses the same bounds for range and sum; two of them show pictures.
    for (const Setting& s : {Setting{{0, 5}, {0, 5}, true}, Setting{{1, 5}, {1, 5}, false},
                             Setting{{0, 20}, {0, 20}, false}, Setting{{0, 10}, {0, 10}, true}}) {
        EarlySubtractionGenerator generator([&](auto& c) {
            c.range = s.range;
            c.sumRange = s.sum;
            if (!s.objects)
                c.objects = "";
        });
        Seeded seeded(18);
        for (int i = 0; i < draws; ++i) {
            auto p = generator.generateProblem();
            std::smatch m;
            const std::string& content = p.statement().content();
            // The equation line starts with a newline and a space; the optional second line shows
            // two bracketed picture groups.
            static const std::regex line(
                "\n ([0-9]+) - ([0-9]+) = \\?(\n\n\\[(.*)\\] - \\[(.*)\\] = \\?)?"
                "\n\n\\[\\[✧ choices-0 \\]\\]");
            ASSERT_TRUE(std::regex_match(content, m, line)) << content;
            std::int64_t start = std::stoll(m[1]);
            std::int64_t away = std::stoll(m[2]);
            // The unknown is the difference; both it and the amount taken away must lie in range,
            // and the start in the sum range.
            std::int64_t difference = start - away;
            EXPECT_TRUE(s.sum.contains(start));
            EXPECT_TRUE(s.range.contains(away));
            EXPECT_TRUE(s.range.contains(difference));
            EXPECT_EQ(m[3].matched, s.objects);
            if (s.objects) {
                // Bracket contents are counted by grapheme: start pictures and then the amount
                // taken away.
                EXPECT_EQ(Common::graphemeCount(m[4].str()), static_cast<std::size_t>(start));
                EXPECT_EQ(Common::graphemeCount(m[5].str()), static_cast<std::size_t>(away));
                // An explanation is expected only when pictures are shown.
                ASSERT_NE(p.explanation(), nullptr);
            } else {
                EXPECT_EQ(p.explanation(), nullptr);
            }
            const auto* options = choices(p.statement());
            ASSERT_NE(options, nullptr);
            // Subtraction choices carry a four-hash prefix, unlike the three used for addition.
            expectChoices(*options, numbersOf(*options, "#### "), difference, s.range, 4);
        }
    }
}

TEST(EarlyMathProperties, AdditionNumFrame) {
    struct Setting {
        ClosedRange lhs, rhs, sum;
        std::int64_t numFrames;
        double swap;
    };
    // In the first two settings rhs is fixed and addends may swap; the third never swaps.
    for (const Setting& s :
         {Setting{{0, 5}, {2, 2}, {1, 5}, 5, 0.5}, Setting{{0, 5}, {4, 4}, {4, 9}, 10, 0.5},
          Setting{{0, 20}, {0, 20}, {0, 20}, 20, 0.0}}) {
        AdditionNumFrameGenerator generator([&](auto& c) {
            c.lhsRange = s.lhs;
            c.rhsRange = s.rhs;
            c.sumRange = s.sum;
            c.numFrames = s.numFrames;
            c.addendSwapProbability = s.swap;
        });
        Seeded seeded(19);
        for (int i = 0; i < draws; ++i) {
            auto p = generator.generateProblem();
            EXPECT_TRUE(s.sum.contains(p.a + p.b));
            EXPECT_TRUE((s.lhs.contains(p.a) && s.rhs.contains(p.b)) ||
                        (s.swap > 0 && s.rhs.contains(p.a) && s.lhs.contains(p.b)));
            // The statement has a fixed layout: the sum line, the frame placeholder and the
            // choices placeholder.
            EXPECT_EQ(p.statement().content(),
                      "Find the sum\n\n$$ " + std::to_string(p.a) + " + " + std::to_string(p.b) +
                          " = ? $$\n\n[[✧ number-frame-0 ]]\n\n[[✧ choices-0 ]]");
            const auto* shown = frame(p.statement());
            ASSERT_NE(shown, nullptr);
            // Orange shows a capped at the frame size, and blue shows b capped at the cells left;
            // e.g. 5 frames, a = 4, b = 2 gives 4 orange and 1 blue.
            EXPECT_EQ(counters(*shown, GridItem::orange()), std::min(p.a, s.numFrames));
            EXPECT_EQ(counters(*shown, GridItem::blue()),
                      std::min(p.b, s.numFrames - std::min(p.a, s.numFrames)));
            const auto* options = choices(p.statement());
            ASSERT_NE(options, nullptr);
            expectChoices(*options, numbersOf(*options, "### "), p.a + p.b, s.sum, 4);
        }
    }
}

TEST(EarlyMathProperties, SubtractionNumFrame) {
    struct Setting {
        ClosedRange lhs, rhs, sum;
        std::int64_t numFrames;
    };
    // The first two settings fix a at 1 and 2; sum is kept within the bound, so with a = 1 and sum
    // at most 5, b is at most 4.
    for (const Setting& s : {Setting{{1, 1}, {1, 5}, {1, 5}, 5}, Setting{{2, 2}, {0, 5}, {0, 5}, 5},
                             Setting{{0, 10}, {0, 10}, {0, 10}, 10}}) {
        SubtractionNumFrameGenerator generator([&](auto& c) {
            c.lhsRange = s.lhs;
            c.rhsRange = s.rhs;
            c.sumRange = s.sum;
            c.numFrames = s.numFrames;
        });
        Seeded seeded(20);
        for (int i = 0; i < draws; ++i) {
            auto p = generator.generateProblem();
            EXPECT_EQ(p.sum, p.a + p.b);
            EXPECT_TRUE(s.sum.contains(p.sum));
            EXPECT_TRUE(s.lhs.contains(p.a));
            EXPECT_TRUE(s.rhs.contains(p.b));
            const auto* shown = frame(p.statement());
            ASSERT_NE(shown, nullptr);
            // The frame shows b as plain orange and a as faded orange at 0.3, and b is the answer.
            EXPECT_EQ(counters(*shown, GridItem::orange()), p.b);
            EXPECT_EQ(counters(*shown, GridItem::fadedOrange(0.3)), p.a);
            const auto* options = choices(p.statement());
            ASSERT_NE(options, nullptr);
            // Choices are drawn from the rhs range, since the answer is b.
            expectChoices(*options, numbersOf(*options, "### "), p.b, s.rhs, 4);
        }
    }
}

} // namespace

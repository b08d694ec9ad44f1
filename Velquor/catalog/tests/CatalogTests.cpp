/*
 * Checks the shared catalog against a fixed expectation. It covers which subjects exist and in
 * what order, the chapter, title and generator of each variation, the counts of problems and
 * videos, and the key format. It also covers the English string tables, the shipped video
 * identifiers and a sample of generator constraints. Helpers look variations up by key and
 * downcast their generators, so a test can read each constraint through its concrete type. listing
 * flattens one subject into comparable strings, and expectedListings holds the matching lines,
 * using repeated and joined for runs of numbered titles. Every test reads the same catalog
 * instance, and the last test checks that it is built only once.
 */
#include "Velquor/catalog/Catalog.h"
#include "Velquor/catalog/VideoIds.h"

#include "MathGenerator/CountingNumFrameGenerator.h"
#include "MathGenerator/DecimalRoundingGenerator.h"
#include "MathGenerator/DivisibilityGenerator.h"
#include "MathGenerator/EarlyAdditionGenerator.h"
#include "MathGenerator/EvenOddGenerator.h"
#include "MathGenerator/FractionCompareGenerator.h"
#include "MathGenerator/FractionSimplifyGenerator.h"
#include "MathGenerator/MatchNumbersGenerator.h"
#include "MathGenerator/MixProblemGenerator.h"
#include "MathGenerator/MultiplyGenerator.h"
#include "MathGenerator/SinCosTgGenerator.h"
#include "foundation/StringTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;

// Every test goes through this accessor, so all of them inspect the one instance sharedCatalog
// hands out.
const Common::AllSubjectVariations& catalog() {
    return *Velquor::sharedCatalog();
}

// Finds a variation by its full key and returns its generator. EXPECT_NE only records a failure,
// naming the key, and does not stop the test. A key naming a video makes std::get throw
// std::bad_variant_access.
const ProblemGenerator& generatorOf(std::string_view key) {
    const Common::AnyVariation* found = catalog().variation(key);
    EXPECT_NE(found, nullptr) << key;
    return *std::get<Common::ProblemVariation>(*found).generator();
}

// Downcasts with dynamic_cast so a generator of another type is reported by its typeName instead
// of being read as G's constraint.
template <class G> const typename G::Constraint& constraintOf(const ProblemGenerator& generator) {
    const auto* typed = dynamic_cast<const G*>(&generator);
    EXPECT_NE(typed, nullptr) << generator.typeName();
    return typed->constraint();
}

// Shortcut for a top-level variation; a member of a mix is passed as a generator through the
// overload above.
template <class G> const typename G::Constraint& constraintOf(std::string_view key) {
    return constraintOf<G>(generatorOf(key));
}

// Every subject's variations as "chapter.title", a "video" suffix for lessons, and the generator
// (a "+"-joined list for a mix), in catalog order.
std::vector<std::string> listing(std::string_view subjectName) {
    std::vector<std::string> lines;
    for (const Common::AnyVariation& any : catalog().subject(subjectName)->variations()) {
        const Common::Variation& variation = Common::asVariation(any);
        // The subject is left out, e.g. chapter "Divisibility" and title "by 2" give
        // "Divisibility.by 2".
        std::string line = variation.chapter() + "." + variation.title();
        if (const auto* problem = std::get_if<Common::ProblemVariation>(&any)) {
            line += " = ";
            const auto& generator = *problem->generator();
            // A mix lists its members' type names joined by "+" in member order, so reordering the
            // members of a mix changes this line and fails the listing test.
            if (const auto* mix = dynamic_cast<const MixProblemGenerator*>(&generator)) {
                for (std::size_t i = 0; i < mix->generators().size(); ++i)
                    line +=
                        std::string(i ? "+" : "") + std::string(mix->generators()[i]->typeName());
            } else {
                line += generator.typeName();
            }
        } else {
            // Videos have no generator, so the word "video" marks them.
            line += " = video";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Produces one line per integer from..to inclusive, e.g. ("Addition Table.add by ", 1, 10, " =
// EarlyAdditionGenerator") yields ten lines, the last being "Addition Table.add by 10 =
// EarlyAdditionGenerator".
std::vector<std::string> repeated(const std::string& prefix, int from, int to,
                                  const std::string& suffix) {
    std::vector<std::string> lines;
    for (int n = from; n <= to; ++n)
        lines.push_back(prefix + std::to_string(n) + suffix);
    return lines;
}

// Concatenates the parts in the order given, so a generated block can sit between hand-written
// lines.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One subject's name with its expected listing lines, in catalog order.
struct SubjectListing {
    std::string subject;
    std::vector<std::string> lines;
};

std::vector<SubjectListing> expectedListings() {
    // The four-member mix shared by the counting mixes up to 5 and up to 10; the mix up to 20
    // lists only its first three members.
    const std::string countingMix = "CountingNumFrameGenerator+CountingChoiceGenerator+"
                                    "OrderNumbersGenerator+MatchNumbersGenerator";
    // Lines are compared in order, so each vector must follow catalog order exactly. For example,
    // the mix for adding within 20 lists AdditionNumFrameGenerator first, unlike the two mixes
    // before it. "Learn Visually." has an empty title, which leaves the line ending in the dot.
    return {
        {"Early math",
         joined({{"Counting.five frame, up to 5 = CountingNumFrameGenerator",
                  "Counting.choices, up to 5 = CountingChoiceGenerator",
                  "Counting.counting, up to 5 = NewCountingGenerator",
                  "Counting.sorting, consecutive, up to 5 = OrderNumbersGenerator",
                  "Counting.matching, up to 5, includes 0 = MatchNumbersGenerator",
                  "Counting.mix, up to 5, includes 0 = " + countingMix,
                  "Counting.ten frame, up to 10 = CountingNumFrameGenerator",
                  "Counting.mix, up to 10 = " + countingMix,
                  "Counting.mix, up to 20 = CountingNumFrameGenerator+CountingChoiceGenerator+"
                  "OrderNumbersGenerator",
                  "Addition with objects.objects, adding 1 within 5 = EarlyAdditionGenerator",
                  "Addition with objects.five frame, adding 2 within 5 = AdditionNumFrameGenerator",
                  "Addition with objects.five frame, adding within 5 = AdditionNumFrameGenerator",
                  "Addition with objects.objects, adding 3 with up to 5 = EarlyAdditionGenerator",
                  "Addition with objects.ten frame, adding 4 with up to 5 = "
                  "AdditionNumFrameGenerator",
                  "Addition with objects.objects, adding 5 with up to 5 = EarlyAdditionGenerator",
                  "Addition with objects.mix, adding up to 5 = "
                  "EarlyAdditionGenerator+AdditionNumFrameGenerator",
                  "Addition with objects.mix, adding within 10 = "
                  "EarlyAdditionGenerator+AdditionNumFrameGenerator",
                  "Addition with objects.mix, adding within 20 = "
                  "AdditionNumFrameGenerator+EarlyAdditionGenerator",
                  "Addition.adds within 5 = EarlyAdditionGenerator",
                  "Addition.up to 5 = EarlyAdditionGenerator",
                  "Addition.adds within 10 = EarlyAdditionGenerator",
                  "Addition.up to 10 = EarlyAdditionGenerator",
                  "Addition.adds within 20 = EarlyAdditionGenerator"},
                 repeated("Addition Table.add by ", 1, 10, " = EarlyAdditionGenerator"),
                 {"Number bonds.bonds to 5, with objects, without 0 = EarlyAdditionGenerator",
                  "Number bonds.bonds to 5, with objects = EarlyAdditionGenerator",
                  "Number bonds.bonds to 5 = EarlyAdditionGenerator",
                  "Number bonds.bonds to 10, with objects = EarlyAdditionGenerator",
                  "Number bonds.bonds to 10 = EarlyAdditionGenerator",
                  "Number bonds.bonds to 20 = EarlyAdditionGenerator",
                  "Subtraction with objects.five frame, subtracting 1 within 5 = "
                  "SubtractionNumFrameGenerator",
                  "Subtraction with objects.five frame, subtracting 2 within 5 = "
                  "SubtractionNumFrameGenerator",
                  "Subtraction with objects.objects, subtracting within 5 = "
                  "EarlySubtractionGenerator",
                  "Subtraction with objects.ten frame, subtracting 3 within 10 = "
                  "SubtractionNumFrameGenerator",
                  "Subtraction with objects.mix, within 10 = "
                  "EarlySubtractionGenerator+SubtractionNumFrameGenerator",
                  "Subtraction.within 5 = EarlySubtractionGenerator",
                  "Subtraction.within 5, includes 0 = EarlySubtractionGenerator",
                  "Subtraction.within 10 = EarlySubtractionGenerator",
                  "Subtraction.within 20 = EarlySubtractionGenerator"}})},
        {"Arithmetic",
         joined({{"Addition.single digit positive numbers = AdditionGenerator",
                  "Addition.two digit positive numbers = AdditionGenerator",
                  "Addition.three digit positive numbers = AdditionGenerator",
                  "Addition.positive numbers = AdditionGenerator",
                  "Subtraction.single digit numbers, positive answer = SubtractionGenerator",
                  "Subtraction.two digit numbers, positive answer = SubtractionGenerator",
                  "Subtraction.three digit numbers, positive answer = SubtractionGenerator",
                  "Subtraction.single digit numbers = SubtractionGenerator",
                  "Subtraction.two digit numbers = SubtractionGenerator",
                  "Subtraction.mixed = SubtractionGenerator",
                  "Multiplication.single digit numbers = MultiplyGenerator",
                  "Multiplication.two digit numbers = MultiplyGenerator",
                  "Multiplication.three digit numbers = MultiplyGenerator"},
                 repeated("Multiplication Times Table.multiply by ", 2, 10, " = MultiplyGenerator"),
                 {"Division.single digit numbers = DivisionGenerator",
                  "Division.two digit numbers = DivisionGenerator"}})},
        {"Fraction",
         {"Learn Visually. = FractionSimplifyGenerator",
          "Pictures.shade the fraction = FractionPictureShadeGenerator",
          "Pictures.which fraction is shaded = FractionPictureReadGenerator",
          "Pictures.pizza slices = FractionPicturePizzaGenerator",
          "Pictures.on the number line, 0 to 1 = FractionPictureNumberLineGenerator",
          "Pictures.on the number line, 0 to 2 = FractionPictureNumberLineGenerator",
          "Pictures.compare with pictures = FractionPictureCompareGenerator",
          "Pictures.mix = FractionPictureShadeGenerator+FractionPictureReadGenerator+"
          "FractionPicturePizzaGenerator+FractionPictureNumberLineGenerator+"
          "FractionPictureCompareGenerator",
          "Simplify.simplifying fractions = video",
          "Simplify.up to 20 = FractionSimplifyGenerator",
          "Simplify.up to 50 = FractionSimplifyGenerator",
          "Simplify.up to 50, improper = FractionSimplifyGenerator",
          "Simplify.up to 100 = FractionSimplifyGenerator",
          "Simplify.up to 100, improper = FractionSimplifyGenerator",
          "Simplify.up to 500 = FractionSimplifyGenerator",
          "Simplify.up to 1000 = FractionSimplifyGenerator",
          "Comparison.comparing like fractions = video",
          "Comparison.with common denominators, up to 10 = FractionCompareGenerator",
          "Comparison.with common numerators, up to 10 = FractionCompareGenerator",
          "Comparison.improper, with common denominators, up to 10 = FractionCompareGenerator",
          "Comparison.improper, with common numerators, up to 10 = FractionCompareGenerator",
          "Comparison.with common denominators, up to 100 = FractionCompareGenerator",
          "Comparison.with common numerators, up to 1000 = FractionCompareGenerator",
          "Comparison.comparing unlike fractions = video",
          "Comparison.up to 30 = FractionCompareGenerator",
          "Comparison.improper, up to 50 = FractionCompareGenerator",
          "Comparison.up to 100 = FractionCompareGenerator",
          "Addition.adding like fractions = video",
          "Addition.with common denominators, up to 10 = FractionAddGenerator",
          "Addition.with common denominators, up to 100 = FractionAddGenerator",
          "Addition.adding unlike fractions = video",
          "Addition.up to 10 = FractionAddGenerator",
          "Addition.up to 100 = FractionAddGenerator",
          "Subtraction.subtracting like fractions = video",
          "Subtraction.with common denominators, up to 10 = FractionSubtractGenerator",
          "Subtraction.with common denominators, up to 100 = FractionSubtractGenerator",
          "Subtraction.subtracting unlike fractions = video",
          "Subtraction.up to 10 = FractionSubtractGenerator",
          "Subtraction.up to 100 = FractionSubtractGenerator",
          "Multiplication.multiplying fractions = video",
          "Multiplication.up to 10 = FractionMultiplyGenerator",
          "Multiplication.up to 100 = FractionMultiplyGenerator",
          "Division.dividing fractions = video",
          "Division.up to 10 = FractionDivideGenerator",
          "Division.up to 100 = FractionDivideGenerator"}},
        {"Number theory",
         {"Divisibility.divisibility rule for 2 = video",
          "Divisibility.by 2, up to 10 = DivisibilityGenerator",
          "Divisibility.by 2 = DivisibilityGenerator",
          "Divisibility.divisibility rule for 3 = video",
          "Divisibility.divisibility by 3 proof = video",
          "Divisibility.by 3, up to 100 = DivisibilityGenerator",
          "Divisibility.by 3 = DivisibilityGenerator",
          "Divisibility.divisibility rule for 4 = video",
          "Divisibility.by 4, up to 100 = DivisibilityGenerator",
          "Divisibility.by 4 = DivisibilityGenerator",
          "Divisibility.divisibility rule for 5 = video",
          "Divisibility.by 5 = DivisibilityGenerator",
          "Divisibility.divisibility rule for 6 = video",
          "Divisibility.by 6 = DivisibilityGenerator",
          "Divisibility.divisibility rule for 8 = video",
          "Divisibility.by 8 = DivisibilityGenerator",
          "Divisibility.divisibility rule for 9 = video",
          "Divisibility.by 9 = DivisibilityGenerator",
          "Divisibility.divisibility rule for 10 = video",
          "Divisibility.by 10 = DivisibilityGenerator",
          "Divisibility.divisibility rule for 11 = video",
          "Divisibility.by 11 = DivisibilityGenerator",
          "Divisibility.up to 11 = DivisibilityGenerator",
          "Even or Odd.positive numbers = EvenOddGenerator",
          "Even or Odd.positive and negative numbers = EvenOddGenerator",
          "Primality.up to 100 = PrimalityGenerator",
          "Primality.up to 1000 = PrimalityGenerator",
          "Greatest Common Divisor.up to 10 = GCDGenerator",
          "Greatest Common Divisor.up to 30 = GCDGenerator",
          "Greatest Common Divisor.up to 60 = GCDGenerator",
          "Greatest Common Divisor.up to 200 = GCDGenerator",
          "Least Common Multiple.up to 10 = LCMGenerator",
          "Least Common Multiple.up to 30 = LCMGenerator",
          "Least Common Multiple.up to 60 = LCMGenerator",
          "Least Common Multiple.up to 200 = LCMGenerator",
          "Relative Prime.up to 10 = RelativePrimeGenerator",
          "Relative Prime.up to 30 = RelativePrimeGenerator",
          "Relative Prime.up to 60 = RelativePrimeGenerator",
          "Relative Prime.up to 200 = RelativePrimeGenerator",
          "Prime Factorization.up to 20 = PrimeFactorizationGenerator",
          "Prime Factorization.up to 50 = PrimeFactorizationGenerator",
          "Prime Factorization.up to 100 = PrimeFactorizationGenerator",
          "Prime Factorization.up to 250 = PrimeFactorizationGenerator",
          "Prime Factorization.up to 1000 = PrimeFactorizationGenerator"}},
        {"Decimal",
         {"Rounding.to integer = DecimalRoundingGenerator",
          "Rounding.to nearest tenth = DecimalRoundingGenerator",
          "Rounding.to nearest ten = DecimalRoundingGenerator",
          "Rounding.to nearest hundredth = DecimalRoundingGenerator",
          "Rounding.to nearest hundred = DecimalRoundingGenerator",
          "Rounding.to nearest thousandth = DecimalRoundingGenerator",
          "Rounding.to nearest thousand = DecimalRoundingGenerator",
          "Comparision.up to 1, two decimal places = DecimalCompareGenerator",
          "Comparision.up to 10, three decimal places = DecimalCompareGenerator",
          "Addition.up to 100, one decimal place = DecimalAddGenerator",
          "Addition.up to 100, two decimal places = DecimalAddGenerator",
          "Addition.up to 100, 3 decimal places = DecimalAddGenerator",
          "Addition.up to 100, up to 3 decimal places = DecimalAddGenerator",
          "Addition.up to 1000, up to 3 decimal places = DecimalAddGenerator",
          "Subtraction.up to 100, one decimal place = DecimalSubtractGenerator",
          "Subtraction.up to 100, two decimal places = DecimalSubtractGenerator",
          "Subtraction.up to 100, 3 decimal places = DecimalSubtractGenerator",
          "Subtraction.up to 100, up to 3 decimal places = DecimalSubtractGenerator",
          "Subtraction.up to 1000, up to 3 decimal places = DecimalSubtractGenerator",
          "From fraction to decimal.up to 10, one decimal place = DecimalFromFractionGenerator",
          "From decimal to fraction.up to 10, one decimal place = DecimalToFractionGenerator",
          "From decimal to fraction.up to 10, up to 2 decimal places = "
          "DecimalToFractionGenerator"}},
        {"Trigonometry",
         {"Radians to degrees.up to 90, special angles = RadiansToDegreesGenerator",
          "Radians to degrees.up to 180, special angles = RadiansToDegreesGenerator",
          "Radians to degrees.up to 360, special angles = RadiansToDegreesGenerator",
          "Degrees to radians.up to 90, special angles = DegreesToRadiansGenerator",
          "Degrees to radians.up to 180, special angles = DegreesToRadiansGenerator",
          "Degrees to radians.up to 360, special angles = DegreesToRadiansGenerator",
          "Sines of special angles.up to 90 = SinCosTgGenerator",
          "Sines of special angles.up to 180 = SinCosTgGenerator",
          "Sines of special angles.up to 360 = SinCosTgGenerator",
          "Cosines of special angles.up to 90 = SinCosTgGenerator",
          "Cosines of special angles.up to 180 = SinCosTgGenerator",
          "Cosines of special angles.up to 360 = SinCosTgGenerator"}},
    };
}

// Compares the subject names, then each subject's full listing line by line; a failure names the
// subject.
TEST(Catalog, SubjectsVariationsAndGeneratorsInTableOrder) {
    EXPECT_EQ(catalog().subjectNames(),
              (std::vector<std::string>{"Early math", "Arithmetic", "Fraction", "Number theory",
                                        "Decimal", "Trigonometry"}));
    for (const auto& expected : expectedListings())
        EXPECT_EQ(listing(expected.subject), expected.lines) << expected.subject;
}

TEST(Catalog, CountsPerSubjectAndKind) {
    struct Count {
        std::string subject;
        std::size_t problems;
        std::size_t videos;
    };
    // The videos, 9 in Fraction and 10 in Number theory, are the 19 lesson keys checked in the
    // video test.
    const std::vector<Count> counts = {{"Early math", 48, 0}, {"Arithmetic", 24, 0},
                                       {"Fraction", 36, 9},   {"Number theory", 34, 10},
                                       {"Decimal", 22, 0},    {"Trigonometry", 12, 0}};
    // Summed over all six subjects and checked against the size of the whole catalog.
    std::size_t total = 0;
    for (const auto& count : counts) {
        std::size_t problems = 0;
        std::size_t videos = 0;
        for (const auto& variation : catalog().subject(count.subject)->variations())
            (std::holds_alternative<Common::ProblemVariation>(variation) ? problems : videos) += 1;
        EXPECT_EQ(problems, count.problems) << count.subject;
        EXPECT_EQ(videos, count.videos) << count.subject;
        total += problems + videos;
    }
    // The 188 of the curriculum and the 7 of the Pictures chapter.
    EXPECT_EQ(total, 195u);
}

TEST(Catalog, KeysAndChapters) {
    // Lookups need the exact key: a lesson key carries the ".video" suffix, and a variation with
    // an empty title still ends with the dot after its chapter.
    EXPECT_NE(catalog().variation("Arithmetic.Addition.single digit positive numbers"), nullptr);
    EXPECT_NE(catalog().variation("Fraction.Simplify.simplifying fractions.video"), nullptr);
    EXPECT_NE(catalog().variation("Fraction.Learn Visually."), nullptr);
    // The decimal comparison chapter's key is spelled "Comparision", and the spelling "Comparison"
    // finds nothing.
    EXPECT_NE(catalog().variation("Decimal.Comparision.up to 1, two decimal places"), nullptr);
    EXPECT_EQ(catalog().variation("Decimal.Comparison.up to 1, two decimal places"), nullptr);

    // chapters gives each chapter once, in the order of the catalog, as the full lists for
    // Arithmetic and Early math show.
    EXPECT_EQ(catalog().chapters("Fraction").front(), "Learn Visually");
    // Pictures come first among the chapters a learner practises in.
    EXPECT_EQ(catalog().chapters("Fraction").at(1), "Pictures");
    EXPECT_EQ(catalog().chapters("Fraction").at(2), "Simplify");
    EXPECT_EQ(catalog().chapters("Arithmetic"),
              (std::vector<std::string>{"Addition", "Subtraction", "Multiplication",
                                        "Multiplication Times Table", "Division"}));
    EXPECT_EQ(
        catalog().chapters("Early math"),
        (std::vector<std::string>{"Counting", "Addition with objects", "Addition", "Addition Table",
                                  "Number bonds", "Subtraction with objects", "Subtraction"}));

    // The catalog refuses shared keys when built; check the keys are what storage will see.
    std::set<std::string> keys;
    for (const auto& subject : catalog().subjects()) {
        for (const auto& variation : subject->variations()) {
            const auto& v = Common::asVariation(variation);
            // insert reports false in .second for a key already seen, so a key shared anywhere
            // across subjects fails here with the key printed.
            EXPECT_TRUE(keys.insert(v.key()).second) << v.key();
            // Subject, chapter and title joined by dots, plus ".video" for a lesson, e.g.
            // "Fraction.Simplify.simplifying fractions.video".
            const std::string expected =
                v.subject() + "." + v.chapter() + "." + v.title() +
                (std::holds_alternative<Common::VideoVariation>(variation) ? ".video" : "");
            EXPECT_EQ(v.key(), expected);
        }
    }
}

TEST(Catalog, ProblemVariationsCarryTheirLocalizedChapter) {
    const auto& comparison =
        std::get<Common::ProblemVariation>(*catalog().variation("Decimal.Comparision.up to 1, two "
                                                                "decimal places"));
    // The key keeps the chapter text "Comparision", while localizedChapter returns the display
    // text "Comparison".
    EXPECT_EQ(comparison.localizedChapter(), "Comparison");
}

// The subject, every chapter and every key have an English display text, and the tables hold
// nothing else.
TEST(Catalog, ListingTablesNameEveryChapterAndVariation) {
    for (const auto& subject : catalog().subjects()) {
        // Each subject has its own string table, named from the subject by listingTableName.
        const std::string table = Common::listingTableName(subject->subject());
        // The subject's own name, each chapter and each variation key.
        std::set<std::string> expected{subject->subject()};
        for (const auto& chapter : catalog().chapters(subject->subject()))
            expected.insert(chapter);
        for (const auto& variation : subject->variations())
            expected.insert(Common::asVariation(variation).key());
        // Comparing whole sets makes the check run both ways: a missing display text and a stray
        // table entry both fail.
        const auto keys = Common::stringTableKeys("en", table);
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected) << table;
        for (const auto& key : expected) {
            const auto text = Common::stringTableText("en", table, key);
            // ASSERT ends the test here, before text is dereferenced on the next line.
            ASSERT_TRUE(text) << key;
            EXPECT_FALSE(text->empty()) << key;
        }
    }
    // subjects()[1] is Arithmetic, so this is its first variation, titled "single digit positive
    // numbers", whose display title is capitalised.
    const auto& first = Common::asVariation(catalog().subjects()[1]->variations().front());
    EXPECT_EQ(Common::localizedTitle(first), "Single digit positive numbers");
}

TEST(Catalog, VideoLessonsCarryTheShippedIdentifiers) {
    std::set<std::string> videoKeys;
    for (const auto& subject : catalog().subjects()) {
        for (const auto& variation : subject->variations()) {
            const auto* video = std::get_if<Common::VideoVariation>(&variation);
            if (!video)
                continue;
            videoKeys.insert(video->key());
            // A lesson's identifier must equal what the shipped table holds for its key, including
            // the empty string when the table has no entry.
            EXPECT_EQ(video->videoId(), Velquor::videoIdFor(video->key()));
            // A lesson may have no identifier yet; any non-empty one must pass isVideoId.
            EXPECT_TRUE(video->videoId().empty() || Velquor::isVideoId(video->videoId()))
                << video->key();
        }
    }
    // Nine Fraction lessons plus ten Number theory lessons.
    EXPECT_EQ(videoKeys.size(), 19u);
    // The shipped table names only lessons of the catalog.
    for (const auto& [key, id] : Velquor::videoIds())
        EXPECT_TRUE(videoKeys.count(key)) << key;
    EXPECT_EQ(Velquor::videoIdFor("Fraction.Simplify.simplifying fractions.video"), "WPimvspI0_c");
    // A key absent from the table yields an empty string, not an error.
    EXPECT_EQ(Velquor::videoIdFor("Fraction.Simplify.nothing.video"), "");

    EXPECT_TRUE(Velquor::isVideoId("Df9h5t64NlQ"));
    EXPECT_TRUE(Velquor::isVideoId("yi-s-TTpLxY"));
    // Rejected: the empty string, 10 and 12 characters, and 11 characters holding '!' or a space.
    for (const char* bad : {"", "Df9h5t64Nl", "Df9h5t64NlQQ", "Df9h5t64Nl!", "Df9h5t64Nl "})
        EXPECT_FALSE(Velquor::isVideoId(bad)) << bad;
}

// Spot checks that each configure callback sets its listed fields and leaves the rest at the
// generator's defaults.
TEST(Catalog, ConstraintsSetExactlyTheListedFields) {
    // A variation built without a configure callback keeps every default.
    const auto& visual = constraintOf<FractionSimplifyGenerator>("Fraction.Learn Visually.");
    const FractionSimplifyConstraint defaults;
    EXPECT_EQ(visual.max, defaults.max);
    EXPECT_EQ(visual.maxFactor, defaults.maxFactor);
    EXPECT_EQ(visual.type, defaults.type);

    const auto& upTo20 = constraintOf<FractionSimplifyGenerator>("Fraction.Simplify.up to 20");
    // The up-to-20 set changes max, maxFactor and type only, so min and minFactor stay at their
    // defaults.
    EXPECT_EQ(upTo20.max, 20);
    EXPECT_EQ(upTo20.maxFactor, 5);
    EXPECT_EQ(upTo20.min, defaults.min);
    EXPECT_EQ(upTo20.minFactor, defaults.minFactor);
    EXPECT_EQ(upTo20.type, Numerics::FractionType::proper);
    const auto& improper =
        constraintOf<FractionSimplifyGenerator>("Fraction.Simplify.up to 100, improper");
    // The improper set changes type but keeps the default maxFactor, unlike the up-to-20 set.
    EXPECT_EQ(improper.type, Numerics::FractionType::improper);
    EXPECT_EQ(improper.maxFactor, defaults.maxFactor);

    const auto& compare =
        constraintOf<FractionCompareGenerator>("Fraction.Comparison.improper, up to 50");
    EXPECT_EQ(compare.range, (Numerics::ClosedRange{1, 50}));
    EXPECT_EQ(compare.type, Numerics::FractionType::improper);
    EXPECT_EQ(compare.relation, FractionsRelation::any);

    // Bonds to 5 fix the sum at 5, let the left operand run from 0 to 5, clear objects to empty
    // and use unknowns a and b.
    const auto& bonds = constraintOf<EarlyAdditionGenerator>("Early math.Number bonds.bonds to 5");
    EXPECT_EQ(bonds.lhsRange, (Numerics::ClosedRange{0, 5}));
    EXPECT_EQ(bonds.sumRange, (Numerics::ClosedRange{5, 5}));
    EXPECT_EQ(bonds.objects, "");
    EXPECT_EQ(bonds.unknowns,
              (std::vector{EarlyAdditionProblem::Unknown::a, EarlyAdditionProblem::Unknown::b}));
    const auto& withObjects =
        constraintOf<EarlyAdditionGenerator>("Early math.Number bonds.bonds to 10, with objects");
    // The with-objects set keeps the default objects, so only the plain bonds sets clear them.
    EXPECT_EQ(withObjects.objects, EarlyAdditionConstraint().objects);
    EXPECT_FALSE(withObjects.isAdditionTable);

    // The table for 7 fixes the right operand at 7, swaps addends with probability 0.5 and keeps
    // the default unknowns.
    const auto& table = constraintOf<EarlyAdditionGenerator>("Early math.Addition Table.add by 7");
    EXPECT_EQ(table.rhsRange, (Numerics::ClosedRange{7, 7}));
    EXPECT_TRUE(table.isAdditionTable);
    EXPECT_EQ(table.addendSwapProbability, 0.5);
    EXPECT_EQ(table.unknowns, EarlyAdditionConstraint().unknowns);

    const auto& times =
        constraintOf<MultiplyGenerator>("Arithmetic.Multiplication Times Table.multiply by 9");
    // Times tables run the left factor from 0 to 10 against a fixed right factor.
    EXPECT_EQ(times.lhsRange, (Numerics::ClosedRange{0, 10}));
    EXPECT_EQ(times.rhsRange, (Numerics::ClosedRange{9, 9}));
    EXPECT_TRUE(times.swapOrder);
    EXPECT_TRUE(times.isTimesTable);

    // Matches the -hundredMillion..hundredMillion range set in the number theory catalog.
    const auto& byTen = constraintOf<DivisibilityGenerator>("Number theory.Divisibility.by 10");
    EXPECT_EQ(byTen.dividendRange, (Numerics::ClosedRange{-100000000, 100000000}));
    // The positive even-odd set has no callback, so 0 to 9999 is the generator's own default
    // range.
    EXPECT_EQ(constraintOf<EvenOddGenerator>("Number theory.Even or Odd.positive numbers").range,
              (Numerics::ClosedRange{0, 9999}));

    // The tenth set leaves range at its default, while the thousand set below widens it to
    // 0..100000.
    const auto& tenth = constraintOf<DecimalRoundingGenerator>("Decimal.Rounding.to nearest tenth");
    EXPECT_EQ(tenth.precisionRange, (Numerics::ClosedRange{-1, -1}));
    EXPECT_EQ(tenth.maxDecimals, 5);
    EXPECT_EQ(tenth.range, DecimalRoundingConstraint().range);
    const auto& thousand =
        constraintOf<DecimalRoundingGenerator>("Decimal.Rounding.to nearest thousand");
    EXPECT_EQ(thousand.range, (Numerics::ClosedRange{0, 100000}));

    // The sine sets pass no function, so sin comes from the generator's default.
    EXPECT_EQ(
        constraintOf<SinCosTgGenerator>("Trigonometry.Sines of special angles.up to 180").trigFunc,
        TrigFunc::sin);
    EXPECT_EQ(
        constraintOf<SinCosTgGenerator>("Trigonometry.Cosines of special angles.up to 90").trigFunc,
        TrigFunc::cos);

    // A mix configures each of its generators on its own.
    const auto& mix =
        dynamic_cast<const MixProblemGenerator&>(generatorOf("Early math.Counting.mix, up to 10"));
    // Member indices follow the mix's listing order: index 0 is CountingNumFrameGenerator and
    // index 3 is MatchNumbersGenerator.
    const auto& frames = constraintOf<CountingNumFrameGenerator>(*mix.generators()[0]);
    EXPECT_EQ(frames.numFrames, 10);
    EXPECT_EQ(frames.numFrameLocations.size(), 2u);
    const auto& matching = constraintOf<MatchNumbersGenerator>(*mix.generators()[3]);
    EXPECT_EQ(matching.countRange, (Numerics::ClosedRange{3, 3}));
    EXPECT_FALSE(matching.leftSorted);
    EXPECT_EQ(matching.objects, MatchNumbersConstraint().objects);
}

TEST(Catalog, SharedCatalogIsBuiltOnce) {
    // Two calls returning the same pointer show that sharedCatalog hands out one object and does
    // not build a new catalog.
    EXPECT_EQ(Velquor::sharedCatalog().get(), Velquor::sharedCatalog().get());
}

} // namespace

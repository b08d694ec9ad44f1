// quennet-render's command line: the commands with their options, the keys a KEY argument
// stands for, and one-line errors for everything else.
#include "tools/render/RenderArguments.h"

#include <gtest/gtest.h>

using namespace Render;
using MathKit::MathKeyId;

namespace {

// Takes the vector by value, so each test can write its arguments as a braced list.
Command parse(std::vector<std::string> args) {
    return parseArguments(args);
}

} // namespace

// Options may come before or after the formula. "#1060C0" must give channels 0x10, 0x60 and 0xC0,
// compared with approxEquals rather than exact equality. No --background was given, so background
// stays unset.
TEST(RenderArguments, LatexWithEveryOption) {
    const auto c =
        std::get<LatexCommand>(parse({"latex", "--font", "termes", "\\frac{1}{2}", "--size", "30.5",
                                      "--mode", "text", "--color", "#1060C0", "--out", "a.png"}));
    EXPECT_EQ(c.latex, "\\frac{1}{2}");
    EXPECT_EQ(c.out, "a.png");
    EXPECT_EQ(c.font, MathKit::MathFontType::termes);
    EXPECT_EQ(c.size, 30.5);
    EXPECT_EQ(c.style, MathKit::MathStyle::text);
    ASSERT_TRUE(c.color);
    EXPECT_TRUE(c.color->approxEquals(Geometry::Color::rgb255(0x10, 0x60, 0xC0)));
    EXPECT_FALSE(c.background);
}

// "--" ends option reading, so "--1" becomes the formula. With only --out given, the font, size
// and style keep the LatexCommand defaults.
TEST(RenderArguments, LatexDefaultsAndTextsThatLookLikeOptions) {
    const auto c = std::get<LatexCommand>(parse({"latex", "--out", "a.png", "--", "--1"}));
    EXPECT_EQ(c.latex, "--1");
    EXPECT_EQ(c.font, MathKit::MathFontType::latinModern);
    EXPECT_EQ(c.size, 20);
    EXPECT_EQ(c.style, MathKit::MathStyle::display);
    // A single hyphen starts a formula, not an option.
    EXPECT_EQ(std::get<LatexCommand>(parse({"latex", "-\\frac{1}{2}", "--out", "a.png"})).latex,
              "-\\frac{1}{2}");
}

// "3/4" expands to three keys, while "right" and "+" each give one. The root sign followed by 2
// gives squareRoot then digit2. A field with no KEY arguments yields an empty action list.
TEST(RenderArguments, FieldKeysByNameOrTypedCharacters) {
    using MathKit::editAction;
    const auto c = std::get<FieldCommand>(
        parse({"field", "3/4", "right", "+", "\u221A2", "--dark", "--out", "f.png"}));
    EXPECT_EQ(c.actions,
              (std::vector{editAction(MathKeyId::digit3), editAction(MathKeyId::fraction),
                           editAction(MathKeyId::digit4), editAction(MathKeyId::right),
                           editAction(MathKeyId::plus), editAction(MathKeyId::squareRoot),
                           editAction(MathKeyId::digit2)}));
    EXPECT_TRUE(c.dark);
    EXPECT_TRUE(std::get<FieldCommand>(parse({"field", "--out", "f.png"})).actions.empty());
}

// A key name ("pi") and a typed character can give the same key. "space" leaves the slot and "tab"
// moves to the next one.
TEST(RenderArguments, ActionsOfArgument) {
    using MathKit::editAction;
    const auto leave = MathKit::EditAction::of(MathKit::EditActionKind::leaveSlot);
    EXPECT_EQ(actionsOfArgument("digit7"), std::vector{editAction(MathKeyId::digit7)});
    EXPECT_EQ(actionsOfArgument("pi"), std::vector{editAction(MathKeyId::pi)});
    EXPECT_EQ(actionsOfArgument("\u03C0"), std::vector{editAction(MathKeyId::pi)});
    EXPECT_EQ(actionsOfArgument("space"), std::vector{leave});
    EXPECT_EQ(actionsOfArgument("tab"),
              std::vector{MathKit::EditAction::of(MathKit::EditActionKind::nextSlot)});
    // Letters spell the words the field knows; a blank leaves the slot.
    EXPECT_EQ(actionsOfArgument("2pi/3"),
              (std::vector{editAction(MathKeyId::digit2), editAction(MathKeyId::pi),
                           editAction(MathKeyId::fraction), editAction(MathKeyId::digit3)}));
    EXPECT_EQ(actionsOfArgument("sqrt2 1"),
              (std::vector{editAction(MathKeyId::squareRoot), editAction(MathKeyId::digit2), leave,
                           editAction(MathKeyId::digit1)}));
    // Each of these yields no actions: an empty argument, a letter that spells no known word, a
    // word cut short, and bytes that are not valid UTF-8.
    EXPECT_FALSE(actionsOfArgument(""));
    EXPECT_FALSE(actionsOfArgument("x"));
    EXPECT_FALSE(actionsOfArgument("12x"));
    EXPECT_FALSE(actionsOfArgument("2sq"));      // a word left unfinished
    EXPECT_FALSE(actionsOfArgument("\xE2\x88")); // a cut UTF-8 sequence
    EXPECT_FALSE(actionsOfArgument("\xFF"));
}

// Each rejected list must throw ArgumentError with a message free of newlines. The cases cover no
// arguments, an unknown command, a missing, empty or repeated --out, a missing or extra formula, a
// size that is zero, too large or not a plain number, a short colour, options of another command,
// and a tab inside a KEY argument.
TEST(RenderArguments, HelpAndErrors) {
    EXPECT_TRUE(std::holds_alternative<HelpCommand>(parse({"--help"})));
    const std::vector<std::vector<std::string>> bad{
        {},
        {"paint"},
        {"latex", "x"},
        {"latex", "x", "--out"},
        {"latex", "x", "--out", ""},
        {"latex", "--out", "a.png"},
        {"latex", "a", "b", "--out", "a.png"},
        {"latex", "x", "--out", "a.png", "--out", "b.png"},
        {"latex", "x", "--out", "a.png", "--size", "0"},
        {"latex", "x", "--out", "a.png", "--size", "1e9"},
        {"latex", "x", "--out", "a.png", "--size", "nan"},
        {"latex", "x", "--out", "a.png", "--size", "12pt"},
        {"latex", "x", "--out", "a.png", "--color", "#12345"},
        {"latex", "x", "--out", "a.png", "--dark"},
        {"field", "1", "--out", "a.png", "--size", "20"},
        {"field", "1\t2", "--out", "a.png"},
    };
    for (const auto& args : bad) {
        try {
            parseArguments(args);
            // Only the first argument is printed; the empty list is guarded so indexing it never
            // happens.
            ADD_FAILURE() << "accepted: " << (args.empty() ? "" : args[0]);
        } catch (const ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

// --width is never given here, so width must stay practiceStatementWidth. Without -n or --seed,
// count is 1 and seed is unset.
TEST(RenderArguments, StatementAndZudoVireCommands) {
    const auto s = std::get<StatementCommand>(parse(
        {"statement", "Arithmetic.Addition.x", "-n", "5", "--seed", "42", "--out", "pics", "--dark",
         "--keyboard"}));
    EXPECT_EQ(s.key, "Arithmetic.Addition.x");
    EXPECT_EQ(s.count, 5);
    EXPECT_EQ(s.seed, 42u);
    EXPECT_EQ(s.outDirectory, "pics");
    EXPECT_EQ(s.width, practiceStatementWidth);
    EXPECT_TRUE(s.dark);
    EXPECT_TRUE(s.keyboard);
    const auto plain = std::get<StatementCommand>(parse({"statement", "k", "--out", "d"}));
    EXPECT_EQ(plain.count, 1);
    EXPECT_FALSE(plain.seed);
    EXPECT_FALSE(plain.dark);
    EXPECT_FALSE(plain.keyboard);

    // The zudovire text keeps its newlines exactly, and --widgets and --width are read as given.
    const auto z = std::get<ZudoVireCommand>(
        parse({"zudovire", "Pick\n\n[[choices c]]", "--widgets", "w.json", "--width", "700",
               "--out", "z.png"}));
    EXPECT_EQ(z.text, "Pick\n\n[[choices c]]");
    EXPECT_EQ(z.widgetsFile, "w.json");
    EXPECT_EQ(z.width, 700);
    EXPECT_EQ(z.out, "z.png");
}

// Only the exception type is checked here. The cases are a missing or extra key, a missing --out,
// bad -n or --seed values, a width of 20, and options used with the wrong command. Both commands
// refuse a repeated --out, and --widgets with no value fails.
TEST(RenderArguments, StatementAndZudoVireErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"statement", "--out", "d"},
        {"statement", "a", "b", "--out", "d"},
        {"statement", "k"},
        {"statement", "k", "--out", "d", "-n", "0"},
        {"statement", "k", "--out", "d", "-n", "many"},
        {"statement", "k", "--out", "d", "--seed", "-1"},
        {"statement", "k", "--out", "d", "--width", "20"},
        {"statement", "k", "--out", "d", "--widgets", "w.json"},
        {"zudovire", "t", "--out", "z.png", "-n", "2"},
        {"zudovire", "t", "--out", "z.png", "--out", "y.png"},
        {"zudovire", "t", "--widgets"},
    };
    for (const auto& args : bad)
        EXPECT_THROW(parse(args), ArgumentError) << args.back();
}

// KEY arguments interleaved with options are collected in order. --paper letter sets letter,
// --no-key sets answerKey false, and --explanations sets explanations true.
TEST(RenderArguments, WorksheetCommand) {
    const auto c = std::get<WorksheetCommand>(
        parse({"worksheet", "A.b.c", "-n", "30", "--columns", "3", "D.e.f", "--paper", "letter",
               "--seed", "7", "--no-key", "--explanations", "--out", "s.pdf"}));
    EXPECT_EQ(c.keys, (std::vector<std::string>{"A.b.c", "D.e.f"}));
    EXPECT_EQ(c.count, 30);
    EXPECT_EQ(c.columns, 3);
    EXPECT_EQ(c.letter, true);
    EXPECT_EQ(c.seed, 7u);
    EXPECT_EQ(c.answerKey, false);
    EXPECT_EQ(c.explanations, true);
    EXPECT_EQ(c.out, "s.pdf");
    EXPECT_FALSE(c.code);
    // Unset choices stay unset, for the locale and the defaults to fill.
    const auto d = std::get<WorksheetCommand>(parse({"worksheet", "k", "--out", "s.pdf"}));
    EXPECT_EQ(d.count, 20);
    EXPECT_FALSE(d.columns || d.letter || d.seed || d.answerKey || d.explanations);
    const auto e =
        std::get<WorksheetCommand>(parse({"worksheet", "--code", "AB-CD", "--out", "s.pdf"}));
    EXPECT_EQ(e.code, "AB-CD");
    EXPECT_TRUE(e.keys.empty());
}

// Each case must throw a message containing the given fragment. For worksheet, -n ranges from 1 to
// 100, --key and --no-key contradict each other, and --code refuses both a KEY and -n with the
// same message.
TEST(RenderArguments, WorksheetErrors) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> bad{
        {{"worksheet", "k"}, "--out FILE.pdf is required"},
        {{"worksheet", "--out", "s.pdf"}, "worksheet takes at least one KEY, or --code CODE"},
        {{"worksheet", "k", "-n", "0", "--out", "s.pdf"}, "-n needs a whole number from 1 to 100"},
        {{"worksheet", "k", "-n", "101", "--out", "s.pdf"}, "-n needs a whole number from 1 to 100"},
        {{"worksheet", "k", "-n", "2x", "--out", "s.pdf"}, "-n needs a whole number from 1 to 100"},
        {{"worksheet", "k", "--columns", "4", "--out", "s.pdf"}, "--columns needs 1, 2 or 3"},
        {{"worksheet", "k", "--paper", "a3", "--out", "s.pdf"}, "--paper needs a4 or letter"},
        {{"worksheet", "k", "--key", "--no-key", "--out", "s.pdf"}, "--no-key contradicts"},
        {{"worksheet", "k", "--code", "X", "--out", "s.pdf"}, "--code takes no KEY"},
        {{"worksheet", "--code", "X", "-n", "3", "--out", "s.pdf"}, "--code takes no KEY"},
        {{"worksheet", "k", "--width", "3", "--out", "s.pdf"}, "unknown option '--width'"},
    };
    for (const auto& [args, message] : bad) {
        try {
            parseArguments(args);
            // Printing the last argument is enough to tell the cases apart, since no list here is
            // empty.
            ADD_FAILURE() << "accepted: " << args.back();
        } catch (const ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

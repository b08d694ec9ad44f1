/*
 * Turns the command line into a Render::Command variant, one alternative per subcommand, throwing
 * ArgumentError with a one-line message for anything it cannot accept. parseArguments dispatches
 * on the first word: latex and field share splitOptions, statement and zudovire share
 * parseContentCommand, and worksheet has its own parser. Each parser first collects option values
 * as raw strings, rejecting unknown, repeated or valueless options, and only then validates and
 * converts them. Argument text echoed in messages goes through quoted, and field KEY words become
 * edit actions through actionsOfArgument.
 */
#include "tools/render/RenderArguments.h"

#include "foundation/Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Render {

// Printed for --help; it also documents the exit codes the renderer returns.
const char* const usage =
    "quennet-render: typesetting and the math field, drawn offscreen into PNG files\n"
    "\n"
    "Usage:\n"
    "  quennet-render latex TEXT --out FILE.png [--font xits|termes|latinModern] [--size PT]\n"
    "                 [--mode display|text] [--color #RRGGBB] [--background #RRGGBB]\n"
    "      typeset LaTeX math (transparent background unless given)\n"
    "  quennet-render field KEYS... --out FILE.png [--font xits|termes|latinModern] [--dark]\n"
    "      press keys in a math field shown above its keyboard, save a screenshot and print the\n"
    "      field's answer LaTeX; a KEY is a key name (digit7, point, plus, minus, times, divide,\n"
    "      fraction, power, squareRoot, pi, openParenthesis, closeParenthesis, backspace, left,\n"
    "      right, done, space, tab) or text typed as on a keyboard (\"3/4\" types 3, fraction,\n"
    "      4; \"2pi/3\" spells pi; a blank leaves the slot)\n"
    "  quennet-render statement KEY --out DIR [-n N] [--seed S] [--width PT] [--dark]\n"
    "                 [--keyboard]\n"
    "      N generated statements of the variation with that key, with their widgets, at the\n"
    "      practice screen's width (358 points unless given), as DIR/<key>-<i>.png\n"
    "  quennet-render zudovire TEXT --out FILE.png [--widgets FILE.json] [--width PT] [--dark]\n"
    "                 [--keyboard]\n"
    "      any ZudoVire text; its widget references bound to options in the JSON form that\n"
    "      quennet-cli generate prints for widgets (an array, or an object with \"widgets\")\n"
    "  quennet-render worksheet KEY... -n N --out FILE.pdf [--columns 1|2|3] [--paper a4|letter]\n"
    "                 [--seed S] [--key|--no-key] [--explanations]\n"
    "  quennet-render worksheet --code CODE --out FILE.pdf\n"
    "      a printable worksheet of N problems (1 to 100, 20 unless given) taken in turn from\n"
    "      the variations, with its answer key on pages of its own (and the worked\n"
    "      explanations when asked); the code printed on it makes the same sheet again\n"
    "  quennet-render --help\n"
    "\n"
    "Exit codes: 0 success, 1 the LaTeX did not build (its error rendering is saved), a\n"
    "statement shows a missing widget, a wrong-option line or LaTeX that does not build (the\n"
    "picture is saved and the problem named), a worksheet has a part that paper cannot show\n"
    "(the PDF is saved and the part named), or the file could not be made, 2 bad arguments.\n";

namespace {

// Arguments echoed in messages stay short and on one line.
std::string quoted(const std::string& text) {
    // Keeps the first 40 bytes, turns bytes below 0x20 into '?', and adds "..." when cut; e.g. a
    // 50-character argument shows its first 40 characters followed by "...".
    std::string shown;
    for (char c : text.substr(0, 40))
        shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (text.size() > 40)
        shown += "...";
    return "'" + shown + "'";
}

// Accepts only a whole string that from_chars reads as a finite number in (0, 500]: "12" gives 12,
// while "12pt", "inf", "0", "600", "+12" and " 12" all throw, since from_chars takes no leading
// plus or space.
double parseSize(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0 || value > 500)
        throw ArgumentError("--size needs a number of points above 0 and at most 500, not " +
                            quoted(text));
    return value;
}

// Parsing is left to Color::fromHex; an empty result means the text was refused, and the message
// names the option it came from.
Geometry::Color parseColor(const std::string& option, const std::string& text) {
    const auto color = Geometry::Color::fromHex(text);
    if (!color)
        throw ArgumentError(option + " needs a colour written #RRGGBB, not " + quoted(text));
    return *color;
}

MathKit::MathFontType parseFont(const std::string& text) {
    const auto font = MathKit::mathFontTypeNamed(text);
    if (!font)
        throw ArgumentError("--font needs xits, termes or latinModern, not " + quoted(text));
    return *font;
}

// Raw strings gathered by splitOptions for latex and field; each optional stays empty unless its
// option appeared exactly once.
struct Options {
    std::vector<std::string> positional;
    std::optional<std::string> out, font, size, mode, color, background;
    bool dark = false;
};

// Options may come anywhere after the command; "--" ends them.
Options splitOptions(const std::vector<std::string>& args, bool field) {
    // Scanning starts at 1 because args[0] is the subcommand. Any word not starting with "--" is
    // positional, so single-dash words such as "-" or "-3" become TEXT or KEYs here, unlike in the
    // other parsers.
    Options o;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.rfind("--", 0) != 0) {
            o.positional.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // --dark is known only to field; for latex it falls through to the unknown-option error.
        if (field && a == "--dark") {
            o.dark = true;
            continue;
        }
        std::optional<std::string>* slot = nullptr;
        // field accepts only --out and --font as valued options; latex accepts all six.
        if (a == "--out")
            slot = &o.out;
        else if (a == "--font")
            slot = &o.font;
        else if (!field && a == "--size")
            slot = &o.size;
        else if (!field && a == "--mode")
            slot = &o.mode;
        else if (!field && a == "--color")
            slot = &o.color;
        else if (!field && a == "--background")
            slot = &o.background;
        if (!slot)
            throw ArgumentError("unknown option " + quoted(a) + " for " + args[0]);
        if (i + 1 >= args.size())
            throw ArgumentError(a + " needs a value");
        if (*slot)
            throw ArgumentError(a + " is given twice");
        *slot = args[++i];
    }
    // Required for both commands; an empty value counts as not given.
    if (!o.out || o.out->empty())
        throw ArgumentError("--out FILE.png is required");
    return o;
}

} // namespace

// Turns one KEY argument into edit actions by trying, in order, an exact key name, the words space
// and tab, and then typing the text one character at a time through typeCharacter with one shared
// LetterWords that gathers letters into words. Returns nullopt for empty text, invalid UTF-8, a
// character that typing refuses, or text ending in the middle of a word. Following the usage text,
// "3/4" gives the actions for 3, fraction and 4.
std::optional<std::vector<MathKit::EditAction>> actionsOfArgument(const std::string& argument) {
    using A = MathKit::EditActionKind;
    if (argument.empty())
        return std::nullopt;
    // Key names are tried first, so a word that names a key is one key press, not typed letters.
    if (const auto key = MathKit::mathKeyId(argument))
        return std::vector{MathKit::editAction(*key)};
    // space leaves the current slot and tab moves to the next, each as a single action.
    if (argument == "space")
        return std::vector{MathKit::EditAction::of(A::leaveSlot)};
    if (argument == "tab")
        return std::vector{MathKit::EditAction::of(A::nextSlot)};
    std::vector<MathKit::EditAction> actions;
    MathKit::LetterWords words;
    // i advances by the decoded code point's length, so each typed unit is one whole UTF-8
    // character.
    for (std::size_t i = 0; i < argument.size();) {
        const Common::Utf8CodePoint cp = Common::decodeUtf8(argument, i);
        if (!cp.valid)
            return std::nullopt;
        const std::size_t length = cp.length;
        const MathKit::TypedCharacter typed =
            MathKit::typeCharacter(words, std::string_view(argument).substr(i, length));
        if (typed.refused)
            return std::nullopt;
        actions.insert(actions.end(), typed.actions.begin(), typed.actions.end());
        i += length;
    }
    // Letters of an unfinished word.
    if (!words.pending().empty())
        return std::nullopt;
    return actions;
}

namespace {

// Reads a whole number from 0 to most. from_chars on an unsigned type refuses a minus sign and
// reports values beyond uint64 as an error, so "-1" and an overlong number get the same message.
std::uint64_t parseCount(const std::string& option, const std::string& text, std::uint64_t most) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value > most)
        throw ArgumentError(option + " needs a whole number from 0 to " + std::to_string(most) +
                            ", not " + quoted(text));
    return value;
}

// Accepts a finite number from 100 to 2000 inclusive, using the same whole-string rule as
// parseSize.
double parseWidth(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 100 || value > 2000)
        throw ArgumentError("--width needs a number of points from 100 to 2000, not " +
                            quoted(text));
    return value;
}

// statement and zudovire: one positional argument and their own options.
Command parseContentCommand(const std::vector<std::string>& args) {
    // args[0] is either statement or zudovire; anything other than statement is treated as
    // zudovire.
    const bool statement = args[0] == "statement";
    std::vector<std::string> positional;
    std::optional<std::string> out, count, seed, width, widgets;
    bool dark = false;
    bool keyboard = false;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Unlike splitOptions, any word starting with '-' is an option here except "-" itself, so
        // a TEXT beginning with '-' must come after "--".
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            positional.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // --dark and --keyboard are flags for both commands and may repeat without error.
        if (a == "--dark") {
            dark = true;
            continue;
        }
        if (a == "--keyboard") {
            keyboard = true;
            continue;
        }
        std::optional<std::string>* slot = nullptr;
        if (a == "--out")
            slot = &out;
        else if (a == "--width")
            slot = &width;
        else if (statement && a == "-n")
            slot = &count;
        else if (statement && a == "--seed")
            slot = &seed;
        else if (!statement && a == "--widgets")
            slot = &widgets;
        if (!slot)
            throw ArgumentError("unknown option " + quoted(a) + " for " + args[0]);
        if (i + 1 >= args.size())
            throw ArgumentError(a + " needs a value");
        if (*slot)
            throw ArgumentError(a + " is given twice");
        *slot = args[++i];
    }
    // Exactly one KEY or TEXT; a second word is usually an option value given without its option.
    if (positional.size() != 1)
        throw ArgumentError(args[0] + (statement ? " takes one KEY, not " : " takes one TEXT, not ") +
                            std::to_string(positional.size()));
    if (!out || out->empty())
        throw ArgumentError(statement ? "--out DIR is required" : "--out FILE.png is required");
    if (statement) {
        StatementCommand c;
        c.key = positional.front();
        c.outDirectory = *out;
        c.dark = dark;
        c.keyboard = keyboard;
        // -n is read up to 10000 and must then be at least 1; without -n the count keeps
        // StatementCommand's default.
        if (count) {
            c.count = std::int64_t(parseCount("-n", *count, 10000));
            if (c.count == 0)
                throw ArgumentError("-n needs at least 1");
        }
        // Any uint64 is a valid seed, 0 included.
        if (seed)
            c.seed = parseCount("--seed", *seed, std::numeric_limits<std::uint64_t>::max());
        if (width)
            c.width = parseWidth(*width);
        return c;
    }
    ZudoVireCommand c;
    c.text = positional.front();
    c.out = *out;
    c.dark = dark;
    c.keyboard = keyboard;
    c.widgetsFile = widgets;
    if (width)
        c.width = parseWidth(*width);
    return c;
}

// Collects keys and options for a worksheet. With --code only --out may appear; otherwise it needs
// 1 to 100 keys and checks each option's value. --key, --no-key and --explanations are three-state
// flags left unset when absent, so worksheetSpecOf fills in their defaults.
Command parseWorksheet(const std::vector<std::string>& args) {
    WorksheetCommand c;
    std::optional<std::string> out, count, columns, paper, seed, code;
    bool optionsEnded = false;
    // A repeat, or --key after --no-key, throws, because the flag is already set either way.
    const auto setFlag = [](std::optional<bool>& flag, bool value, const std::string& option) {
        if (flag)
            throw ArgumentError(option + " contradicts or repeats an earlier option");
        flag = value;
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            c.keys.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        if (a == "--key" || a == "--no-key") {
            setFlag(c.answerKey, a == "--key", a);
            continue;
        }
        if (a == "--explanations") {
            setFlag(c.explanations, true, a);
            continue;
        }
        std::optional<std::string>* slot = nullptr;
        if (a == "--out")
            slot = &out;
        else if (a == "-n")
            slot = &count;
        else if (a == "--columns")
            slot = &columns;
        else if (a == "--paper")
            slot = &paper;
        else if (a == "--seed")
            slot = &seed;
        else if (a == "--code")
            slot = &code;
        if (!slot)
            throw ArgumentError("unknown option " + quoted(a) + " for worksheet");
        if (i + 1 >= args.size())
            throw ArgumentError(a + " needs a value");
        if (*slot)
            throw ArgumentError(a + " is given twice");
        *slot = args[++i];
    }
    if (!out || out->empty())
        throw ArgumentError("--out FILE.pdf is required");
    c.out = *out;
    if (code) {
        // The code says everything; other choices would make another sheet than it names.
        if (!c.keys.empty() || count || columns || paper || seed || c.answerKey || c.explanations)
            throw ArgumentError("--code takes no KEY and no other option but --out");
        c.code = *code;
        return c;
    }
    if (c.keys.empty())
        throw ArgumentError("worksheet takes at least one KEY, or --code CODE");
    if (c.keys.size() > 100)
        throw ArgumentError("worksheet takes at most 100 KEYs, not " +
                            std::to_string(c.keys.size()));
    if (count) {
        // The range here is 1 to 100, checked directly, unlike the 1 to 10000 of statement's -n.
        std::uint64_t value = 0;
        const char* end = count->data() + count->size();
        const auto [ptr, ec] = std::from_chars(count->data(), end, value);
        if (ec != std::errc() || ptr != end || value < 1 || value > 100)
            throw ArgumentError("-n needs a whole number from 1 to 100, not " +
                                Render::quoted(*count));
        c.count = std::int64_t(value);
    }
    if (columns) {
        if (*columns != "1" && *columns != "2" && *columns != "3")
            throw ArgumentError("--columns needs 1, 2 or 3, not " + Render::quoted(*columns));
        // Validated above as a single digit 1, 2 or 3, so subtracting '0' gives its number.
        c.columns = (*columns)[0] - '0';
    }
    if (paper) {
        if (*paper != "a4" && *paper != "letter")
            throw ArgumentError("--paper needs a4 or letter, not " + Render::quoted(*paper));
        // Stays unset without --paper, so defaultPaper() is chosen later.
        c.letter = *paper == "letter";
    }
    if (seed)
        c.seed = parseCount("--seed", *seed, std::numeric_limits<std::uint64_t>::max());
    return c;
}

} // namespace

// An empty list, an unknown command or any parser's complaint throws ArgumentError, which main
// turns into exit code 2. Help is recognised only as the first word.
Command parseArguments(const std::vector<std::string>& args) {
    if (args.empty())
        throw ArgumentError(
            "missing command (latex, field, statement, zudovire or worksheet; see quennet-render "
            "--help)");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help")
        return HelpCommand{};
    if (command == "latex") {
        const Options o = splitOptions(args, false);
        if (o.positional.size() != 1)
            throw ArgumentError("latex takes one TEXT, not " + std::to_string(o.positional.size()));
        LatexCommand c;
        c.latex = o.positional.front();
        c.out = *o.out;
        if (o.font)
            c.font = parseFont(*o.font);
        if (o.size)
            c.size = parseSize(*o.size);
        if (o.mode) {
            // Left unset without --mode, so LatexCommand's default style stays.
            if (*o.mode == "display")
                c.style = MathKit::MathStyle::display;
            else if (*o.mode == "text")
                c.style = MathKit::MathStyle::text;
            else
                throw ArgumentError("--mode needs display or text, not " + quoted(*o.mode));
        }
        if (o.color)
            c.color = parseColor("--color", *o.color);
        if (o.background)
            c.background = parseColor("--background", *o.background);
        return c;
    }
    if (command == "field") {
        const Options o = splitOptions(args, true);
        FieldCommand c;
        c.out = *o.out;
        c.dark = o.dark;
        if (o.font)
            c.font = parseFont(*o.font);
        // Each KEY's actions are appended in order to one list; an argument giving no actions is
        // reported as an unknown key. No KEYs at all is accepted and leaves the field empty.
        for (const std::string& argument : o.positional) {
            const auto actions = actionsOfArgument(argument);
            if (!actions)
                throw ArgumentError("unknown key " + quoted(argument));
            c.actions.insert(c.actions.end(), actions->begin(), actions->end());
        }
        return c;
    }
    if (command == "statement" || command == "zudovire")
        return parseContentCommand(args);
    if (command == "worksheet")
        return parseWorksheet(args);
    throw ArgumentError("unknown command " + quoted(command) +
                        " (latex, field, statement, zudovire or worksheet)");
}

} // namespace Render

#include "tools/render/RenderArguments.h"

#include "foundation/Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Render {

const char* const usage =
    "quennet-render: typesetting and the math field, drawn offscreen into PNG files\n"
    "\n"
    "Usage:\n"
    "  quennet-render latex TEXT --out FILE.png [--font xits|termes|latinModern] [--size PT]\n"
    "                 [--mode display|text] [--color #RRGGBB] [--background #RRGGBB]\n"
    "      typeset LaTeX math (transparent background unless given)\n"
    "  quennet-render field KEYS... --out FILE.png [--font xits|termes|latinModern] [--dark]\n"
    "      press keys in a math field shown above its keyboard and save a screenshot; a KEY is a\n"
    "      key name (digit7, point, plus, minus, times, divide, fraction, power, squareRoot, pi,\n"
    "      openParenthesis, closeParenthesis, backspace, left, right, done) or typed characters\n"
    "      (\"3/4\" types 3, fraction, 4)\n"
    "  quennet-render --help\n"
    "\n"
    "Exit codes: 0 success, 1 the LaTeX did not build (its error rendering is saved) or the\n"
    "picture could not be made, 2 bad arguments.\n";

namespace {

// Arguments echoed in messages stay short and on one line.
std::string quoted(const std::string& text) {
    std::string shown;
    for (char c : text.substr(0, 40))
        shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (text.size() > 40)
        shown += "...";
    return "'" + shown + "'";
}

double parseSize(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0 || value > 500)
        throw ArgumentError("--size needs a number of points above 0 and at most 500, not " +
                            quoted(text));
    return value;
}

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

struct Options {
    std::vector<std::string> positional;
    std::optional<std::string> out, font, size, mode, color, background;
    bool dark = false;
};

// Options may come anywhere after the command; "--" ends them.
Options splitOptions(const std::vector<std::string>& args, bool field) {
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
        if (field && a == "--dark") {
            o.dark = true;
            continue;
        }
        std::optional<std::string>* slot = nullptr;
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
    if (!o.out || o.out->empty())
        throw ArgumentError("--out FILE.png is required");
    return o;
}

} // namespace

std::optional<std::vector<MathKit::MathKeyId>> keysOfArgument(const std::string& argument) {
    if (argument.empty())
        return std::nullopt;
    if (const auto key = MathKit::mathKeyId(argument))
        return std::vector{*key};
    std::vector<MathKit::MathKeyId> keys;
    for (std::size_t i = 0; i < argument.size();) {
        const Common::Utf8CodePoint cp = Common::decodeUtf8(argument, i);
        if (!cp.valid)
            return std::nullopt;
        const std::size_t length = cp.length;
        const auto key = MathKit::keyForTypedText(std::string_view(argument).substr(i, length));
        if (!key)
            return std::nullopt;
        keys.push_back(*key);
        i += length;
    }
    return keys;
}

Command parseArguments(const std::vector<std::string>& args) {
    if (args.empty())
        throw ArgumentError("missing command (latex or field; see quennet-render --help)");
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
        for (const std::string& argument : o.positional) {
            const auto keys = keysOfArgument(argument);
            if (!keys)
                throw ArgumentError("unknown key " + quoted(argument));
            c.keys.insert(c.keys.end(), keys->begin(), keys->end());
        }
        return c;
    }
    throw ArgumentError("unknown command " + quoted(command) + " (latex or field)");
}

} // namespace Render

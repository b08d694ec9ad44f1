/*
 * Turns the arguments after the program name into AppOptions, without Qt. Arguments are read left
 * to right; a "--" option may carry its value after "=", or else takes the next argument. The
 * first bad argument ends parsing with a one-line OptionsError; a repeated option overwrites its
 * earlier value. Routes are read through the routeForms table, which also writes the list of
 * accepted forms into the route error. routeError then checks a parsed route against the catalog.
 */
#include "Velquor/AppOptions.h"

#include "common/AllSubjectVariations.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

namespace Velquor {

// This text is written by hand and is not built from routeForms or the parser, so a new option or
// route needs a line here as well.
const char* const appUsage =
    "quennet: math practice\n"
    "\n"
    "Usage: quennet [options]\n"
    "  --offscreen              run without a display (Qt's offscreen platform)\n"
    "  --screenshot FILE.png    write the first frame of the routed screen and exit\n"
    "  --route ROUTE            subjects (default), variations/<subject>/<chapter>, info,\n"
    "                           leaderboard, video/<variation key> or\n"
    "                           practice/<variation key>, report (the current learner's),\n"
    "                           class or learners, e.g. variations/Fraction/Simplify\n"
    "  --seed N                 the same problems every time (N from 0 to 2^64-1)\n"
    "  --appearance MODE        light, dark or system (default: the stored setting)\n"
    "  --size WxH               window size in points (default 390x844)\n"
    "  --data-dir DIR           keep the database, settings and event log in DIR\n"
    "  --report-startup         print first-frame-ms and peak-rss-kib at the first frame\n"
    "  --exit-after-first-frame quit once the first frame is shown\n"
    "  --remind                 show today's practice reminder if it is due, then exit\n"
    "                           (no window; what the reminder timer runs)\n"
    "  --version                print the version\n"
    "  --help                   show this text\n"
    "\n"
    "Exit codes: 0 success, 1 the screenshot could not be written, 2 bad options.\n";

namespace {

// Arguments echoed in messages stay short and on one line.
std::string quoted(const std::string& text) {
    // At most 40 bytes are shown, control bytes and DEL become '?', and "..." marks a cut.
    // Example: a 50-byte argument shows as its first 40 bytes plus "...", all in single quotes.
    std::string shown;
    for (char c : text.substr(0, 40))
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (text.size() > 40)
        shown += "...";
    return "'" + shown + "'";
}

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no sign, spaces or suffix: "390" gives 390, "390px" fails on ptr != end,
    // and "150" fails the 200 minimum.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < minimumWindowSide ||
        value > maximumWindowSide)
        return std::nullopt;
    return value;
}

std::optional<WindowSize> parseSize(const std::string& text) {
    // The text is split at the first lowercase 'x'. "390x844" gives 390 by 844, "390X844" fails,
    // and "390x844x1" fails because the height "844x1" does not parse.
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = parseSide(std::string_view(text).substr(0, x));
    const auto height = parseSide(std::string_view(text).substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

std::optional<Route> parseVariationsRoute(std::string_view rest) {
    // The text is split at the first slash, and both sides must be non-empty. "Fraction/Simplify"
    // is accepted, "Fraction/" and "/Simplify" are refused, and "A/B/C" gives subject "A" with
    // chapter "B/C".
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size())
        return std::nullopt;
    return Route{std::string(rest.substr(0, slash)), std::string(rest.substr(slash + 1))};
}

std::optional<Route> parseVideoRoute(std::string_view rest) {
    // The whole rest becomes the key, slashes included; only an empty key is refused.
    if (rest.empty())
        return std::nullopt;
    return Route{{}, {}, RouteScreen::video, std::string(rest)};
}

// Every route: its name, then either nothing or "/" and what the parser reads. A new screen
// adds one line here.
struct RouteForm {
    std::string_view name;
    std::string_view argument; // empty: the route is the name alone
    // Receives the text after "name/" for forms with an argument, and the empty rest for forms
    // without one.
    std::optional<Route> (*parse)(std::string_view rest);
};

// Order matters: the first form whose name prefixes the text and whose shape fits wins. The same
// order sets the order of the list in the route error.
constexpr RouteForm routeForms[] = {
    {"subjects", "", [](std::string_view) -> std::optional<Route> { return Route{}; }},
    {"variations", "<subject>/<chapter>", parseVariationsRoute},
    {"info", "",
     [](std::string_view) -> std::optional<Route> { return Route{{}, {}, RouteScreen::info}; }},
    {"leaderboard", "",
     [](std::string_view) -> std::optional<Route> {
         return Route{{}, {}, RouteScreen::leaderboard};
     }},
    {"video", "<variation key>", parseVideoRoute},
    {"practice", "<variation key>",
     [](std::string_view rest) -> std::optional<Route> {
         // Like video, practice needs a non-empty key; the key's existence is checked later by
         // routeError.
         if (rest.empty())
             return std::nullopt;
         return Route{{}, {}, RouteScreen::practice, std::string(rest)};
     }},
    {"report", "",
     [](std::string_view) -> std::optional<Route> { return Route{{}, {}, RouteScreen::report}; }},
    {"class", "",
     [](std::string_view) -> std::optional<Route> {
         return Route{{}, {}, RouteScreen::classView};
     }},
    {"learners", "",
     [](std::string_view) -> std::optional<Route> {
         return Route{{}, {}, RouteScreen::learners};
     }},
};

std::optional<Route> parseRoute(std::string_view text) {
    for (const RouteForm& form : routeForms) {
        // The name is matched as a prefix, so "subjectsX" reaches the form "subjects" but is then
        // skipped for its non-empty rest.
        if (text.substr(0, form.name.size()) != form.name)
            continue;
        std::string_view rest = text.substr(form.name.size());
        if (form.argument.empty()) {
            if (rest.empty())
                return form.parse(rest);
            continue;
        }
        if (rest.empty() || rest.front() != '/')
            continue;
        // A form with an argument returns its parser's result directly, even a failure, so later
        // forms are not tried. Example: "practice/abc" gives parse("abc").
        return form.parse(rest.substr(1));
    }
    return std::nullopt;
}

std::string routeFormsText() {
    std::string text;
    const std::size_t count = std::size(routeForms);
    for (std::size_t i = 0; i < count; ++i) {
        // Every separator is ", " except the last, which is " or ". The result reads "subjects,
        // variations/<subject>/<chapter>, info, …, class or learners".
        if (i > 0)
            text += i + 1 == count ? " or " : ", ";
        text += routeForms[i].name;
        if (!routeForms[i].argument.empty())
            text += "/" + std::string(routeForms[i].argument);
    }
    return text;
}

} // namespace

std::variant<AppOptions, OptionsError> parseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments beginning with "--" are split, at the first "=". "--route=video/a=b"
        // becomes "--route" with value "video/a=b", whereas "-h=x" stays whole and is reported as
        // unknown.
        if (name.rfind("--", 0) == 0) {
            if (const auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        // A flag refuses an inline value. Repeating a flag is harmless.
        const auto flag = [&](bool& target) -> std::optional<OptionsError> {
            if (inlineValue)
                return OptionsError{name + " takes no value"};
            target = true;
            return std::nullopt;
        };
        // The option's value: after "=" or the next argument.
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < args.size())
                return args[++i];
            return std::nullopt;
        };
        std::optional<OptionsError> error;
        if (name == "--help" || name == "-h") {
            error = flag(options.help);
        } else if (name == "--version") {
            error = flag(options.version);
        } else if (name == "--remind") {
            error = flag(options.remind);
        } else if (name == "--offscreen") {
            error = flag(options.offscreen);
        } else if (name == "--report-startup") {
            error = flag(options.reportStartup);
        } else if (name == "--exit-after-first-frame") {
            error = flag(options.exitAfterFirstFrame);
        } else if (name == "--screenshot" || name == "--route" || name == "--appearance" ||
                   name == "--size" || name == "--data-dir" || name == "--seed") {
            const auto text = value();
            if (!text)
                return OptionsError{name + " needs a value"};
            if (name == "--screenshot") {
                // "--screenshot=" has an inline value that is present but empty, so it gets this
                // message rather than "needs a value".
                if (text->empty())
                    return OptionsError{"--screenshot needs a file name"};
                options.screenshot = *text;
            } else if (name == "--data-dir") {
                if (text->empty())
                    return OptionsError{"--data-dir needs a folder"};
                options.dataDir = *text;
            } else if (name == "--seed") {
                std::uint64_t seed = 0;
                const char* end = text->data() + text->size();
                const auto [ptr, ec] = std::from_chars(text->data(), end, seed);
                // The value is parsed as unsigned: "-1" fails on the sign, and
                // 18446744073709551616 fails as out of range.
                if (text->empty() || ec != std::errc() || ptr != end)
                    return OptionsError{"--seed needs a whole number from 0 to "
                                        "18446744073709551615, not " +
                                        quoted(*text)};
                options.seed = seed;
            } else if (name == "--route") {
                const auto route = parseRoute(*text);
                if (!route)
                    return OptionsError{"--route needs " + routeFormsText() + ", not " +
                                        quoted(*text)};
                options.route = *route;
            } else if (name == "--appearance") {
                if (*text == "light")
                    options.appearance = AppearanceChoice::light;
                else if (*text == "dark")
                    options.appearance = AppearanceChoice::dark;
                else if (*text == "system")
                    options.appearance = AppearanceChoice::system;
                else
                    return OptionsError{"--appearance needs light, dark or system, not " +
                                        quoted(*text)};
            } else {
                // Only --size can reach this branch.
                const auto size = parseSize(*text);
                if (!size)
                    return OptionsError{"--size needs WxH in points, each from " +
                                        std::to_string(minimumWindowSide) + " to " +
                                        std::to_string(maximumWindowSide) + ", not " +
                                        quoted(*text)};
                options.size = *size;
            }
        } else {
            // A plain argument without "--" also lands here. The original text is quoted,
            // including any "=value".
            return OptionsError{"unknown option " + quoted(args[i]) + " (try --help)"};
        }
        if (error)
            return *error;
    }
    return options;
}

std::optional<std::string> routeError(const Route& route,
                                      const Common::AllSubjectVariations& catalog) {
    // Video and practice routes are checked by key and by which alternative the variation holds,
    // so a problem key given as a video route is refused.
    if (route.screen == RouteScreen::video) {
        const auto* variation = catalog.variation(route.variationKey);
        if (!variation || !std::holds_alternative<Common::VideoVariation>(*variation))
            return "--route names no video lesson " + quoted(route.variationKey);
        return std::nullopt;
    }
    if (route.screen == RouteScreen::practice) {
        const auto* variation = catalog.variation(route.variationKey);
        if (!variation || !std::holds_alternative<Common::ProblemVariation>(*variation))
            return "--route names no problem variation " + quoted(route.variationKey);
        return std::nullopt;
    }
    // The remaining screens, and the plain subjects screen, need nothing from the catalog.
    if (!route.isVariations())
        return std::nullopt;
    if (!catalog.subject(route.subject))
        return "--route names no subject " + quoted(route.subject);
    // The chapter must match exactly one of the subject's chapter names. Example:
    // "variations/Fraction/Nope" fails here if Fraction exists but has no chapter "Nope".
    const auto chapters = catalog.chapters(route.subject);
    if (std::find(chapters.begin(), chapters.end(), route.chapter) == chapters.end())
        return "--route names no chapter " + quoted(route.chapter) + " of " + quoted(route.subject);
    return std::nullopt;
}

} // namespace Velquor

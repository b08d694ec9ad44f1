#include "Velquor/AppOptions.h"

#include "common/AllSubjectVariations.h"

#include <algorithm>
#include <charconv>

namespace Velquor {

const char* const appUsage =
    "quennet: math practice\n"
    "\n"
    "Usage: quennet [options]\n"
    "  --offscreen              run without a display (Qt's offscreen platform)\n"
    "  --screenshot FILE.png    write the first frame of the routed screen and exit\n"
    "  --route ROUTE            subjects (default) or variations/<subject>/<chapter>,\n"
    "                           e.g. variations/Fraction/Simplify\n"
    "  --appearance MODE        light, dark or system (default: the stored setting)\n"
    "  --size WxH               window size in points (default 390x844)\n"
    "  --data-dir DIR           keep the database, settings and event log in DIR\n"
    "  --report-startup         print first-frame-ms and peak-rss-kib at the first frame\n"
    "  --exit-after-first-frame quit once the first frame is shown\n"
    "  --help                   show this text\n"
    "\n"
    "Exit codes: 0 success, 1 the screenshot could not be written, 2 bad options.\n";

namespace {

// Arguments echoed in messages stay short and on one line.
std::string quoted(const std::string& text) {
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
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < minimumWindowSide ||
        value > maximumWindowSide)
        return std::nullopt;
    return value;
}

std::optional<WindowSize> parseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = parseSide(std::string_view(text).substr(0, x));
    const auto height = parseSide(std::string_view(text).substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

std::optional<Route> parseRoute(const std::string& text) {
    if (text == "subjects")
        return Route{};
    const std::string prefix = "variations/";
    if (text.rfind(prefix, 0) != 0)
        return std::nullopt;
    const std::string rest = text.substr(prefix.size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == rest.size())
        return std::nullopt;
    return Route{rest.substr(0, slash), rest.substr(slash + 1)};
}

} // namespace

std::variant<AppOptions, OptionsError> parseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            if (const auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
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
        } else if (name == "--offscreen") {
            error = flag(options.offscreen);
        } else if (name == "--report-startup") {
            error = flag(options.reportStartup);
        } else if (name == "--exit-after-first-frame") {
            error = flag(options.exitAfterFirstFrame);
        } else if (name == "--screenshot" || name == "--route" || name == "--appearance" ||
                   name == "--size" || name == "--data-dir") {
            const auto text = value();
            if (!text)
                return OptionsError{name + " needs a value"};
            if (name == "--screenshot") {
                if (text->empty())
                    return OptionsError{"--screenshot needs a file name"};
                options.screenshot = *text;
            } else if (name == "--data-dir") {
                if (text->empty())
                    return OptionsError{"--data-dir needs a folder"};
                options.dataDir = *text;
            } else if (name == "--route") {
                const auto route = parseRoute(*text);
                if (!route)
                    return OptionsError{"--route needs subjects or variations/<subject>/<chapter>, "
                                        "not " +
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
                const auto size = parseSize(*text);
                if (!size)
                    return OptionsError{"--size needs WxH in points, each from " +
                                        std::to_string(minimumWindowSide) + " to " +
                                        std::to_string(maximumWindowSide) + ", not " +
                                        quoted(*text)};
                options.size = *size;
            }
        } else {
            return OptionsError{"unknown option " + quoted(args[i]) + " (try --help)"};
        }
        if (error)
            return *error;
    }
    return options;
}

std::optional<std::string> routeError(const Route& route,
                                      const Common::AllSubjectVariations& catalog) {
    if (!route.isVariations())
        return std::nullopt;
    if (!catalog.subject(route.subject))
        return "--route names no subject " + quoted(route.subject);
    const auto chapters = catalog.chapters(route.subject);
    if (std::find(chapters.begin(), chapters.end(), route.chapter) == chapters.end())
        return "--route names no chapter " + quoted(route.chapter) + " of " + quoted(route.subject);
    return std::nullopt;
}

} // namespace Velquor

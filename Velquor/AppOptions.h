#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <variant>
#include <vector>

namespace Common {
class AllSubjectVariations;
}

// The command line of the app, read without Qt so it can be checked on its own.
namespace Velquor {

enum class AppearanceChoice { system, light, dark };

// The screen the app opens on: the subjects screen, a chapter's variations on top of it, or
// another screen pushed over the subjects screen.
// The grown-ups' screens (report, class view, learners) open without the parent gate: whoever
// starts the app with a route is at the command line, not a child at the screen.
enum class RouteScreen { browse, info, leaderboard, video, practice, report, classView, learners };

struct Route {
    Route(std::string subject = {}, std::string chapter = {},
          RouteScreen screen = RouteScreen::browse, std::string variationKey = {})
        : subject(std::move(subject)), chapter(std::move(chapter)), screen(screen),
          variationKey(std::move(variationKey)) {}

    std::string subject; // browse: empty for the subjects screen
    std::string chapter;
    RouteScreen screen = RouteScreen::browse;
    std::string variationKey; // video: the lesson's key; practice: the problem variation's
    bool isVariations() const { return screen == RouteScreen::browse && !subject.empty(); }
    friend bool operator==(const Route&, const Route&) = default;
};

struct WindowSize {
    int width = 0; // points
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct AppOptions {
    bool help = false;
    bool version = false;
    // Show today's reminder if it is due, without a window, and exit.
    bool remind = false;
    bool offscreen = false;
    std::optional<std::string> screenshot; // PNG written after the first frame, then exit
    Route route;
    std::optional<AppearanceChoice> appearance; // absent: the stored setting
    std::optional<WindowSize> size;
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed; // the same problems every time
    bool reportStartup = false;
    bool exitAfterFirstFrame = false;
};

// What is wrong with the command line, in one line.
struct OptionsError {
    std::string message;
};

// The arguments after the program's name: options, or the reason they cannot be used.
std::variant<AppOptions, OptionsError> parseAppOptions(const std::vector<std::string>& args);

// Whether a route names what is there: a subject and one of its chapters, or a video lesson's
// key, or a problem variation's; the message when it does not.
std::optional<std::string> routeError(const Route& route,
                                      const Common::AllSubjectVariations& catalog);

// Window sizes outside these bounds are refused.
inline constexpr int minimumWindowSide = 200;
inline constexpr int maximumWindowSide = 4096;

extern const char* const appUsage;

} // namespace Velquor

#pragma once

#include <cstddef>
#include <string_view>

namespace ZudoVire {

// When an action inside a widget (selecting a choice, pressing return) also checks the whole
// statement. `automatic` is written "auto" wherever the mode is shown as text.
enum class CheckMode {
    automatic, // only when the statement has exactly one live answer widget
    always,
    ignore, // never
};

// The case name: "auto", "always" or "ignore".
constexpr std::string_view name(CheckMode mode) {
    switch (mode) {
    case CheckMode::automatic:
        return "auto";
    case CheckMode::always:
        return "always";
    case CheckMode::ignore:
        return "ignore";
    }
    return "auto";
}

// Whether an action inside a widget with this mode checks the statement, given how many answer
// widgets are currently registered with the statement's store.
constexpr bool checksStatement(CheckMode mode, std::size_t liveAnswerWidgets) {
    switch (mode) {
    case CheckMode::automatic:
        return liveAnswerWidgets == 1;
    case CheckMode::always:
        return true;
    case CheckMode::ignore:
        return false;
    }
    return false;
}

} // namespace ZudoVire

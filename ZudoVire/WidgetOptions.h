#pragma once

#include <any>
#include <string>

namespace ZudoVire {

// What a widget reference in a statement is bound to: the widget id written in the text and
// an option value of any type (in practice one of the option records).
struct WidgetOptions {
    WidgetOptions(std::string id, std::any options) : id(std::move(id)), options(std::move(options)) {}

    std::string id;
    std::any options;

    // Identity is the id alone.
    friend bool operator==(const WidgetOptions& a, const WidgetOptions& b) { return a.id == b.id; }
};

} // namespace ZudoVire

template <> struct std::hash<ZudoVire::WidgetOptions> {
    std::size_t operator()(const ZudoVire::WidgetOptions& w) const noexcept {
        return std::hash<std::string>{}(w.id);
    }
};

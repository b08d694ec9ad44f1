#include "ZudoVire/WidgetKinds.h"

#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVire/MathWidgetOptions.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <sstream>

namespace ZudoVire {

namespace {

const std::array<WidgetKind, 10>& kinds() {
    static const std::array<WidgetKind, 10> table{{
        {"choices", typeid(ChoicesWidgetOptions), "ChoicesWidgetOptions",
         " is not a choices widget", true},
        {"keyboard-input", typeid(KeyboardInputWidgetOptions), "KeyboardInputWidgetOptions",
         " is not a keyboard input widget", true},
        {"orderer", typeid(OrdererWidgetOptions), "OrdererWidgetOptions",
         " is not an orderer widget", true},
        {"matcher", typeid(MatcherWidgetOptions), "MatcherWidgetOptions",
         " is not a matcher widget", true},
        {"check", typeid(CheckWidgetOptions), "CheckWidgetOptions", " is not a check widget", true},
        {"number-frame", typeid(NumberFrameWidgetOptions), "NumberFrameWidgetOptions",
         " is not a number frame widget", false},
        {"fraction-number-line", typeid(FractionNumLineWidgetOptions),
         "FractionNumLineWidgetOptions", " is not a fraction number line widget", false},
        {"fraction-pizza", typeid(FractionPizzaWidgetOptions), "FractionPizzaWidgetOptions",
         " is not a fraction pizza widget", false},
        {"fraction-choco", typeid(FractionChocoWidgetOptions), "FractionChocoWidgetOptions",
         " is not a fraction choco widget", false},
        {"math-input", typeid(MathInputWidgetOptions), "MathInputWidgetOptions",
         " is not a math input widget", false},
    }};
    return table;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

template <class T> bool describeAs(const std::any& value, std::string& out) {
    const T* held = std::any_cast<T>(&value);
    if (!held)
        return false;
    std::ostringstream stream;
    if constexpr (std::is_same_v<T, bool>) {
        stream << (*held ? "true" : "false");
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        stream.precision(17);
        stream << *held;
    } else {
        stream << +*held; // promotes character types to numbers
    }
    out = stream.str();
    return true;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

std::string describeValue(const std::any& value) {
    if (const WidgetKind* kind = widgetKindOfRecord(value))
        return std::string(kind->recordName);
    if (const auto* text = std::any_cast<std::string>(&value))
        return quoted(*text);
    if (const auto* text = std::any_cast<std::string_view>(&value))
        return quoted(*text);
    if (const auto* text = std::any_cast<const char*>(&value)) {
        if (*text)
            return quoted(*text);
    }
    std::string out;
    if (describeAs<bool>(value, out) || describeAs<int>(value, out) ||
        describeAs<long>(value, out) || describeAs<long long>(value, out) ||
        describeAs<unsigned>(value, out) || describeAs<unsigned long>(value, out) ||
        describeAs<unsigned long long>(value, out) || describeAs<double>(value, out) ||
        describeAs<float>(value, out)) {
        return out;
    }
    return typeName(value.type());
}

} // namespace

std::span<const WidgetKind> widgetKinds() {
    return kinds();
}

const WidgetKind* findWidgetKind(std::string_view name) {
    for (const WidgetKind& kind : kinds()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

const WidgetKind* widgetKindOfRecord(const std::any& options) {
    if (!options.has_value())
        return nullptr;
    for (const WidgetKind& kind : kinds()) {
        if (kind.holdsRecord(options))
            return &kind;
    }
    return nullptr;
}

std::string describeOptional(const std::any& value) {
    if (!value.has_value())
        return "nil";
    return "Optional(" + describeValue(value) + ")";
}

std::string wrongOptionsLine(const WidgetKind& kind, const WidgetNode& node) {
    std::string line = kind.core ? describeOptional(node.options) : node.id;
    line += kind.errorSuffix;
    return line;
}

} // namespace ZudoVire

/*
 * Keeps a fixed table of widget kinds and maps between a kind's name, the alternative of the
 * OptionRecord variant that holds its options, and the text used when a widget's options are of
 * the wrong kind. Lookups walk the table in order and return a pointer into it or null. The detail
 * helpers turn values and type names into text.
 */
#include "ZudoVire/WidgetKinds.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <sstream>
#include <type_traits>

namespace ZudoVire {

namespace {

// Gives the position of T among the variant's alternatives, or the alternative count when T is
// absent. With alternatives <A, B, C>, T = B gives 1. If T appears twice, the first position wins.
template <class T, class... Ts> constexpr std::size_t indexIn(const std::variant<Ts...>*) {
    constexpr bool same[] = {std::is_same_v<T, Ts>...};
    for (std::size_t i = 0; i < sizeof...(Ts); ++i) {
        if (same[i])
            return i;
    }
    return sizeof...(Ts);
}

template <class Record> constexpr std::size_t index() {
    // The null pointer carries only the variant type, so that Ts... can be deduced from it.
    return indexIn<Record>(static_cast<const OptionRecord*>(nullptr));
}

const std::array<WidgetKind, 10>& kinds() {
    // Built on the first call and kept for the process.
    static const std::array<WidgetKind, 10> table{{
        {"choices", index<ChoicesWidgetOptions>(), "ChoicesWidgetOptions",
         " is not a choices widget", true},
        {"keyboard-input", index<KeyboardInputWidgetOptions>(), "KeyboardInputWidgetOptions",
         " is not a keyboard input widget", true},
        {"orderer", index<OrdererWidgetOptions>(), "OrdererWidgetOptions",
         " is not an orderer widget", true},
        {"matcher", index<MatcherWidgetOptions>(), "MatcherWidgetOptions",
         " is not a matcher widget", true},
        {"check", index<CheckWidgetOptions>(), "CheckWidgetOptions", " is not a check widget", true},
        {"number-frame", index<NumberFrameWidgetOptions>(), "NumberFrameWidgetOptions",
         " is not a number frame widget", false},
        {"fraction-number-line", index<FractionNumLineWidgetOptions>(),
         "FractionNumLineWidgetOptions", " is not a fraction number line widget", false},
        {"fraction-pizza", index<FractionPizzaWidgetOptions>(), "FractionPizzaWidgetOptions",
         " is not a fraction pizza widget", false},
        {"fraction-choco", index<FractionChocoWidgetOptions>(), "FractionChocoWidgetOptions",
         " is not a fraction choco widget", false},
        {"math-input", index<MathInputWidgetOptions>(), "MathInputWidgetOptions",
         " is not a math input widget", false},
    }};
    return table;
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

const WidgetKind* widgetKindOfRecord(const OptionsPtr& options) {
    if (!options)
        return nullptr;
    for (const WidgetKind& kind : kinds()) {
        // Returns the first kind in table order whose holdsRecord accepts the options.
        if (kind.holdsRecord(options))
            return &kind;
    }
    return nullptr;
}

std::string describeOptional(const OptionsPtr& value) {
    if (!value)
        return "nil";
    // Values that come from outside the table carry their own description.
    if (const auto* foreign = std::get_if<ForeignValue>(&value->value))
        return "Optional(" + foreign->description + ")";
    return "Optional(" + std::string(widgetKindOfRecord(value)->recordName) + ")";
}

std::string wrongOptionsLine(const WidgetKind& kind, const WidgetNode& node) {
    // Kinds marked true in the table describe the options themselves; the others name the node by
    // id. A choices widget with no options gives "nil is not a choices widget".
    std::string line = kind.core ? describeOptional(node.options) : node.id;
    line += kind.errorSuffix;
    return line;
}

namespace detail {

std::string quotedText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Escapes only quotes and backslashes, so a"b becomes "a\"b".
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

std::string signedText(long long value) {
    return std::to_string(value);
}

std::string unsignedText(unsigned long long value) {
    return std::to_string(value);
}

std::string floatingText(double value) {
    std::ostringstream stream;
    // Seventeen significant digits are enough to read back the same double; 0.1 prints as
    // 0.10000000000000001.
    stream.precision(17);
    stream << value;
    return stream.str();
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, which std::free releases. On failure the mangled
    // name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace detail

} // namespace ZudoVire

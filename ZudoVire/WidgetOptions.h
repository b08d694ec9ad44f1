#pragma once

#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVire/MathWidgetOptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace ZudoVire {

// A value bound to a widget reference that is not an option record. Only its description is
// kept: all a widget can do with it is say what it got instead of its record.
struct ForeignValue {
    std::string description;
};

// The option records in the order of the widget kinds table, then anything else.
using OptionRecord =
    std::variant<ChoicesWidgetOptions, KeyboardInputWidgetOptions, OrdererWidgetOptions,
                 MatcherWidgetOptions, CheckWidgetOptions, NumberFrameWidgetOptions,
                 FractionNumLineWidgetOptions, FractionPizzaWidgetOptions,
                 FractionChocoWidgetOptions, MathInputWidgetOptions, ForeignValue>;

// Wrapped so that nodes can refer to it before the records are known.
struct OptionValue {
    OptionRecord value;
};

namespace detail {
template <class T, class V> struct IsAlternative;
template <class T, class... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {
};
std::string quotedText(std::string_view text);
std::string signedText(long long value);
std::string unsignedText(unsigned long long value);
std::string floatingText(double value);
std::string typeName(const std::type_info& type);
} // namespace detail

// The description of a value that is not an option record: quoted text, the number, true or
// false, or the C++ type name of anything else.
template <class T> ForeignValue foreignValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return {value ? "true" : "false"};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {detail::floatingText(static_cast<double>(value))};
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return {detail::signedText(value)};
    } else if constexpr (std::is_integral_v<T>) {
        return {detail::unsignedText(value)};
    } else if constexpr (std::is_pointer_v<std::decay_t<T>> &&
                         std::is_convertible_v<const T&, std::string_view>) {
        const char* text = value;
        return {text ? detail::quotedText(text) : detail::typeName(typeid(T))};
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return {detail::quotedText(std::string_view(value))};
    } else {
        return {detail::typeName(typeid(T))};
    }
}

using OptionsPtr = std::shared_ptr<const OptionValue>;

// Options for a widget reference from any value: an option record keeps its own alternative,
// anything else becomes a foreign value.
template <class T> OptionsPtr makeOptions(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, OptionsPtr>) {
        return std::forward<T>(value);
    } else if constexpr (std::is_same_v<V, OptionValue>) {
        return std::make_shared<const OptionValue>(std::forward<T>(value));
    } else if constexpr (detail::IsAlternative<V, OptionRecord>::value) {
        return std::make_shared<const OptionValue>(
            OptionValue{OptionRecord(std::in_place_type<V>, std::forward<T>(value))});
    } else {
        return std::make_shared<const OptionValue>(
            OptionValue{OptionRecord(std::in_place_type<ForeignValue>, foreignValue(value))});
    }
}

// What a widget reference in a statement is bound to: the widget id written in the text and
// an option value (in practice one of the option records).
struct WidgetOptions {
    template <class T>
    WidgetOptions(std::string id, T&& options)
        : id(std::move(id)), options(makeOptions(std::forward<T>(options))) {}

    std::string id;
    OptionsPtr options;

    // Identity is the id alone.
    friend bool operator==(const WidgetOptions& a, const WidgetOptions& b) { return a.id == b.id; }
};

} // namespace ZudoVire

template <> struct std::hash<ZudoVire::WidgetOptions> {
    std::size_t operator()(const ZudoVire::WidgetOptions& w) const noexcept {
        return std::hash<std::string>{}(w.id);
    }
};

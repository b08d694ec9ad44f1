/*
 * Converts a stored setting, which is a Boolean, integer or text variant, into the type a caller
 * asks for, and keeps settings in memory. The typed reads on KeyValueStore fetch the raw value
 * through the virtual value() and pass it to the free conversion functions. An absent key, or a
 * value that cannot be converted, reads as nullopt. The in-memory store uses a map with a
 * transparent comparator, so string_view keys are looked up without building a string.
 */
#include "common/types/KeyValueStore.h"

#include <charconv>

namespace Common {

namespace {

// Only `a` is lower-cased, so `b` must already be lower case, as every literal passed here is;
// "YES" matches "yes".
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<bool> settingAsBool(const SettingValue& value) {
    if (const auto* b = std::get_if<bool>(&value))
        return *b;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return *i != 0;
    // The first two alternatives have been handled, so the variant must hold the text here.
    const auto& text = std::get<std::string>(value);
    // The text "1" counts as true and "0" as false, matching how integers read.
    for (std::string_view yes : {"true", "yes", "1"}) {
        if (equalsIgnoringAsciiCase(text, yes))
            return true;
    }
    for (std::string_view no : {"false", "no", "0"}) {
        if (equalsIgnoringAsciiCase(text, no))
            return false;
    }
    return std::nullopt;
}

std::optional<std::int64_t> settingAsInteger(const SettingValue& value) {
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return *i;
    std::string_view text = std::get<std::string>(value);
    // from_chars rejects a leading plus, so one plus is dropped; it stays when a minus follows,
    // and a lone "+" stays, so both fail to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int64_t result = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // An empty text is rejected explicitly. Overflow sets an error code, and trailing characters
    // leave `end` short: "12abc" stops after two characters.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return result;
}

std::string settingAsString(const SettingValue& value) {
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? "true" : "false";
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return std::to_string(*i);
    return std::get<std::string>(value);
}

std::optional<bool> KeyValueStore::boolValue(std::string_view key) const {
    auto stored = value(key);
    return stored ? settingAsBool(*stored) : std::nullopt;
}

std::optional<std::int64_t> KeyValueStore::integerValue(std::string_view key) const {
    auto stored = value(key);
    return stored ? settingAsInteger(*stored) : std::nullopt;
}

std::optional<std::string> KeyValueStore::stringValue(std::string_view key) const {
    auto stored = value(key);
    if (!stored)
        return std::nullopt;
    return settingAsString(*stored);
}

// The comparator accepts a string_view key directly.
std::optional<SettingValue> InMemoryKeyValueStore::value(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

// The key string is built only when a new entry is inserted; an existing entry is overwritten in
// place.
void InMemoryKeyValueStore::setValue(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

// Removing an absent key does nothing.
void InMemoryKeyValueStore::removeValue(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end())
        values_.erase(it);
}

} // namespace Common

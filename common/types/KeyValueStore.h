#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Common {

// A settings value as stored: a Boolean, a signed integer or a text.
using SettingValue = std::variant<bool, std::int64_t, std::string>;

// One settings suite (the standard settings, or a named suite such as the pinned subjects).
// Values may come back in another type than they were written in (a settings file keeps only
// text), so the typed reads convert what they can and treat anything else as absent.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<SettingValue> value(std::string_view key) const = 0;
    virtual void setValue(std::string_view key, SettingValue value) = 0;
    virtual void removeValue(std::string_view key) = 0;

    // true/false; an integer is true unless 0; the texts "true", "yes", "1" and "false", "no",
    // "0" in any case. Anything else reads as absent.
    std::optional<bool> boolValue(std::string_view key) const;
    // An integer; a Boolean as 0 or 1; a text of decimal digits with an optional sign that fits.
    std::optional<std::int64_t> integerValue(std::string_view key) const;
    // A text; an integer in decimal; a Boolean as "true" or "false".
    std::optional<std::string> stringValue(std::string_view key) const;
};

// Conversions behind the typed reads, for stores and tools that hold raw values.
std::optional<bool> settingAsBool(const SettingValue& value);
std::optional<std::int64_t> settingAsInteger(const SettingValue& value);
std::string settingAsString(const SettingValue& value);

// Settings kept in memory only: for tests and for a run that must not touch the user's files.
class InMemoryKeyValueStore final : public KeyValueStore {
public:
    std::optional<SettingValue> value(std::string_view key) const override;
    void setValue(std::string_view key, SettingValue value) override;
    void removeValue(std::string_view key) override;

    const std::map<std::string, SettingValue, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, SettingValue, std::less<>> values_;
};

} // namespace Common

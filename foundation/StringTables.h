#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Localised string tables: JSON objects of key -> text, one file per table and locale
// (resources/strings/<locale>/<Table>.json), embedded into the binary at build time. Adding a
// table is a matter of dropping a JSON file there.

namespace Common {

// One argument of a localised format: an integer fills %d, a text fills %@.
using FormatArgument = std::variant<std::int64_t, std::string>;

enum class FormatArgumentKind { integer, text };

// The locale whose tables are read first ("en" unless QUENNET_LOCALE names another when the
// first lookup happens); a key missing there is looked up in "en".
const std::string& stringTableLocale();

// The text of `key` in `table`, looked up once per key and kept for the life of the process
// (safe from any thread). A missing table or key gives the key itself. A shipped table that is
// not a JSON object of strings is a programming error and fatal at first use.
const std::string& localizedFormat(std::string_view table, std::string_view key);

// Fills a table text with its arguments. %d (also %i, %ld, %lld) takes an integer, %@ a text,
// in order; %n$d and %n$@ take the n-th argument (1-based); %% is a percent sign. The text is
// never handed to printf, so a mismatch cannot crash: an argument of the other kind is written
// as text anyway, a missing argument leaves its placeholder as written, extra arguments are
// ignored, and any other % sequence is copied unchanged.
std::string formatLocalized(std::string_view format, std::span<const FormatArgument> arguments);
inline std::string formatLocalized(std::string_view format,
                                   std::initializer_list<FormatArgument> arguments) {
    return formatLocalized(format,
                           std::span<const FormatArgument>(arguments.begin(), arguments.size()));
}

// Looks up the format and fills it.
std::string localizedString(std::string_view table, std::string_view key,
                            std::span<const FormatArgument> arguments);
inline std::string localizedString(std::string_view table, std::string_view key,
                                   std::initializer_list<FormatArgument> arguments = {}) {
    return localizedString(table, key,
                           std::span<const FormatArgument>(arguments.begin(), arguments.size()));
}

// The argument kinds a format expects, in argument order; nullopt when its placeholders are
// malformed (an unknown conversion after %, a positional index of 0, a gap in the positions,
// one position used with two kinds, or positional and plain placeholders mixed).
std::optional<std::vector<FormatArgumentKind>> formatPlaceholders(std::string_view format);

// What is shipped, for checks: the locales, the tables of a locale and the keys of a table,
// each sorted.
std::vector<std::string> stringTableLocales();
std::vector<std::string> stringTableNames(std::string_view locale);
std::vector<std::string> stringTableKeys(std::string_view locale, std::string_view table);
// The text of one entry of one locale, without fallback.
std::optional<std::string> stringTableText(std::string_view locale, std::string_view table,
                                           std::string_view key);

} // namespace Common

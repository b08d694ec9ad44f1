/*
 * Serves localised texts from JSON tables embedded in the binary, and fills their printf-like
 * placeholders with arguments. A lookup goes through the process-wide Store under its mutex. The
 * Store parses a table the first time it is asked for, falls back from the chosen locale to "en",
 * and keeps missing keys as their own text. formatLocalized and formatPlaceholders share one
 * placeholder reader, so the formatter and the checker agree on what counts as a placeholder. The
 * listing functions read the embedded array directly for checks and do not use the Store.
 */
#include "foundation/StringTables.h"

#include "foundation/Fatal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace Common::detail {

// Written at build time from resources/strings/<locale>/<Table>.json.
struct EmbeddedStringTable {
    const char* locale;
    const char* table;
    const char* json;
};
// The array holds embeddedStringTableCount entries; the code treats each entry's strings as
// NUL-terminated.
extern const EmbeddedStringTable embeddedStringTables[];
extern const std::size_t embeddedStringTableCount;

} // namespace Common::detail

namespace Common {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Linear search by exact locale and table name; nullptr when no such pair was embedded.
const detail::EmbeddedStringTable* findEmbedded(std::string_view locale, std::string_view table) {
    for (std::size_t i = 0; i < detail::embeddedStringTableCount; ++i) {
        const auto& entry = detail::embeddedStringTables[i];
        if (locale == entry.locale && table == entry.table)
            return &entry;
    }
    return nullptr;
}

Table parseTable(const detail::EmbeddedStringTable& entry) {
    std::string name = std::string(entry.locale) + "/" + entry.table;
    // Parses without exceptions (nullptr callback, allow_exceptions false), so bad JSON comes back
    // as a discarded value and reaches fatal with the table's name.
    nlohmann::json json = nlohmann::json::parse(entry.json, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        fatal("The string table " + name + " is not a JSON object");
    Table table;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            fatal("The string table " + name + " has a value that is not a string: " + key);
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

// Every table read so far and the texts handed out; map nodes never move, so the references
// handed out stay valid for the life of the process.
struct Store {
    std::mutex mutex;
    std::map<std::string, Table, std::less<>> tables; // "<locale>/<Table>" -> entries
    Table missing;                                    // keys without a text, kept as themselves

    // Parses a table the first time it is asked for and caches it. An unknown table is cached as
    // empty, so later lookups neither search the embedded array nor parse again.
    const Table* table(std::string_view locale, std::string_view name) {
        std::string id = std::string(locale) + "/" + std::string(name);
        auto it = tables.find(id);
        if (it == tables.end()) {
            const auto* entry = findEmbedded(locale, name);
            it = tables.emplace(std::move(id), entry ? parseTable(*entry) : Table{}).first;
        }
        return &it->second;
    }
};

Store& store() {
    static auto* instance = new Store; // never destroyed: references outlive static teardown
    return *instance;
}

// An integer is written in decimal, a text as it is, so either kind can fill either placeholder.
std::string argumentText(const FormatArgument& argument) {
    if (const auto* integer = std::get_if<std::int64_t>(&argument))
        return std::to_string(*integer);
    return std::get<std::string>(argument);
}

// One % sequence read from a format.
struct Placeholder {
    // invalid is the default, so every early return in readPlaceholder reports an invalid sequence
    // of length 1.
    enum class Kind { percent, integer, text, invalid } kind = Kind::invalid;
    std::size_t position = 0; // 1-based when written as %n$, else 0
    std::size_t length = 1;   // characters taken, the % included
};

// Reads the sequence that starts at the % at `at`. "%%" gives percent with length 2, "%2$@" text
// at position 2 with length 4, "%lld" integer with length 4, "%s" invalid.
Placeholder readPlaceholder(std::string_view format, std::size_t at) {
    Placeholder p;
    std::size_t i = at + 1;
    if (i < format.size() && format[i] == '%') {
        p.kind = Placeholder::Kind::percent;
        p.length = 2;
        return p;
    }
    std::size_t digitsEnd = i;
    while (digitsEnd < format.size() && format[digitsEnd] >= '0' && format[digitsEnd] <= '9')
        ++digitsEnd;
    // Digits count as a position only when a '$' follows. In "%5d" the digits stay in place, the
    // conversion check then sees '5', and the sequence is invalid.
    if (digitsEnd > i && digitsEnd < format.size() && format[digitsEnd] == '$') {
        std::size_t position = 0;
        auto [end, error] = std::from_chars(format.data() + i, format.data() + digitsEnd, position);
        // A position that overflows size_t, or a position of 0, makes the sequence invalid.
        if (error != std::errc() || position == 0)
            return p;
        p.position = position;
        i = digitsEnd + 1;
    }
    std::size_t conversion = i;
    // Takes at most two 'l' length modifiers, so "%llld" is invalid.
    while (conversion < format.size() && format[conversion] == 'l' && conversion < i + 2)
        ++conversion;
    if (conversion >= format.size())
        return p;
    char c = format[conversion];
    if (c == 'd' || c == 'i')
        p.kind = Placeholder::Kind::integer;
    else if (c == '@' && conversion == i)
        p.kind = Placeholder::Kind::text;
    else
        return p;
    p.length = conversion + 1 - at;
    return p;
}

} // namespace

const std::string& stringTableLocale() {
    // Read once, at the first call. Later changes to the environment variable have no effect, and
    // an empty value counts as unset.
    static const std::string locale = [] {
        const char* chosen = std::getenv("QUENNET_LOCALE");
        return std::string(chosen && *chosen ? chosen : "en");
    }();
    return locale;
}

const std::string& localizedFormat(std::string_view table, std::string_view key) {
    Store& s = store();
    // The lock covers both table loading and the missing-key insert, so concurrent first lookups
    // parse each table only once.
    std::lock_guard lock(s.mutex);
    for (std::string_view locale :
         {std::string_view(stringTableLocale()), std::string_view("en")}) {
        const Table* entries = s.table(locale, table);
        auto it = entries->find(key);
        if (it != entries->end())
            return it->second;
    }
    auto it = s.missing.find(key);
    // The key is stored as its own text, so the returned reference stays valid and the same key
    // always returns the same object.
    if (it == s.missing.end())
        it = s.missing.emplace(std::string(key), std::string(key)).first;
    return it->second;
}

std::string formatLocalized(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string out;
    // A size guess that allows about 16 characters per argument; the string still grows if needed.
    out.reserve(format.size() + 16 * arguments.size());
    // Only plain placeholders advance this counter, so in "%2$@ %d" the %d takes the first
    // argument.
    std::size_t next = 0; // the argument the next plain placeholder takes
    std::size_t i = 0;
    while (i < format.size()) {
        std::size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, percent - i));
        Placeholder p = readPlaceholder(format, percent);
        switch (p.kind) {
        case Placeholder::Kind::percent:
            out.push_back('%');
            break;
        // Only the % is written and i moves one byte past it, so the rest of the sequence is
        // copied as ordinary text: "%s" stays "%s".
        case Placeholder::Kind::invalid:
            out.push_back('%');
            break;
        case Placeholder::Kind::integer:
        case Placeholder::Kind::text: {
            std::size_t index = p.position > 0 ? p.position - 1 : next++;
            if (index < arguments.size())
                out.append(argumentText(arguments[index]));
            else
                out.append(format.substr(percent, p.length));
            break;
        }
        }
        i = percent + p.length;
    }
    return out;
}

std::string localizedString(std::string_view table, std::string_view key,
                            std::span<const FormatArgument> arguments) {
    return formatLocalized(localizedFormat(table, key), arguments);
}

std::optional<std::vector<FormatArgumentKind>> formatPlaceholders(std::string_view format) {
    // One slot per argument index. A slot stays empty until some placeholder names it, so empty
    // slots mark gaps.
    std::vector<std::optional<FormatArgumentKind>> kinds;
    bool plain = false;
    bool positional = false;
    std::size_t i = 0;
    while ((i = format.find('%', i)) != std::string_view::npos) {
        Placeholder p = readPlaceholder(format, i);
        i += p.length;
        if (p.kind == Placeholder::Kind::percent)
            continue;
        if (p.kind == Placeholder::Kind::invalid)
            return std::nullopt;
        auto kind = p.kind == Placeholder::Kind::integer ? FormatArgumentKind::integer
                                                         : FormatArgumentKind::text;
        (p.position > 0 ? positional : plain) = true;
        // Plain placeholders take the next free slot after all slots seen so far, and a positional
        // one takes slot n-1.
        std::size_t index = p.position > 0 ? p.position - 1 : kinds.size();
        // Every slot below a position needs its own placeholder of two bytes or more,
        // so a position past that cannot be filled without gaps.
        if (index >= format.size() / 2)
            return std::nullopt;
        if (index >= kinds.size())
            kinds.resize(index + 1);
        // The same position may appear twice only with the same kind, as in "%1$d %1$d".
        if (kinds[index] && *kinds[index] != kind)
            return std::nullopt;
        kinds[index] = kind;
    }
    // Checked only after the loop, so a plain placeholder before a positional one is rejected too.
    if (plain && positional)
        return std::nullopt;
    std::vector<FormatArgumentKind> result;
    for (const auto& kind : kinds) {
        // An empty slot is a position that no placeholder uses, as in "%2$d" alone.
        if (!kind)
            return std::nullopt;
        result.push_back(*kind);
    }
    return result;
}

// Locales repeat once per table, so they are sorted and then deduplicated.
std::vector<std::string> stringTableLocales() {
    std::vector<std::string> locales;
    for (std::size_t i = 0; i < detail::embeddedStringTableCount; ++i)
        locales.emplace_back(detail::embeddedStringTables[i].locale);
    std::sort(locales.begin(), locales.end());
    locales.erase(std::unique(locales.begin(), locales.end()), locales.end());
    return locales;
}

std::vector<std::string> stringTableNames(std::string_view locale) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < detail::embeddedStringTableCount; ++i) {
        if (locale == detail::embeddedStringTables[i].locale)
            names.emplace_back(detail::embeddedStringTables[i].table);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Parses the embedded table afresh on each call, without the Store. Keys come out sorted because
// Table is an ordered map.
std::vector<std::string> stringTableKeys(std::string_view locale, std::string_view table) {
    const auto* entry = findEmbedded(locale, table);
    if (!entry)
        return {};
    std::vector<std::string> keys;
    for (const auto& [key, text] : parseTable(*entry))
        keys.push_back(key);
    return keys;
}

} // namespace Common

namespace Common {

// Uses the Store's cached table for exactly this locale, with no "en" fallback. A missing key
// gives nullopt and is not added to the missing store.
std::optional<std::string> stringTableText(std::string_view locale, std::string_view table,
                                           std::string_view key) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    const Table* entries = s.table(locale, table);
    auto it = entries->find(key);
    if (it == entries->end())
        return std::nullopt;
    return it->second;
}

} // namespace Common

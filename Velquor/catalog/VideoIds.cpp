/*
 * Loads the lesson video identifiers from JSON text compiled into the program, checks every entry,
 * and serves lookups by variation key. The table is parsed on the first call to videoIds or
 * videoIdFor and kept from then on.
 */
#include "Velquor/catalog/VideoIds.h"

#include "foundation/Fatal.h"

#include <nlohmann/json.hpp>

namespace Velquor {

namespace detail {
extern const char* const embeddedVideosJson;
} // namespace detail

namespace {

std::map<std::string, std::string, std::less<>> readVideoIds() {
    // Parsing without exceptions yields a discarded value on malformed text, which fails the
    // object check, so bad syntax and a wrong top-level shape end in the same fatal error.
    const auto json = nlohmann::json::parse(detail::embeddedVideosJson, nullptr, false);
    if (!json.is_object())
        Common::fatal("resources/videos.json is not a JSON object");
    std::map<std::string, std::string, std::less<>> ids;
    for (const auto& [key, entry] : json.items()) {
        // A non-object entry takes the not-found path, so it also reaches the fatal call that
        // names its key.
        const auto found = entry.is_object() ? entry.find("videoId") : entry.end();
        if (found == entry.end() || !found->is_string() ||
            !isVideoId(found->get_ref<const std::string&>()))
            Common::fatal("resources/videos.json has no valid videoId for " + key);
        ids.emplace(key, found->get<std::string>());
    }
    return ids;
}

} // namespace

bool isVideoId(std::string_view text) {
    if (text.size() != 11)
        return false;
    for (char c : text) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}

const std::map<std::string, std::string, std::less<>>& videoIds() {
    // A function-local static is initialised once, even under concurrent first calls.
    static const auto ids = readVideoIds();
    return ids;
}

std::string videoIdFor(std::string_view key) {
    const auto& ids = videoIds();
    // The transparent comparator lets find take the string_view without building a std::string.
    const auto found = ids.find(key);
    return found == ids.end() ? std::string() : found->second;
}

} // namespace Velquor

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Velquor {

// The lesson video identifiers shipped with the app, by video variation key. Read once from the
// embedded table; a table that is not an object of entries with an 11-character "videoId" is a
// programming error, fatal at first use.
const std::map<std::string, std::string, std::less<>>& videoIds();

// The identifier of the lesson with that key; empty when the lesson has no video yet.
std::string videoIdFor(std::string_view key);

// Whether the text is an identifier of the video service: 11 characters of A-Z, a-z, 0-9, '-'
// and '_'.
bool isVideoId(std::string_view text);

} // namespace Velquor

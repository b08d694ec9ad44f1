/*
 * Looks up English singular and plural words for a picture text and builds counted phrases from
 * them. Any text missing from the table falls back to the words "picture" and "pictures".
 */
#include "foundation/PictureNames.h"

namespace Common {

std::optional<PictureName> pictureName(std::string_view picture) {
    struct Entry {
        std::string_view picture;
        PictureName name;
    };
    // A text matches only if it equals an entry byte for byte.
    static constexpr Entry names[] = {
        {"\U0001F34E", {"apple", "apples"}},     {"\U0001F34F", {"green apple", "green apples"}},
        {"\U0001F68C", {"bus", "buses"}},        {"\U0001F682", {"train", "trains"}},
        {"\U0001F34C", {"banana", "bananas"}},   {"\U0001F697", {"car", "cars"}},
        {"\u26BD", {"ball", "balls"}},
    };
    for (const Entry& entry : names)
        if (entry.picture == picture)
            return entry.name;
    return std::nullopt;
}

std::string countedPictures(std::size_t count, std::string_view picture) {
    const auto name = pictureName(picture);
    // Only a count of exactly 1 takes the singular, so 0 gives "0 pictures" and 1 of an unknown
    // picture gives "1 picture".
    const std::string_view word = name ? (count == 1 ? name->one : name->many)
                                       : (count == 1 ? "picture" : "pictures");
    return std::to_string(count) + " " + std::string(word);
}

} // namespace Common

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Common {

// The words for one of the pictures our problems count with (the early-math objects), in the
// singular and the plural: "ball", "balls".
struct PictureName {
    std::string_view one;
    std::string_view many;
};

// The name of a picture (one grapheme cluster), if it is one of ours.
std::optional<PictureName> pictureName(std::string_view picture);

// "1 ball", "3 balls"; a picture without a name is "3 pictures".
std::string countedPictures(std::size_t count, std::string_view picture);

} // namespace Common

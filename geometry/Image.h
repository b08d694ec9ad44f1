#pragma once

#include "geometry/Size.h"

#include <string>

namespace Geometry {

// A picture of the application's resources, named as the backend knows it, with its natural
// size in points.
struct Image {
    std::string name;
    Size size;
    friend bool operator==(const Image&, const Image&) = default;
};

} // namespace Geometry

#pragma once

#include <cstdint>

namespace Rerodi {

// One prime of a factorisation and how many times it divides the number.
struct PrimeFactor {
    std::int64_t prime = 0;
    std::int64_t count = 0;

    friend bool operator==(const PrimeFactor&, const PrimeFactor&) = default;
};

} // namespace Rerodi

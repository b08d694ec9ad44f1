#pragma once

#include <cstdint>
#include <string>

namespace Numerics {

// One prime of a factorisation with its power (at least 1).
struct PrimeFactor {
    std::int64_t prime = 0;
    std::int64_t power = 1;

    // "2" for a power of 1, else "{2}^{3}".
    std::string latex() const {
        if (power == 1)
            return std::to_string(prime);
        return "{" + std::to_string(prime) + "}^{" + std::to_string(power) + "}";
    }

    friend bool operator==(const PrimeFactor&, const PrimeFactor&) = default;
};

} // namespace Numerics

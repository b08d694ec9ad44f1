#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace ZudoVire {

// One cell of a number frame: empty, or a counter in a colour.
class GridItem {
public:
    enum class Kind { fadedOrange, none, orange, blue };

    // An orange counter whose colour carries the given alpha.
    static constexpr GridItem fadedOrange(double alpha) {
        return GridItem(Kind::fadedOrange, alpha);
    }
    static constexpr GridItem none() { return GridItem(Kind::none, 0); }
    static constexpr GridItem orange() { return GridItem(Kind::orange, 0); }
    static constexpr GridItem blue() { return GridItem(Kind::blue, 0); }

    constexpr Kind kind() const { return kind_; }
    // The alpha of a faded counter; 0 for the other cases.
    constexpr double alpha() const { return alpha_; }

    friend constexpr bool operator==(const GridItem&, const GridItem&) = default;

private:
    constexpr GridItem(Kind kind, double alpha) : kind_(kind), alpha_(alpha) {}
    Kind kind_;
    double alpha_;
};

// The case name: "fadedOrange", "none", "orange" or "blue".
std::string_view name(GridItem::Kind kind);

using Grid = std::vector<std::vector<GridItem>>;

// `rows` rows of `columns` copies of one item.
Grid rectangularGrid(std::size_t rows, std::size_t columns, GridItem item);

} // namespace ZudoVire

/*
 * Maps Ionicons cases to and from their camel-case names through two copies of one table generated
 * from the glyph-map macro, with `none` first. Both copies are sorted at compile time: byName
 * serves ioniconByName, and byCodePoint serves ioniconName. The static_asserts stop the build when
 * the map repeats a name or a code point, which would make the binary searches ambiguous.
 * allIonicons returns the unsorted map order.
 */
#include "TessaryKit/Ionicons.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace TessaryKit {

namespace {

struct Entry {
    std::string_view name;
    Ionicons glyph;
};

// The generated glyph count plus one for `none`.
constexpr std::size_t caseCount = TESSARYKIT_IONICONS_GLYPH_COUNT + 1;

constexpr std::array<Entry, caseCount> entriesInMapOrder = {
    {{"none", Ionicons::none},
#define TESSARYKIT_IONICONS_ENTRY(identifier, name, codePoint) {name, Ionicons::identifier},
     TESSARYKIT_IONICONS(TESSARYKIT_IONICONS_ENTRY)
#undef TESSARYKIT_IONICONS_ENTRY
    }};

// A separate array of plain cases, so allIonicons can return a span of Ionicons rather than of
// Entry.
constexpr std::array<Ionicons, caseCount> casesInMapOrder = [] {
    std::array<Ionicons, caseCount> cases{};
    for (std::size_t i = 0; i < caseCount; ++i)
        cases[i] = entriesInMapOrder[i].glyph;
    return cases;
}();

// Both lookups binary-search tables sorted at compile time, so nothing is built at start-up.
template <typename Less> constexpr std::array<Entry, caseCount> sortedEntries(Less less) {
    auto entries = entriesInMapOrder;
    std::sort(entries.begin(), entries.end(), less);
    return entries;
}

constexpr auto byName =
    sortedEntries([](const Entry& a, const Entry& b) { return a.name < b.name; });
constexpr auto byCodePoint = sortedEntries(
    [](const Entry& a, const Entry& b) { return codePoint(a.glyph) < codePoint(b.glyph); });

// On a sorted array, adjacent_find finds any duplicate, because equal keys sort next to each
// other.
constexpr bool distinct(const std::array<Entry, caseCount>& sorted, auto same) {
    return std::adjacent_find(sorted.begin(), sorted.end(), same) == sorted.end();
}
static_assert(distinct(byName, [](const Entry& a, const Entry& b) { return a.name == b.name; }),
              "glyph names must be distinct");
// Equal cases mean equal code points, since each case's value is its code point.
static_assert(distinct(byCodePoint,
                       [](const Entry& a, const Entry& b) { return a.glyph == b.glyph; }),
              "glyph code points must be distinct");

} // namespace

std::span<const Ionicons> allIonicons() {
    return casesInMapOrder;
}

std::string_view ioniconName(Ionicons glyph) {
    const auto it = std::lower_bound(
        byCodePoint.begin(), byCodePoint.end(), codePoint(glyph),
        [](const Entry& entry, char16_t value) { return codePoint(entry.glyph) < value; });
    // lower_bound finds the first entry not below the code point; the equality check rejects
    // values that fall between cases, which then give an empty text.
    return it != byCodePoint.end() && it->glyph == glyph ? it->name : std::string_view();
}

std::optional<Ionicons> ioniconByName(std::string_view camelName) {
    const auto it = std::lower_bound(
        byName.begin(), byName.end(), camelName,
        [](const Entry& entry, std::string_view value) { return entry.name < value; });
    // The match is exact and case-sensitive: "ArrowRightB" finds nothing.
    if (it != byName.end() && it->name == camelName)
        return it->glyph;
    return std::nullopt;
}

} // namespace TessaryKit

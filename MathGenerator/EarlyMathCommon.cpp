/*
 * Shared helpers for the early-math generators. They cover picture lists, text for counts and rows
 * of pictures, number-frame grids, widget options, short parsed documents and number sets. Objects
 * splits its text into graphemes once, and draw or drawRequired pick one picture per problem.
 * plainDocument keeps a per-thread cache of parsed trees keyed by text, which numberDocuments uses
 * for each choice. choicesWidget finds the correct index by the answer's position in the same
 * numbers vector.
 */
#include "MathGenerator/EarlyMathCommon.h"

#include "foundation/PictureNames.h"

#include "Numerics/IntegerMath.h"
#include "foundation/Fatal.h"
#include "foundation/Text.h"

#include <algorithm>
#include <unordered_map>

namespace MathGenerator::EarlyMath {

Objects::Objects(std::string_view text) {
    // Invalid UTF-8 is fatal before splitting. Splitting by grapheme keeps a picture made of
    // several code points as one object, and an empty text gives no pictures.
    if (!Common::isValidUtf8(text))
        Common::fatal("The objects of an early-math generator are not valid UTF-8");
    for (std::string_view picture : Common::graphemes(text))
        pictures_.emplace_back(picture);
}

std::optional<std::string> Objects::draw(const Numerics::Random& random) const {
    if (pictures_.empty())
        return std::nullopt;
    return random.element(pictures_);
}

std::string Objects::drawRequired(const Numerics::Random& random,
                                  std::string_view generator) const {
    // Unlike draw, an empty list is fatal here, and the message names the calling generator.
    if (pictures_.empty())
        Common::fatal(std::string(generator) + " needs at least one object");
    return random.element(pictures_);
}

std::string countedObjects(std::int64_t n, std::string_view object) {
    std::string out = std::to_string(n) + " " + std::string(object);
    // The default objects have names; a caller's own pictures stand on their own.
    if (const auto name = Common::pictureName(object)) {
        out += " ";
        // A count of exactly 1 picks the singular name; any other count picks the plural.
        out += n == 1 ? name->one : name->many;
    }
    return out;
}

std::string run(std::string_view object, std::int64_t n) {
    std::string out;
    if (n <= 0)
        return out;
    out.reserve(object.size() * static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i)
        out.append(object);
    return out;
}

std::string block(std::string_view object, std::int64_t n, std::string_view groupSeparator,
                  std::string_view rowSeparator) {
    if (n <= 0)
        return " ";
    std::string out;
    for (std::int64_t i = 0; i < n; ++i) {
        // Rows of ten are split by rowSeparator and groups of five within a row by groupSeparator.
        // For n = 12 this gives five, a group break, five, a row break, then two.
        if (i > 0 && i % 10 == 0)
            out.append(rowSeparator);
        else if (i % 5 == 0 && i > 0)
            out.append(groupSeparator);
        out.append(object);
    }
    return out;
}

ZudoVire::NumberFrameWidgetOptions
numberFrame(std::int64_t numFrames, bool showNumbers,
            std::initializer_list<std::pair<ZudoVire::GridItem, std::int64_t>> counters) {
    // Only whole rows of five count: 12 frames give 2 rows, or 10 cells.
    std::size_t rows = numFrames > 0 ? static_cast<std::size_t>(numFrames / 5) : 0;
    ZudoVire::NumberFrameWidgetOptions frame(showNumbers, rows, 5, ZudoVire::GridItem::none());
    std::size_t cell = 0;
    const std::size_t cells = rows * 5;
    for (const auto& [item, count] : counters) {
        for (std::int64_t k = 0; k < count && cell < cells; ++k, ++cell)
            frame.grid[rows - 1 - cell / 5][cell % 5] = item;
    }
    return frame;
}

ZudoVire::WidgetOptions numberFrameWidget(ZudoVire::NumberFrameWidgetOptions frame) {
    return ZudoVire::WidgetOptions("number-frame-0", std::move(frame));
}

ZudoVire::ZudoVire plainDocument(std::string text) {
    // Emoji make parsing slow (every picture is its own text run), and number ranges are small,
    // so a few hundred trees cover a whole practice run.
    constexpr std::size_t maxKept = 512;
    thread_local std::unordered_map<std::string, std::vector<ZudoVire::BlockNodePtr>> kept;
    auto found = kept.find(text);
    if (found == kept.end()) {
        // A full cache is cleared as a whole rather than losing one entry; being thread_local, it
        // needs no locking.
        if (kept.size() >= maxKept)
            kept.clear();
        found = kept.emplace(text, ZudoVire::ZudoVire::parse(text)).first;
    }
    // text is moved only after serving as the lookup key, and the parsed nodes come from the cache
    // entry.
    return ZudoVire::ZudoVire(std::move(text), found->second);
}

std::vector<ZudoVire::ZudoVire> numberDocuments(std::string_view prefix,
                                                const std::vector<std::int64_t>& numbers) {
    std::vector<ZudoVire::ZudoVire> documents;
    documents.reserve(numbers.size());
    for (std::int64_t number : numbers)
        documents.push_back(plainDocument(std::string(prefix) + std::to_string(number)));
    return documents;
}

ZudoVire::WidgetOptions choicesWidget(std::vector<ZudoVire::ZudoVire> choices,
                                      const std::vector<std::int64_t>& numbers,
                                      std::int64_t answer) {
    auto found = std::find(numbers.begin(), numbers.end(), answer);
    // A missing answer gets an index past the end, which the options reject as fatal.
    auto index = found - numbers.begin();
    return ZudoVire::WidgetOptions(
        "choices-0", ZudoVire::ChoicesWidgetOptions(std::move(choices), index,
                                                    ZudoVire::CheckMode::automatic, true));
}

ZudoVire::WidgetOptions checkWidget() {
    return ZudoVire::WidgetOptions("check-0", ZudoVire::CheckWidgetOptions{false, false});
}

TextAttributes countingLineAttributes() {
    return TextAttributes{Font::monospaced(18.0, FontWeight::medium), NamedColor::label,
                          std::nullopt};
}

std::vector<std::int64_t> numberSet(const Numerics::Random& random, Numerics::ClosedRange range,
                                    Numerics::ClosedRange countRange, bool consecutive) {
    std::vector<std::int64_t> set;
    if (consecutive) {
        std::int64_t start = 0;
        std::int64_t count = 0;
        do {
            // Start and count are redrawn until the whole run start...start + count - 1 fits in
            // range; range 1...10 rejects start 9 with count 3. The run is then shuffled.
            start = random.uniform(range);
            count = random.uniform(countRange);
        } while (!range.contains(Numerics::checkedAdd(start, Numerics::checkedSubtract(count, 1))));
        for (std::int64_t i = 0; i < count; ++i)
            set.push_back(start + i);
        random.shuffle(set);
        return set;
    }
    std::int64_t count = random.uniform(countRange);
    // Draws until count distinct values are collected, so counts in countRange must not exceed the
    // number of values in range, or the loop never ends. The values stay in draw order.
    while (static_cast<std::int64_t>(set.size()) < count) {
        std::int64_t value = random.uniform(range);
        if (std::find(set.begin(), set.end(), value) == set.end())
            set.push_back(value);
    }
    return set;
}

} // namespace MathGenerator::EarlyMath

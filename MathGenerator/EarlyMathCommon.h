#pragma once

#include "MathGenerator/AttributedString.h"
#include "Numerics/Random.h"
#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVire/GridItem.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVire/ZudoVire.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Pieces shared by the early-math generators: pictures of objects, number frames, number
// choices and the fonts of their counting explanations.

namespace MathGenerator::EarlyMath {

inline constexpr std::string_view defaultObjects =
    "\U0001F34E\U0001F68C\U0001F682\U0001F34C\U0001F34F\U0001F697\u26BD";

// The pictures of an `objects` text, one per extended grapheme cluster, split once when the
// generator is made so each problem only draws an index.
class Objects {
public:
    // Text that is not valid UTF-8 is a programming error and stops the program.
    explicit Objects(std::string_view text);

    bool empty() const { return pictures_.empty(); }
    const std::vector<std::string>& pictures() const { return pictures_; }

    // One picture, drawn uniformly; nothing (and no draw) when there are none.
    std::optional<std::string> draw(const Numerics::Random& random) const;
    // One picture for a generator that cannot do without; none is a programming error.
    std::string drawRequired(const Numerics::Random& random, std::string_view generator) const;

private:
    std::vector<std::string> pictures_;
};

// How many objects, as a child reads it: the count, the picture and its name in the right
// number ("1 ⚽ ball", "12 🍎 apples"); a picture we have no name for stays on its own
// ("3 🦄").
std::string countedObjects(std::int64_t n, std::string_view object);

// The object repeated n times, nothing between (nothing for n <= 0).
std::string run(std::string_view object, std::int64_t n);

// n objects in rows of ten, each row in groups of five joined by `groupSeparator`, the rows
// joined by `rowSeparator`; a single blank for no objects.
std::string block(std::string_view object, std::int64_t n, std::string_view groupSeparator,
                  std::string_view rowSeparator);

// A number frame of numFrames / 5 rows of five cells. The counters fill it from the bottom row
// up, each row left to right, colour after colour in the given order; counters past the last
// cell are dropped and the remaining cells stay empty.
ZudoVire::NumberFrameWidgetOptions
numberFrame(std::int64_t numFrames, bool showNumbers,
            std::initializer_list<std::pair<ZudoVire::GridItem, std::int64_t>> counters);

// "number-frame-0" bound to the frame.
ZudoVire::WidgetOptions numberFrameWidget(ZudoVire::NumberFrameWidgetOptions frame);

// A document without widgets (a number, a row of pictures). The same few texts come up again and
// again, so their parsed trees are kept (a bounded number per thread) and shared: each call
// still makes a new document with its own identity.
ZudoVire::ZudoVire plainDocument(std::string text);

// One document per number: the prefix of hash marks followed by the number.
std::vector<ZudoVire::ZudoVire> numberDocuments(std::string_view prefix,
                                                const std::vector<std::int64_t>& numbers);

// "choices-0" bound to the choices, the answer being the first whose number equals `answer`.
ZudoVire::WidgetOptions choicesWidget(std::vector<ZudoVire::ZudoVire> choices,
                                      const std::vector<std::int64_t>& numbers,
                                      std::int64_t answer);

// "check-0" with neither a try-again nor a reveal button.
ZudoVire::WidgetOptions checkWidget();

// The look of counting lines: monospaced 18 points, medium weight, the label colour.
TextAttributes countingLineAttributes();

// A set of values for ordering and matching: with `consecutive` a shuffled run of consecutive
// values, otherwise distinct values in the order first drawn.
std::vector<std::int64_t> numberSet(const Numerics::Random& random, Numerics::ClosedRange range,
                                    Numerics::ClosedRange countRange, bool consecutive);

} // namespace MathGenerator::EarlyMath

/*
 * Reads widget options written as JSON into ZudoVire::WidgetOptions, and fails with a
 * WidgetsJsonError whose message starts with a dotted path such as
 * "widgets[2].choices[0].content". readWidgetsJson parses the text and passes the array to
 * readWidgets, which hands each element to widget. widget chooses a reader by the "kind" string.
 * Kinds whose items are whole documents (choices, orderer items, matcher sides) go through
 * documents and document, which call readWidgets again one level deeper, so maxDepth bounds the
 * recursion. Each small reader takes the path so far and adds the member name before failing.
 * Absent or null optional members take defaults.
 */
#include "tools/render/WidgetsJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Render {

namespace {

using json = nlohmann::json;

// Nested item documents may carry widgets of their own; hostile nesting stops here.
constexpr int maxDepth = 8;

// Every error in this file passes through here, so each message reads "path: problem". It is
// noreturn, so readers whose last statement is a call to fail need no return after it.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw WidgetsJsonError(where + ": " + what);
}

// A required member. When it is missing, the error is reported at the enclosing object's path,
// with the member's name in the message, not at path.name.
const json& member(const json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end())
        fail(where, std::string("missing \"") + name + "\"");
    return *found;
}

// Only JSON strings are accepted; a number or boolean is refused, not converted to text.
std::string text(const json& value, const std::string& where) {
    if (!value.is_string())
        fail(where, "expected a string");
    return value.get<std::string>();
}

// An absent member and a null member both give the fallback. Any other non-boolean value, such as
// 1 or "true", is refused under path.name.
bool flag(const json& object, const char* name, const std::string& where, bool fallback) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return fallback;
    if (!found->is_boolean())
        fail(where + "." + name, "expected true or false");
    return found->get<bool>();
}

// An absent or null member gives nullopt. Integers and floating values both count. The finiteness
// test also refuses any value that converts to an infinite double.
std::optional<double> number(const json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_number() || !std::isfinite(found->get<double>()))
        fail(where + "." + name, "expected a number");
    return found->get<double>();
}

// An absent or null member means automatic. Otherwise the string must equal ZudoVire::name of one
// of the three modes, and each is tried in turn.
ZudoVire::CheckMode checkMode(const json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return ZudoVire::CheckMode::automatic;
    const std::string mode = text(*found, where + "." + name);
    for (const auto candidate : {ZudoVire::CheckMode::automatic, ZudoVire::CheckMode::always,
                                 ZudoVire::CheckMode::ignore})
        if (ZudoVire::name(candidate) == mode)
            return candidate;
    // Reached only when no mode's name matched the string.
    fail(where + "." + name, "expected \"auto\", \"always\" or \"ignore\"");
}

// Declared ahead of its definition because document calls it and it calls widget, which calls
// document again: the readers are mutually recursive.
std::vector<ZudoVire::WidgetOptions> readWidgets(const json& widgets, const std::string& where,
                                                 int depth);

// A plain string becomes a document with no widgets. An object needs both "content" and "widgets",
// and its widgets are read one depth deeper. Any other JSON type falls through to the final fail.
ZudoVire::ZudoVire document(const json& value, const std::string& where, int depth) {
    try {
        if (value.is_string())
            return ZudoVire::ZudoVire(value.get<std::string>());
        if (value.is_object())
            return ZudoVire::ZudoVire(text(member(value, "content", where), where + ".content"),
                                      readWidgets(member(value, "widgets", where),
                                                  where + ".widgets", depth + 1));
    } catch (const WidgetsJsonError&) {
        // Rethrown first and unchanged, so the more precise inner path survives. WidgetsJsonError
        // is also a std::exception, so the general handler below would otherwise prefix it again
        // with this outer path.
        throw;
    } catch (const std::exception& error) {
        // Errors the ZudoVire constructor throws are turned into WidgetsJsonError at this
        // document's path.
        fail(where, error.what());
    }
    fail(where, "expected a text or {\"content\", \"widgets\"}");
}

std::vector<ZudoVire::ZudoVire> documents(const json& object, const char* name,
                                          const std::string& where, int depth) {
    // A required array. Each element's path carries its index, e.g. "widgets[0].items[3]". depth
    // is passed on unchanged, because document adds one only when it reads nested widgets.
    const json& list = member(object, name, where);
    if (!list.is_array())
        fail(where + "." + name, "expected an array");
    std::vector<ZudoVire::ZudoVire> result;
    for (std::size_t i = 0; i < list.size(); ++i)
        result.push_back(document(list[i], where + "." + name + "[" + std::to_string(i) + "]", depth));
    return result;
}

// Answers name items by content: each answer entry is the first item with that content.
std::vector<ZudoVire::ZudoVire> answerOf(const json& object, const std::vector<ZudoVire::ZudoVire>& items,
                                         const std::string& where) {
    const json& list = member(object, "answer", where);
    if (!list.is_array())
        fail(where + ".answer", "expected an array");
    std::vector<ZudoVire::ZudoVire> answer;
    // An empty array gives an empty answer. Each entry's content is compared with the items'
    // contents in order. With items "a", "b", "a", the entry "a" always yields a copy of item 0.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + ".answer[" + std::to_string(i) + "]";
        const json& entry = list[i];
        const std::string content =
            entry.is_object() ? text(member(entry, "content", at), at) : text(entry, at);
        const ZudoVire::ZudoVire* match = nullptr;
        for (const auto& item : items)
            if (item.content() == content) {
                match = &item;
                break;
            }
        if (!match)
            fail(at, "is not one of the items");
        answer.push_back(*match);
    }
    return answer;
}

// An absent or null member gives nullopt. The five bounds are each optional numbers, read in the
// order the FrameConstraints aggregate lists them.
std::optional<ZudoVire::FrameConstraints> frameConstraints(const json& object, const std::string& where) {
    const auto found = object.find("frameConstraints");
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_object())
        fail(where + ".frameConstraints", "expected an object");
    const std::string at = where + ".frameConstraints";
    return ZudoVire::FrameConstraints{number(*found, "minHeight", at), number(*found, "maxHeight", at),
                                      number(*found, "minWidth", at), number(*found, "maxWidth", at),
                                      number(*found, "aspectRatio", at)};
}

// Strips spaces, tabs, newlines and carriage returns from both ends. For "  3/4\n": first is 2,
// last is 4, so substr(2, 3) gives "3/4". A string that is all blanks gives an empty string.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\n\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\n\r") - first + 1);
}

ZudoVire::GridItem gridItem(const json& cell, const std::string& where) {
    // The object form accepts only a fadedOrange alpha from 0 to 1 inclusive; a missing or null
    // alpha fails the same way. Other members of the cell are not read.
    if (cell.is_object()) {
        const auto alpha = number(cell, "fadedOrange", where);
        if (!alpha || *alpha < 0 || *alpha > 1)
            fail(where, "expected {\"fadedOrange\": alpha from 0 to 1}");
        return ZudoVire::GridItem::fadedOrange(*alpha);
    }
    // A string cell must name one of the three plain cells exactly.
    const std::string name = text(cell, where);
    if (name == "none")
        return ZudoVire::GridItem::none();
    if (name == "orange")
        return ZudoVire::GridItem::orange();
    if (name == "blue")
        return ZudoVire::GridItem::blue();
    fail(where, "expected \"none\", \"orange\", \"blue\" or {\"fadedOrange\": alpha}");
}

// A fraction as quennet-cli prints it: "3/4", or "1 3/4" with a whole part. The widgets divide
// by the denominator, so 0 is refused here rather than on screen.
Rerodi::Fraction fraction(const json& value, const std::string& where) {
    const auto read = Rerodi::Fraction::fromText(text(value, where));
    // On top of the text having to parse, the denominator must be positive and no part may be
    // negative.
    if (!read || read->denominator <= 0 || read->numerator < 0 || read->whole < 0)
        fail(where, "expected a fraction such as \"3/4\" or \"1 3/4\"");
    return *read;
}

std::optional<Rerodi::Fraction> optionalFraction(const json& object, const char* name,
                                                 const std::string& where) {
    // An absent or null member gives nullopt. Anything else must be a valid fraction string.
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    return fraction(*found, where + "." + name);
}

// The most divisions a learner may ask for; a huge number would ask for that many pieces.
constexpr double divisionsLimit = 1000;

// Defaults to 12 when absent or null. Otherwise it must be a whole value from 1 to 1000: 2.5 and 0
// fail, while 1000.0 passes. The cast to int is then exact.
int maxDivisions(const json& object, const std::string& where) {
    const auto value = number(object, "maxDivisions", where);
    if (!value)
        return 12;
    if (*value < 1 || *value > divisionsLimit || *value != std::floor(*value))
        fail(where + ".maxDivisions", "expected a whole number from 1 to 1000");
    return int(*value);
}

std::optional<std::uint64_t> seed(const json& object, const std::string& where) {
    const auto found = object.find("numeratorRngSeed");
    if (found == object.end() || found->is_null())
        return std::nullopt;
    // Only unsigned JSON integers pass. The parser stores -1 as a signed integer and 1.0 as a
    // float, so both are refused.
    if (!found->is_number_unsigned())
        fail(where + ".numeratorRngSeed", "expected a whole number from 0 to 2^64 - 1");
    return found->get<std::uint64_t>();
}

// Pieces and slices are drawn one by one; a fraction that would need thousands of them is no
// preview anyone wants, and would only stall the tool.
void checkDrawable(const Rerodi::Fraction& f, const std::string& where) {
    // Bounds the denominator by divisionsLimit and the whole part by 100. For example "3/1001"
    // fails, and so does "101 1/2".
    if (f.denominator > std::int64_t(divisionsLimit) || f.whole > 100)
        fail(where, "is too large to draw (at most 100 wholes and 1000 divisions)");
}

// The chocolate and pizza readers share this code: both option types take the shown fraction, the
// optional answer, isInteractive (default true), showDivisions (default false), maxDivisions and
// the seed, in that order.
template <class Options>
ZudoVire::WidgetOptions fractionShape(const std::string& id, const json& object,
                                      const std::string& where) {
    const Rerodi::Fraction shown = fraction(member(object, "fraction", where), where + ".fraction");
    checkDrawable(shown, where + ".fraction");
    const auto answer = optionalFraction(object, "answerFraction", where);
    if (answer)
        checkDrawable(*answer, where + ".answerFraction");
    return {id, Options(shown, answer, flag(object, "isInteractive", where, true),
                        flag(object, "showDivisions", where, false), maxDivisions(object, where),
                        seed(object, where))};
}

ZudoVire::WidgetOptions numberLine(const std::string& id, const json& object,
                                   const std::string& where) {
    const Rerodi::Fraction shown = fraction(member(object, "fraction", where), where + ".fraction");
    checkDrawable(shown, where + ".fraction");
    const auto answer = optionalFraction(object, "answerFraction", where);
    if (answer)
        checkDrawable(*answer, where + ".answerFraction");
    // Without a "range" member the line runs from 0 to 1.
    double lower = 0;
    double upper = 1;
    if (const auto range = object.find("range"); range != object.end() && !range->is_null()) {
        const std::string at = where + ".range";
        if (!range->is_object())
            fail(at, "expected {\"lowerBound\", \"upperBound\"}");
        const auto lo = number(*range, "lowerBound", at);
        const auto hi = number(*range, "upperBound", at);
        // A given range needs both bounds, with lower strictly below upper and at most 100 between
        // them. For example, 0 to 100 passes and 0 to 100.5 fails.
        if (!lo || !hi || !(*lo < *hi) || *hi - *lo > 100)
            fail(at, "expected lowerBound below upperBound, at most 100 apart");
        lower = *lo;
        upper = *hi;
    }
    // One tick per division across the range.
    for (const auto& f : {std::optional(shown), answer})
        if (f && (upper - lower) * double(f->denominator) > 2 * divisionsLimit)
            fail(where, "has too many divisions across its range to draw (at most 2000)");
    // Left unset when the member is absent or null, so the widget can tell "no text" apart from an
    // empty string.
    std::optional<std::string> fractionText;
    if (const auto t = object.find("fractionText"); t != object.end() && !t->is_null())
        fractionText = text(*t, where + ".fractionText");
    std::optional<bool> showPoint;
    // Stays nullopt when absent or null, so the widget can tell unset apart from false. The true
    // passed as fallback is never used, because presence has already been checked.
    if (const auto p = object.find("showPoint"); p != object.end() && !p->is_null())
        showPoint = flag(object, "showPoint", where, true);
    return {id, ZudoVire::FractionNumLineWidgetOptions(
                    shown, answer, ZudoVire::ClosedRange(lower, upper), std::move(fractionText),
                    flag(object, "isInteractive", where, true), showPoint,
                    flag(object, "showDivisions", where, false), maxDivisions(object, where),
                    flag(object, "flashPoint", where, false))};
}

ZudoVire::WidgetOptions widget(const json& object, const std::string& where, int depth) {
    if (!object.is_object())
        fail(where, "expected an object");
    const std::string id = text(member(object, "id", where), where + ".id");
    // "kind" must be present, but it may be null, which is handled before it is read as text.
    const json& kindValue = member(object, "kind", where);
    // A reference bound to nothing stays unbound, so its widget shows its error line.
    if (kindValue.is_null())
        return {id, ZudoVire::makeOptions(std::string("nil"))};
    const std::string kind = text(kindValue, where + ".kind");
    // Kinds are matched as exact strings; an unknown kind reaches the final fail at the .kind
    // path.
    if (kind == "ChoicesWidgetOptions") {
        auto choices = documents(object, "choices", where, depth);
        const auto index = number(object, "answerIndex", where);
        // Must be a whole index below the number of choices. With 3 choices, 2 passes, while 3 and
        // 1.5 fail. With no choices, every index fails.
        if (!index || *index < 0 || *index >= double(choices.size()) || *index != std::floor(*index))
            fail(where + ".answerIndex", "expected the index of one of the choices");
        return {id, ZudoVire::ChoicesWidgetOptions(std::move(choices), std::ptrdiff_t(*index),
                                                   checkMode(object, "checkMode", where),
                                                   flag(object, "compactVertical", where, false))};
    }
    if (kind == "KeyboardInputWidgetOptions") {
        ZudoVire::KeyboardInputWidgetOptions o;
        o.answer = text(member(object, "answer", where), where + ".answer");
        // Unlike most optional members, a null here is not skipped: text refuses it.
        if (const auto example = object.find("exampleAnswer"); example != object.end())
            o.exampleAnswer = text(*example, where + ".exampleAnswer");
        o.checkMode = checkMode(object, "checkMode", where);
        // Read with the same reader as checkMode, so it takes the same three names and defaults to
        // automatic.
        o.checkButton = checkMode(object, "checkButton", where);
        // The answer is trimmed once, when the lambda is made. An answer of " 3/4 " accepts
        // "3/4\n" but not "3 / 4".
        o.isCorrect = [answer = trimmed(o.answer)](const std::string& input) {
            return trimmed(input) == answer;
        };
        return {id, std::move(o)};
    }
    if (kind == "OrdererWidgetOptions") {
        ZudoVire::OrdererWidgetOptions o;
        o.items = documents(object, "items", where, depth);
        // Items must be read first, because answerOf matches answer entries against them.
        o.answer = answerOf(object, o.items, where);
        o.vertical = flag(object, "vertical", where, false);
        o.frameConstraints = frameConstraints(object, where);
        return {id, std::move(o)};
    }
    if (kind == "MatcherWidgetOptions") {
        ZudoVire::MatcherWidgetOptions o;
        o.left = documents(object, "left", where, depth);
        o.right = documents(object, "right", where, depth);
        // A matcher's answer is matched against the right-hand column only.
        o.answer = answerOf(object, o.right, where);
        o.vertical = flag(object, "vertical", where, false);
        o.frameConstraints = frameConstraints(object, where);
        return {id, std::move(o)};
    }
    if (kind == "CheckWidgetOptions")
        return {id, ZudoVire::CheckWidgetOptions{flag(object, "showTryAgain", where, false),
                                                 flag(object, "showReveal", where, false)}};
    if (kind == "MathInputWidgetOptions") {
        ZudoVire::MathInputWidgetOptions o;
        o.answer = text(member(object, "answer", where), where + ".answer");
        // Optional; nullopt when absent or null.
        o.width = number(object, "width", where);
        o.isCorrect = [answer = trimmed(o.answer)](const std::string& input) {
            return trimmed(input) == answer;
        };
        return {id, std::move(o)};
    }
    if (kind == "NumberFrameWidgetOptions") {
        // An array of row arrays. Rows are not checked against each other's length, and an empty
        // row is accepted.
        const json& rows = member(object, "grid", where);
        if (!rows.is_array())
            fail(where + ".grid", "expected rows of cells");
        ZudoVire::Grid grid;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string at = where + ".grid[" + std::to_string(r) + "]";
            if (!rows[r].is_array())
                fail(at, "expected a row of cells");
            std::vector<ZudoVire::GridItem> row;
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                row.push_back(gridItem(rows[r][c], at + "[" + std::to_string(c) + "]"));
            grid.push_back(std::move(row));
        }
        return {id, ZudoVire::NumberFrameWidgetOptions(flag(object, "showNumbers", where, false),
                                                       std::move(grid))};
    }
    if (kind == "FractionChocoWidgetOptions")
        return fractionShape<ZudoVire::FractionChocoWidgetOptions>(id, object, where);
    if (kind == "FractionPizzaWidgetOptions")
        return fractionShape<ZudoVire::FractionPizzaWidgetOptions>(id, object, where);
    if (kind == "FractionNumLineWidgetOptions")
        return numberLine(id, object, where);
    fail(where + ".kind", "\"" + kind + "\" is not a kind of widget options");
}

std::vector<ZudoVire::WidgetOptions> readWidgets(const json& widgets, const std::string& where,
                                                 int depth) {
    // The depth check runs before the type check. The top level is depth 0, so widgets can nest 8
    // levels below it and the ninth level fails.
    if (depth > maxDepth)
        fail(where, "widgets nested too deeply");
    if (!widgets.is_array())
        fail(where, "expected an array of widgets");
    std::vector<ZudoVire::WidgetOptions> result;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        result.push_back(widget(widgets[i], where + "[" + std::to_string(i) + "]", depth));
    return result;
}

} // namespace

// Entry point. Parser errors become WidgetsJsonError with a "not JSON:" prefix.
std::vector<ZudoVire::WidgetOptions> readWidgetsJson(std::string_view text) {
    json root;
    try {
        // Depth is limited by the reader itself: objects nest only as far as the widgets do.
        root = json::parse(text);
    } catch (const json::exception& error) {
        throw WidgetsJsonError(std::string("not JSON: ") + error.what());
    }
    // An object root must have "widgets"; when it is missing, the message begins "widgets file:".
    // Every other root goes to readWidgets, which refuses anything that is not an array.
    if (root.is_object())
        return readWidgets(member(root, "widgets", "widgets file"), "widgets", 0);
    return readWidgets(root, "widgets", 0);
}

} // namespace Render

/*
 * Measures and draws the nodes of a typeset formula, and maps between index paths and caret
 * places. Each display's position is relative to its parent, so inkBounds and draw add that
 * position on the way down the tree, and a ListDisplay hands its children origin plus its own
 * position. caretPosition follows an IndexPath's steps through the atoms' nested lists, adding
 * each nested list's position as it returns. closestIndex runs the other way: it appends a step
 * for each nested list under the point, then sets the index. errorDisplay builds a list holding
 * one red text line.
 */
#include "MathKit/layout/Display.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MathKit {

// Unions the font's ink box of each glyph, moved by the run's position plus the glyph's origin, so
// the result is in the parent's coordinates. Glyphs whose box has neither width nor height are
// skipped, so a space does not stretch the union. A run with no inked glyph returns Rect::null.
Geometry::Rect GlyphRunDisplay::inkBounds() const {
    Geometry::Rect ink = Geometry::Rect::null;
    for (const PlacedGlyph& placed : glyphs) {
        const Geometry::Rect glyph = font.bounds(placed.glyph);
        if (glyph.width() > 0 || glyph.height() > 0)
            ink = ink.unionWith(glyph.offset(position.toVec() + placed.origin.toVec()));
    }
    return ink;
}

// Places all outlines at origin + position + the glyph's origin and gathers them into one path,
// which is filled once in the colour resolved for the context's appearance. An empty run returns
// before a path is begun.
void GlyphRunDisplay::draw(Geometry::GraphicsContext& context, Geometry::Point origin) const {
    if (glyphs.empty())
        return;
    const Geometry::Point at = origin + position.toVec();
    context.beginPath();
    for (const PlacedGlyph& placed : glyphs)
        context.addPath(font.glyphPath(placed.glyph, at + placed.origin.toVec()));
    context.setFillColor(color.resolve(context.appearance()));
    context.drawPath(Geometry::DrawMode::fill);
}

Geometry::Rect TextLineDisplay::inkBounds() const {
    // Colour glyphs (emoji) may have no outline; their box stands in for their ink.
    const Geometry::Rect outline = line->glyphPathBounds();
    Geometry::Rect ink = bounds();
    if (outline.width() > 0 || outline.height() > 0)
        ink = ink.unionWith(outline.offset(position.toVec()));
    return ink;
}

void TextLineDisplay::draw(Geometry::GraphicsContext& context, Geometry::Point origin) const {
    // drawTextLine draws at the text position, so the position must be set first.
    context.setTextPosition(origin + position.toVec());
    context.drawTextLine(*line);
}

Geometry::Rect RuleDisplay::inkBounds() const {
    return bounds();
}

// The box is in the parent's coordinates; origin moves it into the context's.
void RuleDisplay::draw(Geometry::GraphicsContext& context, Geometry::Point origin) const {
    context.setFillColor(color.resolve(context.appearance()));
    context.fillRect(bounds().offset(origin.toVec()));
}

// The first nested list of the kind wins; nullptr when the atom has none, which caretPosition
// takes as a path that names no place.
const ListDisplay* AtomSlot::subList(SubListKind kind) const {
    for (const SubListDisplay& sub : subLists)
        if (sub.kind == kind)
            return sub.display;
    return nullptr;
}

// Children's ink is in this list's coordinates, so the union is moved by position into the
// parent's; an empty union is returned unmoved.
Geometry::Rect ListDisplay::inkBounds() const {
    Geometry::Rect ink = Geometry::Rect::null;
    for (const auto& child : children)
        ink = ink.unionWith(child->inkBounds());
    return ink.isEmpty() ? ink : ink.offset(position.toVec());
}

void ListDisplay::draw(Geometry::GraphicsContext& context, Geometry::Point origin) const {
    const Geometry::Point at = origin + position.toVec();
    for (const auto& child : children)
        child->draw(context, at);
}

std::optional<CaretPosition> ListDisplay::caretPosition(const IndexPath& path) const {
    return caretPosition(path, 0);
}

// `step` counts how many of path.steps have been followed. Once all are, path.index is a place in
// this list from 0 to atoms.size(): index i stands at atom i's x0 and atoms.size() at the last
// atom's x1. Example: atoms with x0 0, 5, 12 and a last x1 of 20 give x 5 for index 1, x 20 for
// index 3, and nothing for index 4. The caret sits on the baseline, y 0.
std::optional<CaretPosition> ListDisplay::caretPosition(const IndexPath& path,
                                                        std::size_t step) const {
    if (step == path.steps.size()) {
        if (path.index > atoms.size())
            return std::nullopt;
        double x = 0;
        if (path.index < atoms.size())
            x = atoms[path.index].x0;
        else if (!atoms.empty())
            x = atoms.back().x1;
        return CaretPosition{{x, 0}, caretAscent, caretDescent};
    }
    const IndexStep& s = path.steps[step];
    if (s.atom >= atoms.size())
        return std::nullopt;
    const ListDisplay* sub = atoms[s.atom].subList(s.list);
    if (!sub)
        return std::nullopt;
    // The nested list's caret is in its own coordinates; its position moves it into this list's.
    auto caret = sub->caretPosition(path, step + 1);
    if (caret)
        caret->point += sub->position.toVec();
    return caret;
}

IndexPath ListDisplay::closestIndex(Geometry::Point point) const {
    IndexPath path;
    closestIndex(point, path);
    return path;
}

namespace {

// How far value lies outside the closed range, 0 inside. Example: range 5 to 9 gives 2 for both 3
// and 11.
double distanceToRange(double value, double min, double max) {
    if (value < min)
        return min - value;
    if (value > max)
        return value - max;
    return 0;
}

} // namespace

// Appends one step per nested list it descends into and ends by setting path.index; an empty list
// gives index 0.
void ListDisplay::closestIndex(Geometry::Point point, IndexPath& path) const {
    if (atoms.empty()) {
        path.index = 0;
        return;
    }
    // The slot horizontally nearest; the first of equals.
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const double d = distanceToRange(point.x, std::min(atoms[i].x0, atoms[i].x1),
                                         std::max(atoms[i].x0, atoms[i].x1));
        // Strict less keeps the first of equally near slots.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const AtomSlot& slot = atoms[nearest];
    // A nested list under the point (horizontally) takes the tap; of several, the one nearest
    // vertically: the numerator or the denominator, the superscript or the subscript.
    const ListDisplay* chosen = nullptr;
    SubListKind chosenKind = SubListKind::numerator;
    double chosenDistance = std::numeric_limits<double>::infinity();
    // Empty lists have no width; a little slack keeps them reachable.
    const double slack = 0.1 * fontSize;
    for (const SubListDisplay& sub : slot.subLists) {
        const Geometry::Rect box = sub.display->bounds();
        if (distanceToRange(point.x, box.x0 - slack, box.x1 + slack) > 0)
            continue;
        // Inside the box the distance is 0, so with strict less the first nested list containing
        // the point keeps it.
        const double d = distanceToRange(point.y, box.y0, box.y1);
        if (d < chosenDistance) {
            chosenDistance = d;
            chosen = sub.display;
            chosenKind = sub.kind;
        }
    }
    if (chosen) {
        path.steps.push_back(IndexStep{nearest, chosenKind});
        // Subtracting the nested list's position puts the point in its coordinates, the reverse of
        // caretPosition's addition.
        chosen->closestIndex(point - chosen->position.toVec(), path);
        return;
    }
    // Only the nucleus is halved; when nucleusEnd is not past x0 the whole slot is. Example: x0 10
    // and nucleusEnd 18 give a middle of 14, so x 13 puts the caret before the atom and x 15, or
    // any x over the scripts, after it.
    const double end = slot.nucleusEnd > slot.x0 ? slot.nucleusEnd : slot.x1;
    const double middle = (slot.x0 + end) / 2;
    path.index = point.x < middle ? nearest : nearest + 1;
}

// When typesetting fails the list has no child and zero size but still holds the message. Sizes
// are clamped at 0, and the caret reaches as far as the line does.
std::shared_ptr<ListDisplay> errorDisplay(std::string message, double fontSize,
                                          const Geometry::TextLayout& textLayout) {
    auto display = std::make_shared<ListDisplay>();
    display->fontSize = fontSize;
    display->error = std::move(message);
    Geometry::TextAttributes attributes;
    attributes.font.size = fontSize;
    attributes.color = Geometry::semanticColor(Geometry::SemanticColor::systemRed);
    if (auto line = textLayout.typeset(Geometry::AttributedText(display->error, attributes))) {
        auto text = std::make_unique<TextLineDisplay>(line);
        display->width = text->width = std::max(0.0, line->width());
        display->ascent = text->ascent = std::max(0.0, line->ascent());
        display->descent = text->descent = std::max(0.0, line->descent());
        display->children.push_back(std::move(text));
    }
    display->caretAscent = display->ascent;
    display->caretDescent = display->descent;
    return display;
}

} // namespace MathKit

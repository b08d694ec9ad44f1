#pragma once

#include "ZudoVire/Node.h"
#include "ZudoVire/WidgetOptions.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ZudoVire {

// A widget kind: the name written in references, the option record it expects, and the end of
// the line shown in place of the widget when the node carries anything else.
struct WidgetKind {
    std::string_view name;        // e.g. "choices"
    std::size_t recordIndex;      // the record's alternative in OptionRecord
    std::string_view recordName;  // the record's type name, e.g. "ChoicesWidgetOptions"
    std::string_view errorSuffix; // e.g. " is not a choices widget"
    // Core kinds come with every ZudoVire view; the others come with the manipulative widgets.
    bool core;

    // Whether the value is this kind's option record.
    bool holdsRecord(const OptionsPtr& options) const {
        return options && options->value.index() == recordIndex;
    }
};

// The ten kinds: the five core ones first, then the manipulative ones.
std::span<const WidgetKind> widgetKinds();

// The kind of a reference name; null when no widget has that name.
const WidgetKind* findWidgetKind(std::string_view name);

// The kind whose record the value holds; null for anything else, absent options included.
const WidgetKind* widgetKindOfRecord(const OptionsPtr& options);

// The record of a node's options, or null when they are absent or of another type.
template <class Record> const Record* optionsAs(const WidgetNode& node) {
    return node.options ? std::get_if<Record>(&node.options->value) : nullptr;
}

// Describes an option value that may be absent: "nil" when absent; otherwise "Optional(...)"
// around the record's type name for option records, or the foreign value's description.
std::string describeOptional(const OptionsPtr& value);

// The line shown in place of a widget whose options are not of its kind's record: core kinds
// begin with the description of the node's options, the others with the widget id.
std::string wrongOptionsLine(const WidgetKind& kind, const WidgetNode& node);

} // namespace ZudoVire

#pragma once

#include "ZudoVire/WidgetOptions.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Widget options written in the JSON form `quennet-cli generate` prints for a statement's
// widgets, read back so an author can preview any text with real widgets. Plain C++, so the
// fuzz target reaches it.
namespace Render {

class WidgetsJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text is a JSON array of widget objects, or an object with a "widgets" array (a whole
// generated problem line). Throws WidgetsJsonError naming what is wrong and where. Answers of
// orderers and matchers are matched to their items by content; keyboard and math inputs judge
// a typed answer by its trimmed text.
std::vector<ZudoVire::WidgetOptions> readWidgetsJson(std::string_view text);

} // namespace Render

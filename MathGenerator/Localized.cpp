/*
 * A thin forwarder to the common string-table lookup, so generators share one localisation entry
 * point.
 */
#include "MathGenerator/Localized.h"

namespace MathGenerator {

std::string localized(std::string_view table, std::string_view key,
                      std::initializer_list<Common::FormatArgument> arguments) {
    return Common::localizedString(table, key, arguments);
}

} // namespace MathGenerator

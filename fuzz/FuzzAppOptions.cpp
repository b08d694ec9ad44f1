// The app's command line, split at zero bytes: any arguments give options or an error whose
// message is one line, never a crash; accepted values are in range, and routes are checked
// against the catalog without stopping.
#include "FuzzArguments.h"
#include "Velquor/AppOptions.h"
#include "Velquor/catalog/Catalog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = fuzzArguments(data, size);
    const auto result = Velquor::parseAppOptions(args);
    if (const auto* error = std::get_if<Velquor::OptionsError>(&result)) {
        if (error->message.empty() || error->message.find('\n') != std::string::npos)
            __builtin_trap();
        return 0;
    }
    const auto& options = std::get<Velquor::AppOptions>(result);
    if (options.size && (options.size->width < Velquor::minimumWindowSide ||
                         options.size->width > Velquor::maximumWindowSide ||
                         options.size->height < Velquor::minimumWindowSide ||
                         options.size->height > Velquor::maximumWindowSide))
        __builtin_trap();
    if (options.screenshot && options.screenshot->empty())
        __builtin_trap();
    if (options.route.isVariations() && options.route.chapter.empty())
        __builtin_trap();
    if (options.route.screen == Velquor::RouteScreen::video && options.route.variationKey.empty())
        __builtin_trap();
    if (const auto message = Velquor::routeError(options.route, *Velquor::sharedCatalog()))
        if (message->empty() || message->find('\n') != std::string::npos)
            __builtin_trap();
    return 0;
}

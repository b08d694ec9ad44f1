#pragma once

#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVireView/rules/AnswerWidgetModel.h"
#include "ZudoVireView/rules/ScoredWidgetState.h"

#include <string_view>

namespace ZudoVireView {

class WidgetsStore;

// The statement's Check / Try Again / Reveal buttons, read from the store's state. Not an
// answer widget: it never registers.
struct CheckButtons {
    std::string_view mainTitle; // "Check" or "Try Again"
    // Green, red or orange for the result; neutral means the default accent.
    StateTint mainTint;
    bool mainEnabled;
    bool revealVisible; // the orange "Reveal" button

    static CheckButtons of(const ScoredWidgetState& state,
                           const ZudoVire::CheckWidgetOptions& options);
    friend bool operator==(const CheckButtons&, const CheckButtons&) = default;
};

void pressMainButton(WidgetsStore& store, const ZudoVire::CheckWidgetOptions& options);
void pressRevealButton(WidgetsStore& store, const ZudoVire::CheckWidgetOptions& options);

} // namespace ZudoVireView

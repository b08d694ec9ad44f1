#pragma once

namespace ZudoVireView {

// What a host sends into a statement view.
enum class ZudoVireViewEvent {
    resetToShow, // every widget back to its starting state
    check,
    reveal,
};

} // namespace ZudoVireView

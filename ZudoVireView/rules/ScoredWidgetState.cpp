/*
 * Implements the two ScoredWidgetState members that need more than a field read: reading the
 * correctness flag, with a fatal stop on any non-answered state, and the text form used in that
 * stop's message.
 */
#include "ZudoVireView/rules/ScoredWidgetState.h"

#include "foundation/Fatal.h"

namespace ZudoVireView {

bool ScoredWidgetState::correct() const {
    if (case_ != Case::answered)
        Common::fatal("expected .answer(let correct) state, got " + description());
    return correct_;
}

std::string ScoredWidgetState::description() const {
    switch (case_) {
    case Case::showing:
        return "showing";
    case Case::answering:
        return "answering";
    case Case::answered:
        return correct_ ? "answered(correct: true)" : "answered(correct: false)";
    case Case::revealed:
        return "revealed";
    }
    // Reached only if the switch above matched none of the four enumerators.
    return "showing";
}

} // namespace ZudoVireView

#pragma once

#include <string>

namespace ZudoVireView {

// The answer state of one widget or of a whole statement.
class ScoredWidgetState {
public:
    enum class Case { showing, answering, answered, revealed };

    // Shows the problem and holds no input.
    static constexpr ScoredWidgetState showing() { return ScoredWidgetState(Case::showing, false); }
    // Holds input that can be checked.
    static constexpr ScoredWidgetState answering() {
        return ScoredWidgetState(Case::answering, false);
    }
    static constexpr ScoredWidgetState answered(bool correct) {
        return ScoredWidgetState(Case::answered, correct);
    }
    // Shows the correct answer.
    static constexpr ScoredWidgetState revealed() {
        return ScoredWidgetState(Case::revealed, false);
    }

    constexpr Case kind() const { return case_; }
    constexpr bool isShowing() const { return case_ == Case::showing; }
    constexpr bool isAnswering() const { return case_ == Case::answering; }
    constexpr bool isAnswered() const { return case_ == Case::answered; }
    constexpr bool isRevealed() const { return case_ == Case::revealed; }
    // Input may still move the state: showing or answering.
    constexpr bool acceptsInput() const { return isShowing() || isAnswering(); }

    // The flag of an answered state; asking any other state is a programming error.
    bool correct() const;

    // "showing", "answering", "answered(correct: true)", "revealed".
    std::string description() const;

    friend constexpr bool operator==(const ScoredWidgetState&, const ScoredWidgetState&) = default;

private:
    constexpr ScoredWidgetState(Case c, bool correct) : case_(c), correct_(correct) {}

    Case case_;
    bool correct_; // false unless answered(correct: true), so equality compares the flag only there
};

} // namespace ZudoVireView

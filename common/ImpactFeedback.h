#pragma once

namespace Common {

// The heavy haptic impact of a wrong answer. Desktops have no motor to drive, so the app wires
// NoImpactFeedback there; a phone build wires its platform's generator.
class ImpactFeedback {
public:
    virtual ~ImpactFeedback() = default;
    virtual void impactOccurred() = 0;
};

class NoImpactFeedback final : public ImpactFeedback {
public:
    void impactOccurred() override {}
};

} // namespace Common

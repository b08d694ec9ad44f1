#pragma once

namespace AnimView {

// Hands the engine what it waits for from Qt: the Qt text layout becomes the default of text
// shapes (number-frame numbers, number-line labels) and of formulas' text. Call once at
// start-up, after the application object exists.
void installEngineBackends();

} // namespace AnimView

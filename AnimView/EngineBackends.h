#pragma once

#include <QImage>

#include <string>

namespace AnimView {

// A scene's picture by name, as the drawing context finds it, loaded once per process: the
// pizza is an SVG, and reading it again for every slice of every frame costs tens of ms.
// Main thread only, as all drawing is.
QImage sceneImage(const std::string& name);

// Hands the engine what it waits for from Qt: the Qt text layout becomes the default of text
// shapes (number-frame numbers, number-line labels) and of formulas' text. Done by itself when
// the GUI application is made; calling it again changes nothing.
void installEngineBackends();

} // namespace AnimView

#pragma once

#include "MathKit/layout/MathFont.h"
#include "MathKit/MathKeyboard.h"
#include "MathKit/MathList.h"
#include "geometry/Color.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// The command line of quennet-render, read without Qt so it can be checked on its own.
namespace Render {

struct HelpCommand {};

struct LatexCommand {
    std::string latex;
    std::string out;
    MathKit::MathFontType font = MathKit::MathFontType::latinModern;
    double size = 20;
    MathKit::MathStyle style = MathKit::MathStyle::display;
    std::optional<Geometry::Color> color;      // absent: the label colour
    std::optional<Geometry::Color> background; // absent: transparent
};

struct FieldCommand {
    std::vector<MathKit::EditAction> actions;
    std::string out;
    MathKit::MathFontType font = MathKit::MathFontType::latinModern;
    bool dark = false;
};

using Command = std::variant<HelpCommand, LatexCommand, FieldCommand>;

// What is wrong with the arguments, in one line.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name. Throws ArgumentError.
Command parseArguments(const std::vector<std::string>& args);

// The editor actions one KEY argument stands for: a key identifier ("digit7", "fraction",
// "backspace"), "space" or "tab", or text typed as on a hardware keyboard, every character of
// which the field must take ("3/4", "2pi/3", "sqrt2 +1"). Absent otherwise.
std::optional<std::vector<MathKit::EditAction>> actionsOfArgument(const std::string& argument);

extern const char* const usage;

} // namespace Render

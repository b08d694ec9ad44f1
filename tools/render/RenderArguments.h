#pragma once

#include "MathKit/layout/MathFont.h"
#include "MathKit/MathKeyboard.h"
#include "MathKit/MathList.h"
#include "geometry/Color.h"

#include <cstdint>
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

// The width of the practice screen's statement on a phone: 390 points less its margins.
inline constexpr double practiceStatementWidth = 358;

// Generated statements of a variation, one picture each.
struct StatementCommand {
    std::string key;
    std::int64_t count = 1;
    std::optional<std::uint64_t> seed; // absent: fresh random draws
    std::string outDirectory;
    double width = practiceStatementWidth;
    bool dark = false;
    // The first math field focused, with the window's keyboard docked below the statement.
    bool keyboard = false;
};

// Any ZudoVire text, its widget references bound to options read from a JSON file.
struct ZudoVireCommand {
    std::string text;
    std::optional<std::string> widgetsFile;
    std::string out;
    double width = practiceStatementWidth;
    bool dark = false;
    bool keyboard = false;
};

// A printable worksheet as a PDF: problems of the keys, or the sheet a code names.
struct WorksheetCommand {
    std::vector<std::string> keys;   // empty when a code is given
    std::optional<std::string> code; // read once the catalog is known
    std::int64_t count = 20;
    std::optional<int> columns;         // absent: 2, or the code's
    std::optional<bool> letter;         // absent: the locale's paper, or the code's
    std::optional<std::uint64_t> seed;  // absent: fresh
    std::optional<bool> answerKey;      // absent: with a key, or the code's
    std::optional<bool> explanations;   // absent: none, or the code's
    std::string out;
};

using Command = std::variant<HelpCommand, LatexCommand, FieldCommand, StatementCommand,
                             ZudoVireCommand, WorksheetCommand>;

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

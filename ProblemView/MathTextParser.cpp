#include "ProblemView/MathTextParser.h"

namespace ProblemView {

namespace {

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

} // namespace

std::vector<MathTextSegment> parseMathText(std::string_view text) {
    std::vector<MathTextSegment> segments;
    auto addText = [&](std::size_t from, std::size_t to) {
        if (to > from)
            segments.push_back(
                {MathTextSegment::Kind::text, std::string(text.substr(from, to - from))});
    };
    // Byte-wise is safe: "$" and line ends are ASCII and never inside a UTF-8 sequence.
    std::size_t textStart = 0;
    std::size_t open = text.find('$');
    while (open != std::string_view::npos) {
        // The closing "$" comes at least one character later (the formula is not empty) and
        // the formula does not cross a line end.
        std::size_t close = std::string_view::npos;
        for (std::size_t i = open + 1; i < text.size() && !isLineEnd(text[i]); ++i) {
            if (text[i] == '$' && i > open + 1) {
                close = i;
                break;
            }
        }
        if (close == std::string_view::npos) {
            open = text.find('$', open + 1);
            continue;
        }
        addText(textStart, open);
        segments.push_back(
            {MathTextSegment::Kind::formula, std::string(text.substr(open + 1, close - open - 1))});
        textStart = close + 1;
        open = text.find('$', textStart);
    }
    addText(textStart, text.size());
    return segments;
}

} // namespace ProblemView

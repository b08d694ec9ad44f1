/*
 * Builds the spoken form of a content document by walking its blocks: each heading or paragraph
 * becomes one phrase made of pieces, each block formula becomes spoken LaTeX, and each
 * number-frame widget a count of its circles. Inline text is gathered across neighbouring text
 * nodes and then split into grapheme clusters, where a run of one picture becomes a counted piece
 * and other text becomes plain words. Strikethrough, other widget kinds and other node kinds add
 * nothing. spokenContent joins the non-empty block phrases with commas and falls back to "empty".
 */
#include "ZudoVireView/SpokenContent.h"

#include "MathKit/SpokenMath.h"
#include "ZudoVire/Node.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVire/WidgetOptions.h"
#include "foundation/PictureNames.h"
#include "foundation/Text.h"

#include <string>
#include <vector>

namespace ZudoVireView {

namespace {

using namespace ZudoVire;

// Judged on the first code point of a cluster only; any cluster starting in these ranges counts as
// a picture.
bool isPicture(char32_t c) {
    return c >= 0x1F000 || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF);
}

struct Piece {
    std::string words;
    bool pictures = false; // a count of pictures, said as its own part
};
using Pieces = std::vector<Piece>;

// Text as words: runs of the same picture counted, white space kept to single blanks.
void spokenText(std::string_view text, Pieces& words) {
    // Plain text collects between pictures; flush trims it and drops it when only white space
    // remains.
    std::string plain;
    const auto flush = [&] {
        const auto trimmed = Common::trimWhitespace(plain);
        if (!trimmed.empty())
            words.push_back({std::string(trimmed)});
        plain.clear();
    };
    std::string picture;
    // How many clusters equal to picture have been seen in the current run.
    std::size_t count = 0;
    const auto flushPictures = [&] {
        if (count > 0)
            words.push_back({Common::countedPictures(count, picture), true});
        count = 0;
        picture.clear();
    };
    // Working per grapheme cluster lets a picture made of several code points be compared as one
    // unit.
    for (const std::string_view cluster : Common::graphemes(text)) {
        const auto first = Common::decodeUtf8(cluster, 0);
        if (isPicture(first.value)) {
            flush();
            // A different picture closes the current run: A A B pushes a count of 2 for A, then
            // starts a run of B at 1.
            if (cluster != picture)
                flushPictures();
            picture = std::string(cluster);
            ++count;
            continue;
        }
        // So "A A A" still counts 3; if text follows, the skipped blanks are not missed, since
        // flush trims the plain text anyway.
        if (count > 0 && Common::trimWhitespace(cluster).empty())
            continue; // blanks between pictures of one group
        flushPictures();
        plain += cluster;
    }
    flush();
    flushPictures();
}

void inlineWords(const std::vector<InlineNodePtr>& nodes, Pieces& words) {
    // Neighbouring text nodes read as one text, so a row of pictures split over several is
    // counted once ("3 apples", not "1 apple" three times).
    std::string text;
    const auto flushText = [&] {
        spokenText(text, words);
        text.clear();
    };
    // Text nodes are only joined; any other node first flushes the gathered text, so pictures are
    // never counted across a formula or a bold run.
    for (const auto& node : nodes) {
        if (node->kind() == NodeKind::text) {
            text += static_cast<const Text&>(*node).content;
            continue;
        }
        flushText();
        switch (node->kind()) {
        case NodeKind::inlineMath:
            words.push_back({MathKit::spokenLatex(static_cast<const InlineMath&>(*node).content)});
            break;
        case NodeKind::strong:
            inlineWords(static_cast<const Strong&>(*node).content, words);
            break;
        case NodeKind::emphasis:
            inlineWords(static_cast<const Emphasis&>(*node).content, words);
            break;
        case NodeKind::strikethrough: // struck out: not part of what is meant
        default:
            break;
        }
    }
    flushText();
}

// Orange and faded orange cells count as orange, other cell kinds count in neither total. Three
// blue and two orange cells read "number frame with 5 circles, 3 of them blue"; the blue part
// appears only when both colours are present, and one circle is said in the singular.
std::string frameWords(const NumberFrameWidgetOptions& frame) {
    int orange = 0;
    int blue = 0;
    for (const auto& row : frame.grid)
        for (const auto& cell : row) {
            // Each comparison adds 1 when true and 0 when false.
            orange += cell.kind() == GridItem::Kind::orange ||
                      cell.kind() == GridItem::Kind::fadedOrange;
            blue += cell.kind() == GridItem::Kind::blue;
        }
    std::string out = "number frame with " + std::to_string(orange + blue) +
                      (orange + blue == 1 ? " circle" : " circles");
    if (blue > 0 && orange > 0)
        out += ", " + std::to_string(blue) + " of them blue";
    return out;
}

// A block's pieces as one phrase: words run on, a count of pictures stands apart.
std::string phrase(const Pieces& pieces) {
    std::string out;
    bool lastPictures = false;
    // A comma stands on either side of a picture count, a blank between plain pieces: text, count,
    // text gives "text, count, text", while two text pieces give "text text".
    for (const Piece& piece : pieces) {
        if (piece.words.empty())
            continue;
        if (!out.empty())
            out += piece.pictures || lastPictures ? ", " : " ";
        out += piece.words;
        lastPictures = piece.pictures;
    }
    return out;
}

// Blockquotes add their inner blocks' phrases as if at top level, with no marker of their own.
void blockWords(const std::vector<BlockNodePtr>& nodes, std::vector<std::string>& words) {
    for (const auto& node : nodes) {
        switch (node->kind()) {
        case NodeKind::heading:
        case NodeKind::paragraph: {
            Pieces pieces;
            inlineWords(node->kind() == NodeKind::heading
                            ? static_cast<const Heading&>(*node).content
                            : static_cast<const Paragraph&>(*node).content,
                        pieces);
            // A heading or paragraph with nothing to say pushes an empty string, which
            // spokenContent skips.
            words.push_back(phrase(pieces));
            break;
        }
        case NodeKind::blockquote:
            blockWords(static_cast<const Blockquote&>(*node).content, words);
            break;
        case NodeKind::blockMath:
            words.push_back(MathKit::spokenLatex(static_cast<const BlockMath&>(*node).content));
            break;
        // Only widgets for which optionsAs yields number-frame options are spoken.
        case NodeKind::widget:
            if (const auto* frame =
                    optionsAs<NumberFrameWidgetOptions>(static_cast<const WidgetNode&>(*node)))
                words.push_back(frameWords(*frame));
            break;
        default:
            break;
        }
    }
}

} // namespace

// Phrases join with ", "; a document whose every block is silent reads "empty".
QString spokenContent(const ZudoVire::ZudoVire& content) {
    std::vector<std::string> words;
    blockWords(content.root(), words);
    std::string out;
    for (const auto& word : words) {
        if (word.empty())
            continue;
        if (!out.empty())
            out += ", ";
        out += word;
    }
    return out.empty() ? QStringLiteral("empty") : QString::fromStdString(out);
}

} // namespace ZudoVireView

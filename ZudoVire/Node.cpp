/*
 * Turns a parsed node tree into indented debug text and gives each node kind a short name. Each
 * node's describe picks one of three layouts. A container prints its name and braces, with each
 * child one level deeper on its own line. A block leaf puts its quoted content on a line of its
 * own, and an inline leaf keeps it on the name's line. No layout ends with a newline, so the
 * container adds the newlines around its children. debugName gives the same names from kind()
 * alone, without walking any children.
 */
#include "ZudoVire/Node.h"

namespace ZudoVire {

namespace {

// Two spaces per level: an indent of 3 appends six spaces.
void indentTo(std::string& out, int indent) { out.append(static_cast<std::size_t>(indent) * 2, ' '); }

// Example at indent 0: a paragraph with one text child "a" gives "p {\n  text { \"a\" }\n}". With
// no children the result is "p {\n\n}".
template <typename Children>
void describeContainer(std::string& out, int indent, std::string_view name,
                       const Children& children) {
    indentTo(out, indent);
    out += name;
    out += " {\n";
    bool first = true;
    for (const auto& child : children) {
        if (!first) out += '\n';
        first = false;
        child->describe(out, indent + 1);
    }
    out += '\n';
    indentTo(out, indent);
    out += '}';
}

// Content is copied verbatim between the quotes, with no escaping, so quotes or newlines inside it
// show up as they are.
void describeBlockLeaf(std::string& out, int indent, std::string_view name,
                       std::string_view content) {
    indentTo(out, indent);
    out += name;
    out += " {\n";
    indentTo(out, indent);
    out += "  \"";
    out += content;
    out += "\"\n";
    indentTo(out, indent);
    out += '}';
}

// Everything stays on one line, e.g. text { "abc" }, so it nests cleanly inside a container's
// child list.
void describeInlineLeaf(std::string& out, int indent, std::string_view name,
                        std::string_view content) {
    indentTo(out, indent);
    out += name;
    out += " { \"";
    out += content;
    out += "\" }";
}

} // namespace

// Builds into a fresh string; describe itself only appends, which lets containers share one
// buffer.
std::string Node::description(int indent) const {
    std::string out;
    describe(out, indent);
    return out;
}

void Heading::describe(std::string& out, int indent) const {
    // The name comes from the level, so level 2 prints as "h2".
    describeContainer(out, indent, "h" + std::to_string(level), content);
}
void Blockquote::describe(std::string& out, int indent) const {
    describeContainer(out, indent, "blockquote", content);
}
void BlockMath::describe(std::string& out, int indent) const {
    describeBlockLeaf(out, indent, "blockMath", content);
}
void WidgetNode::describe(std::string& out, int indent) const {
    describeBlockLeaf(out, indent, "widget", id);
}
void Paragraph::describe(std::string& out, int indent) const {
    describeContainer(out, indent, "p", content);
}
void InlineMath::describe(std::string& out, int indent) const {
    describeInlineLeaf(out, indent, "inlineMath", content);
}
void Strong::describe(std::string& out, int indent) const {
    describeContainer(out, indent, "strong", content);
}
void Emphasis::describe(std::string& out, int indent) const {
    describeContainer(out, indent, "em", content);
}
void Strikethrough::describe(std::string& out, int indent) const {
    describeContainer(out, indent, "del", content);
}
void Text::describe(std::string& out, int indent) const {
    describeInlineLeaf(out, indent, "text", content);
}

// These names must match the ones the describe methods print.
std::string debugName(const Node& node) {
    switch (node.kind()) {
    case NodeKind::heading:
        // The cast relies on NodeKind::heading being set only by Heading's constructor.
        return "h" + std::to_string(static_cast<const Heading&>(node).level);
    case NodeKind::blockquote: return "blockquote";
    case NodeKind::blockMath: return "blockMath";
    case NodeKind::widget: return "widget";
    case NodeKind::paragraph: return "p";
    case NodeKind::inlineMath: return "inlineMath";
    case NodeKind::strong: return "strong";
    case NodeKind::emphasis: return "em";
    case NodeKind::strikethrough: return "del";
    case NodeKind::text: return "text";
    }
    // Reached only for a value outside the enumerators, and gives the empty string.
    return {};
}

} // namespace ZudoVire

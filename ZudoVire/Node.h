/*
 * Defines the immutable tree a parsed document becomes: block nodes (headings, quotes, block math,
 * widget references, paragraphs) and inline nodes (math, strong, emphasis, strikethrough, text).
 * Each concrete node is final and records its NodeKind in the base, so callers can switch on
 * kind() and static_cast rather than test types dynamically. Children are held through shared
 * pointers to const, so copies of a document share subtrees instead of duplicating them. The
 * block/inline split is carried into the pointer types, so a container's element type fixes which
 * kind of child it may hold.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ZudoVire {

// Declared here only so WidgetNode can hold a pointer to it without pulling in that header.
struct OptionValue; // ZudoVire/WidgetOptions.h


// One enumerator per concrete node. Adding one needs a case in debugName and a describe override.
enum class NodeKind {
    heading,
    blockquote,
    blockMath,
    widget,
    paragraph,
    inlineMath,
    strong,
    emphasis,
    strikethrough,
    text,
};

// A node of a parsed document. Nodes are immutable once built and shared between copies of
// a document.
class Node {
public:
    virtual ~Node() = default;
    NodeKind kind() const { return kind_; }
    // Indented debug text; the indent is two spaces per level.
    std::string description(int indent = 0) const;
    // Appends to out with no trailing newline; containers call it on each child with indent + 1.
    virtual void describe(std::string& out, int indent) const = 0;

protected:
    // Protected, so only subclasses choose the kind, and each passes its own fixed value.
    explicit Node(NodeKind kind) : kind_(kind) {}

private:
    NodeKind kind_;
};

// Blockquote children are typed as BlockNodePtr, so only nodes derived from here can sit inside a
// quote.
class BlockNode : public Node {
protected:
    using Node::Node;
};

class InlineNode : public Node {
protected:
    using Node::Node;
};

using BlockNodePtr = std::shared_ptr<const BlockNode>;
using InlineNodePtr = std::shared_ptr<const InlineNode>;

struct Heading final : BlockNode {
    Heading(int level, std::vector<InlineNodePtr> content)
        : BlockNode(NodeKind::heading), level(level), content(std::move(content)) {}
    // Printed as "h" followed by the number. HeadingRule sets it from the count of leading '#',
    // from 1 to 6.
    int level;
    std::vector<InlineNodePtr> content;
    void describe(std::string& out, int indent) const override;
};

struct Blockquote final : BlockNode {
    explicit Blockquote(std::vector<BlockNodePtr> content)
        : BlockNode(NodeKind::blockquote), content(std::move(content)) {}
    // Holds blocks rather than inlines, so quotes can contain paragraphs, math and further quotes.
    std::vector<BlockNodePtr> content;
    void describe(std::string& out, int indent) const override;
};

struct BlockMath final : BlockNode {
    explicit BlockMath(std::string content)
        : BlockNode(NodeKind::blockMath), content(std::move(content)) {}
    // The raw text between the $$ markers, never parsed further.
    std::string content;
    void describe(std::string& out, int indent) const override;
};

// A reference to an answer widget. `options` is empty when the statement passed none for `id`.
struct WidgetNode final : BlockNode {
    WidgetNode(std::string id, std::string name, std::shared_ptr<const OptionValue> options)
        : BlockNode(NodeKind::widget), id(std::move(id)), name(std::move(name)),
          options(std::move(options)) {}
    // The full reference such as "name-3"; it is matched against the ids of the parser's widget
    // list.
    std::string id;
    // The part of the id before its final hyphen and digits.
    std::string name;
    std::shared_ptr<const OptionValue> options;
    void describe(std::string& out, int indent) const override;
};

struct Paragraph final : BlockNode {
    explicit Paragraph(std::vector<InlineNodePtr> content)
        : BlockNode(NodeKind::paragraph), content(std::move(content)) {}
    std::vector<InlineNodePtr> content;
    void describe(std::string& out, int indent) const override;
};

struct InlineMath final : InlineNode {
    explicit InlineMath(std::string content)
        : InlineNode(NodeKind::inlineMath), content(std::move(content)) {}
    // Raw text between single $ markers, kept unparsed.
    std::string content;
    void describe(std::string& out, int indent) const override;
};

struct Strong final : InlineNode {
    explicit Strong(std::vector<InlineNodePtr> content)
        : InlineNode(NodeKind::strong), content(std::move(content)) {}
    std::vector<InlineNodePtr> content;
    void describe(std::string& out, int indent) const override;
};

struct Emphasis final : InlineNode {
    explicit Emphasis(std::vector<InlineNodePtr> content)
        : InlineNode(NodeKind::emphasis), content(std::move(content)) {}
    std::vector<InlineNodePtr> content;
    void describe(std::string& out, int indent) const override;
};

struct Strikethrough final : InlineNode {
    explicit Strikethrough(std::vector<InlineNodePtr> content)
        : InlineNode(NodeKind::strikethrough), content(std::move(content)) {}
    std::vector<InlineNodePtr> content;
    void describe(std::string& out, int indent) const override;
};

struct Text final : InlineNode {
    explicit Text(std::string content) : InlineNode(NodeKind::text), content(std::move(content)) {}
    // Literal text. For an escape it holds only the escaped character, without the backslash.
    std::string content;
    void describe(std::string& out, int indent) const override;
};

// The debug name a node prints ("h2", "p", "strong", ...).
std::string debugName(const Node& node);

} // namespace ZudoVire

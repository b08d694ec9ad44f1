#pragma once

#include "ZudoVire/Node.h"
#include "ZudoVire/Regex.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZudoVire {

struct WidgetOptions; // ZudoVire/WidgetOptions.h

struct Uuid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    // A fresh random version-4 UUID.
    static Uuid random();
    std::string string() const;
    friend bool operator==(const Uuid&, const Uuid&) = default;
};

// A parsed document: every statement, choice, orderer or matcher item and text explanation.
// Each construction draws a new id; equality is by id alone, so two parses of one text differ.
class ZudoVire {
public:
    // Parses the text with the widget options its references bind to. Throws ParseError.
    explicit ZudoVire(std::string content);
    ZudoVire(std::string content, const std::vector<WidgetOptions>& widgets);
    // An already built tree; nothing is parsed.
    ZudoVire(std::string content, std::vector<BlockNodePtr> root);

    const Uuid& id() const { return id_; }
    const std::string& content() const { return *content_; }
    const std::vector<BlockNodePtr>& root() const { return *root_; }

    // The root nodes' descriptions joined by "\n".
    std::string description() const;

    // The widget references in reading order, those inside block quotes included.
    std::vector<const WidgetNode*> widgetNodes() const;

    // The block nodes of a text (two newlines are appended when it does not end with them).
    // Throws ParseError with "No matching rule for content: \"...\"" or on invalid UTF-8.
    static std::vector<BlockNodePtr> parse(std::string_view content);
    static std::vector<BlockNodePtr> parse(std::string_view content,
                                           const std::vector<WidgetOptions>& widgets);

    friend bool operator==(const ZudoVire& a, const ZudoVire& b) { return a.id_ == b.id_; }

private:
    Uuid id_;
    std::shared_ptr<const std::string> content_;
    std::shared_ptr<const std::vector<BlockNodePtr>> root_;
};

} // namespace ZudoVire

template <> struct std::hash<ZudoVire::Uuid> {
    std::size_t operator()(const ZudoVire::Uuid& u) const noexcept {
        return static_cast<std::size_t>(u.high ^ (u.low * 0x9E3779B97F4A7C15ull));
    }
};

template <> struct std::hash<ZudoVire::ZudoVire> {
    std::size_t operator()(const ZudoVire::ZudoVire& z) const noexcept {
        return std::hash<ZudoVire::Uuid>{}(z.id());
    }
};

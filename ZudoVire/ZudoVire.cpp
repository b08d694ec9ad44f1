#include "ZudoVire/ZudoVire.h"

#include "ZudoVire/Parser.h"
#include "foundation/Text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace ZudoVire {

Uuid Uuid::random() {
    // Identity only needs uniqueness, not secrecy: a per-thread generator seeded once from the
    // system's random source keeps construction cheap.
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    Uuid u{engine(), engine()};
    u.high = (u.high & ~0xF000ull) | 0x4000ull;                  // version 4
    u.low = (u.low & ~(0xC0ull << 56)) | (0x80ull << 56);        // RFC 4122 variant
    return u;
}

std::string Uuid::string() const {
    char buffer[37];
    std::snprintf(buffer, sizeof buffer, "%08X-%04X-%04X-%04X-%012llX",
                  static_cast<unsigned>(high >> 32), static_cast<unsigned>((high >> 16) & 0xFFFF),
                  static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return buffer;
}

ZudoVire::ZudoVire(std::string content)
    : ZudoVire(std::move(content), std::vector<WidgetOptions>{}) {}

ZudoVire::ZudoVire(std::string content, const std::vector<WidgetOptions>& widgets)
    : id_(Uuid::random()),
      root_(std::make_shared<const std::vector<BlockNodePtr>>(parse(content, widgets))) {
    content_ = std::make_shared<const std::string>(std::move(content));
}

ZudoVire::ZudoVire(std::string content, std::vector<BlockNodePtr> root)
    : id_(Uuid::random()), content_(std::make_shared<const std::string>(std::move(content))),
      root_(std::make_shared<const std::vector<BlockNodePtr>>(std::move(root))) {}

std::string ZudoVire::description() const {
    std::string out;
    for (std::size_t i = 0; i < root_->size(); ++i) {
        if (i) out += '\n';
        (*root_)[i]->describe(out, 0);
    }
    return out;
}

namespace {

// Whether the text is valid UTF-8. ASCII is skipped eight bytes at a time; every sequence of a
// character above ASCII lies within one run of such bytes, so checking each run alone decides.
bool isValidUtf8(std::string_view s) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, s.data() + i, 8);
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        while (i < n && static_cast<unsigned char>(s[i]) < 0x80)
            ++i;
        std::size_t j = i;
        while (j < n && static_cast<unsigned char>(s[j]) >= 0x80)
            ++j;
        if (j > i && !Common::isValidUtf8(s.substr(i, j - i)))
            return false;
        i = j;
    }
    return true;
}

} // namespace

std::vector<const WidgetNode*> ZudoVire::widgetNodes() const {
    std::vector<const WidgetNode*> found;
    auto collect = [&found](const std::vector<BlockNodePtr>& blocks, auto& self) -> void {
        for (const auto& block : blocks) {
            if (block->kind() == NodeKind::widget)
                found.push_back(static_cast<const WidgetNode*>(block.get()));
            else if (block->kind() == NodeKind::blockquote)
                self(static_cast<const Blockquote&>(*block).content, self);
        }
    };
    collect(root(), collect);
    return found;
}

std::vector<BlockNodePtr> ZudoVire::parse(std::string_view content) {
    return parse(content, std::vector<WidgetOptions>{});
}

std::vector<BlockNodePtr> ZudoVire::parse(std::string_view content,
                                          const std::vector<WidgetOptions>& widgets) {
    if (!isValidUtf8(content)) throw ParseError("Content is not valid UTF-8");
    Parser parser(widgets);
    if (content.ends_with("\n\n")) return parser.parseBlocks(content);
    // The working copy with the closing blank line reuses one buffer per thread (nodes copy
    // their text, so nothing refers to it afterwards).
    thread_local std::string working;
    struct Release {
        ~Release() {
            if (working.capacity() > 64 * 1024) std::string().swap(working);
        }
    } release;
    working.assign(content);
    working.append("\n\n");
    return parser.parseBlocks(working);
}

} // namespace ZudoVire

#include "ZudoVire/ZudoVire.h"

#include "ZudoVire/Parser.h"
#include "common/base/Text.h"

#include <cstdio>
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

ZudoVire::ZudoVire(std::string content, std::vector<WidgetOptions> widgets)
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

std::vector<BlockNodePtr> ZudoVire::parse(std::string_view content,
                                          std::span<const WidgetOptions> widgets) {
    if (!Common::isValidUtf8(content)) throw ParseError("Content is not valid UTF-8");
    Parser parser(widgets);
    if (content.ends_with("\n\n")) return parser.parseBlocks(content);
    std::string working;
    working.reserve(content.size() + 2);
    working.append(content);
    working.append("\n\n");
    return parser.parseBlocks(working);
}

} // namespace ZudoVire

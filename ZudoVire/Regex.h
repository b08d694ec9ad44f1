#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace ZudoVire {

// Raised when a text cannot be parsed; the message says why.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The captured texts of one prefix match: capture 0 is the whole match. A group that took no
// part in the match reads as the empty text.
class Captures {
public:
    static constexpr std::size_t maxGroups = 4;
    // The range of a group that took no part in the match.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    Captures() = default;
    // Sets the captures from [begin, end) byte ranges of the subject, made without the engine.
    void assign(std::string_view subject,
                std::initializer_list<std::pair<std::size_t, std::size_t>> groups) {
        subject_ = subject;
        count_ = 0;
        for (auto [b, e] : groups) {
            if (count_ == maxGroups)
                break;
            begin_[count_] = b;
            end_[count_] = e;
            ++count_;
        }
    }
    std::string_view operator[](std::size_t i) const {
        if (i >= count_ || begin_[i] == npos)
            return {};
        return subject_.substr(begin_[i], end_[i] - begin_[i]);
    }
    std::size_t size() const { return count_; }
    // Lengthens the whole match (capture 0) to `end` bytes from the subject's start.
    void extendMatchTo(std::size_t end) { extendGroupTo(0, end); }
    void extendGroupTo(std::size_t group, std::size_t end) {
        if (group < count_ && end > end_[group] && end <= subject_.size())
            end_[group] = end;
    }

private:
    friend class Regex;
    std::string_view subject_;
    std::array<std::size_t, maxGroups> begin_{};
    std::array<std::size_t, maxGroups> end_{};
    std::size_t count_ = 0;
};

// A compiled pattern (UTF-8, Unicode classes, JIT when available) matched only at the start of
// its subject. Compiled patterns are immutable and may be shared between threads.
class Regex {
public:
    // The pattern must compile; a bad pattern is a programming error.
    explicit Regex(std::string_view pattern, std::uint32_t extraOptions = 0);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // Prefix match against the whole subject (valid UTF-8). Throws ParseError when the engine
    // gives up (match or memory limits), which only pathological texts reach.
    bool match(std::string_view subject, Captures& out) const;

private:
    void computeFirstBytes(std::string_view pattern, std::uint32_t extraOptions);
    struct Code;
    std::unique_ptr<Code> code_;
};

} // namespace ZudoVire

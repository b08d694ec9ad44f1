#define PCRE2_CODE_UNIT_WIDTH 8
#include "ZudoVire/Regex.h"

#include "common/base/Fatal.h"

#include <algorithm>
#include <pcre2.h>
#include <string>

namespace ZudoVire {

struct Regex::Code {
    pcre2_code* code = nullptr;
    bool jit = false;
    std::uint32_t groups = 0;
    // What the engine knows about a match's first byte, checked before calling it: most
    // rules fail on their first character, and skipping the call is the main saving.
    int firstByte = -1;
    const std::uint8_t* firstBytes = nullptr; // 256-bit map owned by `code`
    bool mayStartWith(unsigned char b) const {
        if (firstByte >= 0) return b == firstByte;
        if (firstBytes) return (firstBytes[b / 8] >> (b % 8)) & 1;
        return true;
    }
};

namespace {

// Per-thread match scratch: matching allocates nothing after the first call on a thread.
struct Scratch {
    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* stack = nullptr;
    Scratch() {
        data = pcre2_match_data_create(Captures::maxGroups, nullptr);
        context = pcre2_match_context_create(nullptr);
        // Long paragraphs need more than the default 32 KiB of JIT stack for their repeated
        // alternations; the pages are only touched when used.
        stack = pcre2_jit_stack_create(32 * 1024, 64 * 1024 * 1024, nullptr);
        if (context && stack) pcre2_jit_stack_assign(context, nullptr, stack);
        if (!data || !context) Common::fatal("Out of memory for pattern matching");
    }
    ~Scratch() {
        pcre2_jit_stack_free(stack);
        pcre2_match_context_free(context);
        pcre2_match_data_free(data);
    }
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

} // namespace

Regex::Regex(std::string_view pattern, std::uint32_t extraOptions) : code_(std::make_unique<Code>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                PCRE2_UTF | PCRE2_UCP | PCRE2_ANCHORED | PCRE2_DOLLAR_ENDONLY |
                                    extraOptions,
                                &error, &offset, nullptr);
    if (!code_->code) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(error, buffer, sizeof buffer);
        Common::fatal("Invalid pattern " + std::string(pattern) + ": " +
                      reinterpret_cast<const char*>(buffer));
    }
    code_->jit = pcre2_jit_compile(code_->code, PCRE2_JIT_COMPLETE) == 0;
    pcre2_pattern_info(code_->code, PCRE2_INFO_CAPTURECOUNT, &code_->groups);
    std::uint32_t firstType = 0;
    pcre2_pattern_info(code_->code, PCRE2_INFO_FIRSTCODETYPE, &firstType);
    if (firstType == 1) {
        std::uint32_t unit = 0;
        pcre2_pattern_info(code_->code, PCRE2_INFO_FIRSTCODEUNIT, &unit);
        code_->firstByte = static_cast<int>(unit);
    } else {
        pcre2_pattern_info(code_->code, PCRE2_INFO_FIRSTBITMAP, &code_->firstBytes);
    }
    if (code_->groups + 1 > Captures::maxGroups) Common::fatal("Pattern has too many groups");
}

Regex::~Regex() {
    if (code_) pcre2_code_free(code_->code);
}

bool Regex::match(std::string_view subject, Captures& out) const {
    if (!subject.empty() && !code_->mayStartWith(static_cast<unsigned char>(subject[0])))
        return false;
    Scratch& s = scratch();
    const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    int rc;
    // Callers hand in valid UTF-8 only, so the engine's own check is skipped.
    if (code_->jit) {
        rc = pcre2_jit_match(code_->code, text, subject.size(), 0, PCRE2_NO_UTF_CHECK, s.data,
                             s.context);
        if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
            rc = pcre2_match(code_->code, text, subject.size(), 0,
                             PCRE2_NO_UTF_CHECK | PCRE2_NO_JIT, s.data, s.context);
    } else {
        rc = pcre2_match(code_->code, text, subject.size(), 0, PCRE2_NO_UTF_CHECK, s.data,
                         s.context);
    }
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    if (rc < 0) throw ParseError("Content too complex to parse");

    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(s.data);
    const std::uint32_t pairs = pcre2_get_ovector_count(s.data);
    out.subject_ = subject;
    out.count_ = code_->groups + 1;
    for (std::size_t i = 0; i < out.count_; ++i) {
        bool set = i < pairs && i < static_cast<std::size_t>(rc) && ovector[2 * i] != PCRE2_UNSET;
        out.begin_[i] = set ? ovector[2 * i] : Captures::npos;
        out.end_[i] = set ? ovector[2 * i + 1] : Captures::npos;
    }
    return true;
}

} // namespace ZudoVire

#define PCRE2_CODE_UNIT_WIDTH 8
#include "ZudoVire/Regex.h"

#include "foundation/Fatal.h"

#include <algorithm>
#include <array>
#include <pcre2.h>
#include <string>

namespace ZudoVire {

struct Regex::Code {
    pcre2_code* code = nullptr;
    bool jit = false;
    std::uint32_t groups = 0;
    // Which bytes can start a match, checked before calling the engine: most rules fail on
    // their first character, and skipping the call is the main saving.
    std::array<std::uint8_t, 32> firstBytes{};
    bool filtered = false;
    bool mayStartWith(unsigned char b) const {
        return !filtered || ((firstBytes[b / 8] >> (b % 8)) & 1);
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
    computeFirstBytes(pattern, extraOptions);
    if (code_->groups + 1 > Captures::maxGroups) Common::fatal("Pattern has too many groups");
}

// The engine reports no first bytes for patterns that begin with a Unicode class such as \s.
// ASCII characters fall in the same classes with or without Unicode rules, so a twin compiled
// without them gives the ASCII first bytes; every byte above ASCII stays allowed.
void Regex::computeFirstBytes(std::string_view pattern, std::uint32_t extraOptions) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* twin =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      PCRE2_UTF | PCRE2_ANCHORED | PCRE2_DOLLAR_ENDONLY | extraOptions, &error,
                      &offset, nullptr);
    if (!twin) return;
    std::uint32_t type = 0;
    pcre2_pattern_info(twin, PCRE2_INFO_FIRSTCODETYPE, &type);
    const std::uint8_t* bitmap = nullptr;
    if (type == 1) {
        std::uint32_t unit = 0;
        pcre2_pattern_info(twin, PCRE2_INFO_FIRSTCODEUNIT, &unit);
        if (unit < 0x80) code_->firstBytes[unit / 8] |= static_cast<std::uint8_t>(1u << (unit % 8));
        code_->filtered = unit < 0x80;
    } else if (pcre2_pattern_info(twin, PCRE2_INFO_FIRSTBITMAP, &bitmap) == 0 && bitmap) {
        std::copy(bitmap, bitmap + 16, code_->firstBytes.begin());
        code_->filtered = true;
    }
    for (std::size_t i = 16; i < 32; ++i) code_->firstBytes[i] = 0xFF;
    pcre2_code_free(twin);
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

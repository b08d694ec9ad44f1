#pragma once

#include "MathGenerator/AttributedString.h"
#include "ZudoVire/ZudoVire.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace MathGenerator {

// One paragraph of an explanation.
class ExplanationStep {
public:
    // A line or block of text with math between single dollar signs; "\n" breaks lines.
    struct MathText {
        std::string text;
        TextAlignment alignment = TextAlignment::left;
        friend bool operator==(const MathText&, const MathText&) = default;
    };
    // Text with its own fonts: fixed-pitch layouts, coloured or bold highlights.
    struct AttributedStr {
        AttributedString string;
        friend bool operator==(const AttributedStr&, const AttributedStr&) = default;
    };
    // A picture; nothing makes one yet and the explanation screen shows nothing for it.
    struct Image {
        friend bool operator==(const Image&, const Image&) = default;
    };
    enum class Kind { mathText, attributedStr, image };

    static ExplanationStep mathText(std::string text, TextAlignment alignment) {
        return ExplanationStep(MathText{std::move(text), alignment});
    }
    static ExplanationStep attributedStr(AttributedString string) {
        return ExplanationStep(AttributedStr{std::move(string)});
    }
    static ExplanationStep image() { return ExplanationStep(Image{}); }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    const std::variant<MathText, AttributedStr, Image>& value() const { return value_; }
    // The payload of a step of that kind; null for another kind.
    const MathText* asMathText() const { return std::get_if<MathText>(&value_); }
    const AttributedStr* asAttributedStr() const { return std::get_if<AttributedStr>(&value_); }

    friend bool operator==(const ExplanationStep&, const ExplanationStep&) = default;

private:
    explicit ExplanationStep(std::variant<MathText, AttributedStr, Image> value)
        : value_(std::move(value)) {}
    std::variant<MathText, AttributedStr, Image> value_;
};

// What the explanation screen shows after a problem: an ordered list of steps, or (for a
// ZudoVireExplanation) a document.
class Explanation {
public:
    virtual ~Explanation() = default;
    virtual const std::vector<ExplanationStep>& steps() const = 0;
    // The record's type name ("AdditionExplanation", ...).
    virtual std::string_view typeName() const = 0;
};

// The common body of the explanation records that are a list of steps.
class StepsExplanation : public Explanation {
public:
    explicit StepsExplanation(std::vector<ExplanationStep> steps) : steps_(std::move(steps)) {}
    const std::vector<ExplanationStep>& steps() const override { return steps_; }

private:
    std::vector<ExplanationStep> steps_;
};

// Declares an explanation record `Name` holding steps.
#define MATHGENERATOR_STEPS_EXPLANATION(Name)                                                      \
    class Name final : public ::MathGenerator::StepsExplanation {                                  \
    public:                                                                                        \
        using StepsExplanation::StepsExplanation;                                                  \
        std::string_view typeName() const override { return #Name; }                               \
    }

// An explanation written as a ZudoVire document that may hold widgets; `steps` is empty.
class ZudoVireExplanation final : public Explanation {
public:
    explicit ZudoVireExplanation(ZudoVire::ZudoVire content,
                                 std::vector<ExplanationStep> steps = {})
        : content_(std::move(content)), steps_(std::move(steps)) {}

    const std::vector<ExplanationStep>& steps() const override { return steps_; }
    const ZudoVire::ZudoVire& content() const { return content_; }
    std::string_view typeName() const override { return "ZudoVireExplanation"; }

private:
    ZudoVire::ZudoVire content_;
    std::vector<ExplanationStep> steps_;
};

} // namespace MathGenerator

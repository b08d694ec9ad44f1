// Every answer of the curriculum typed into the math editor the way a learner writes it, left
// to right without arrow keys, is judged right by its own problem.
#include "Velquor/catalog/Catalog.h"

#include "MathGenerator/MixProblemGenerator.h"
#include "MathKit/MathEditor.h"
#include "MathKit/MathKeyboard.h"
#include "MathKit/MathListBuilder.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/WidgetKinds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using MathKit::MathAtom;
using MathKit::MathAtomType;
using MathKit::MathList;

// What a learner writes for a list, one character per key: digits, ".", "+", "-", "×", "÷",
// "/" (fraction), "^" (power), "√" (square root), "π", brackets, and a blank where the caret
// must leave a slot before the next atom (the learner presses space). Absent when the list
// holds something a learner has no key for.
std::optional<std::string> written(const MathList& list);

bool isTerm(const MathAtom& atom) {
    switch (atom.type) {
    case MathAtomType::number:
    case MathAtomType::variable:
    case MathAtomType::fraction:
    case MathAtomType::radical:
    case MathAtomType::close:
        return true;
    default:
        return false;
    }
}

bool isOperator(const MathAtom& atom) {
    return atom.type == MathAtomType::binaryOperator || atom.type == MathAtomType::unaryOperator ||
           atom.type == MathAtomType::relation;
}

// A numerator "/" takes whole: one term, no operator outside brackets.
bool isSingleTerm(const MathList& list) {
    for (const MathAtom& atom : list.atoms)
        if (isOperator(atom))
            return false;
    return true;
}

std::optional<std::string> writtenAtom(const MathAtom& atom) {
    const std::string& n = atom.nucleus;
    switch (atom.type) {
    case MathAtomType::number:
        return n;
    case MathAtomType::variable:
        if (n == "π")
            return n;
        return std::nullopt;
    case MathAtomType::binaryOperator:
    case MathAtomType::unaryOperator:
        if (n == "-" || n == "−")
            return "-";
        if (n == "+" || n == "×" || n == "÷")
            return n;
        if (n == "*")
            return "×";
        return std::nullopt;
    case MathAtomType::open:
    case MathAtomType::close:
        if (n == "(" || n == ")")
            return n;
        return std::nullopt;
    case MathAtomType::fraction: {
        if (!atom.hasRule || !isSingleTerm(atom.numerator))
            return std::nullopt;
        auto numerator = written(atom.numerator);
        auto denominator = written(atom.denominator);
        if (!numerator || !denominator)
            return std::nullopt;
        return *numerator + "/" + *denominator;
    }
    case MathAtomType::radical: {
        if (atom.degree || !atom.radicand)
            return std::nullopt;
        auto radicand = written(*atom.radicand);
        if (!radicand)
            return std::nullopt;
        return "√" + *radicand;
    }
    default:
        return std::nullopt;
    }
}

// Whether the caret is still inside a slot of the atom after writing it: its denominator,
// radicand or exponent.
bool endsInSlot(const MathAtom& atom) {
    return atom.superscript || atom.type == MathAtomType::fraction ||
           atom.type == MathAtomType::radical;
}

std::optional<std::string> written(const MathList& list) {
    std::string text;
    for (std::size_t i = 0; i < list.atoms.size(); ++i) {
        const MathAtom& atom = list.atoms[i];
        if (atom.subscript)
            return std::nullopt;
        // A fraction's numerator is the term before "/": a term right before it (the whole
        // part of a mixed number) is kept apart by a blank.
        if (atom.type == MathAtomType::fraction && i > 0 && isTerm(list.atoms[i - 1]) &&
            !endsInSlot(list.atoms[i - 1]))
            text += ' ';
        auto piece = writtenAtom(atom);
        if (!piece)
            return std::nullopt;
        text += *piece;
        if (atom.superscript) {
            auto exponent = written(*atom.superscript);
            if (!exponent)
                return std::nullopt;
            text += "^" + *exponent;
        }
        // Leaving a slot before the next atom: an operator leaves an exponent by itself;
        // anything else needs the blank. ("/" at the end of a root or power is
        // written inside the fraction's numerator above.)
        if (endsInSlot(atom) && i + 1 < list.atoms.size()) {
            const MathAtom& next = list.atoms[i + 1];
            if (!atom.superscript || !isOperator(next))
                text += ' ';
        }
    }
    return text;
}

std::size_t utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Written text typed on the on-screen keys: each character as its key, a blank as space.
void typeKeys(MathKit::MathEditor& editor, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::string character = text.substr(i, utf8Length(text[i]));
        i += character.size();
        if (character == " ")
            editor.apply(MathKit::EditAction::of(MathKit::EditActionKind::leaveSlot));
        else if (const auto key = MathKit::keyForTypedText(character))
            MathKit::press(editor, *key);
        else
            ADD_FAILURE() << "no key for " << character;
    }
}

// The same text typed on a laptop: "pi", "sqrt", "*" and ":" for the signs it lacks.
void typeLetters(MathKit::MathEditor& editor, const std::string& text) {
    std::string typed;
    for (std::size_t i = 0; i < text.size();) {
        const std::string character = text.substr(i, utf8Length(text[i]));
        i += character.size();
        typed += character == "π"   ? "pi"
                 : character == "√" ? "sqrt"
                 : character == "×" ? "*"
                 : character == "÷" ? ":"
                                    : character;
    }
    MathKit::LetterWords words;
    for (char c : typed) {
        const MathKit::TypedCharacter character = MathKit::typeCharacter(words, std::string(1, c));
        EXPECT_FALSE(character.refused) << typed;
        for (const MathKit::EditAction& action : character.actions)
            editor.apply(action);
    }
}

struct Answer {
    std::string key;
    std::string answer;
    std::function<bool(const std::string&)> isCorrect;
};

void collectAnswers(const std::string& key, const ProblemGenerator& generator, int count,
                    std::vector<Answer>& out) {
    for (int i = 0; i < count; ++i) {
        const auto problem = generator.generate();
        for (const auto* widget : problem->statement().widgetNodes()) {
            if (const auto* o = ZudoVire::optionsAs<ZudoVire::MathInputWidgetOptions>(*widget))
                out.push_back({key, o->answer, o->isCorrect});
        }
    }
}

TEST(Typing, EveryAnswerOfTheCurriculumTypesRight) {
    std::vector<Answer> answers;
    for (const auto& subject : Velquor::sharedCatalog()->subjects()) {
        for (const auto& variation : subject->variations()) {
            const auto* problem = std::get_if<Common::ProblemVariation>(&variation);
            if (!problem)
                continue;
            const GeneratorRandomScope seeded(
                std::make_shared<Numerics::Random>(std::make_shared<Numerics::SeededWordSource>(
                    std::hash<std::string>{}(problem->key()))));
            collectAnswers(problem->key(), *problem->generator(), 40, answers);
            if (const auto* mix =
                    dynamic_cast<const MixProblemGenerator*>(problem->generator().get()))
                for (std::size_t i = 0; i < mix->generators().size(); ++i)
                    collectAnswers(problem->key() + " #" + std::to_string(i), *mix->generators()[i],
                                   20, answers);
        }
    }
    std::size_t right = 0;
    std::size_t withBlank = 0;
    std::map<std::string, int> failures;
    for (const Answer& a : answers) {
        const auto list = MathKit::buildMathList(a.answer);
        ASSERT_TRUE(list) << a.key << ": " << a.answer;
        const auto text = written(*list);
        ASSERT_TRUE(text) << a.key << ": no keys for " << a.answer;
        withBlank += text->find(' ') != std::string::npos;
        MathKit::MathEditor onScreen;
        typeKeys(onScreen, *text);
        MathKit::MathEditor laptop;
        typeLetters(laptop, *text);
        const bool keysRight = a.isCorrect(onScreen.latex());
        const bool lettersRight = a.isCorrect(laptop.latex());
        right += keysRight && lettersRight;
        if ((!keysRight || !lettersRight) && failures[a.key]++ < 2)
            ADD_FAILURE() << a.key << ": " << a.answer << " typed as \"" << *text << "\" gives "
                          << onScreen.latex() << " on the keys, " << laptop.latex()
                          << " on a laptop";
    }
    std::printf("typed right: %zu of %zu answers (%zu with a blank)\n", right, answers.size(),
                withBlank);
    EXPECT_EQ(right, answers.size());
    // Every problem variation with a math input took part.
    EXPECT_GT(answers.size(), 3000u);
}

} // namespace

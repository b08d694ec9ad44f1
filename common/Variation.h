#pragma once

#include "MathGenerator/ProblemGenerator.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Common {

// One entry of the curriculum. The key (subject, chapter and title joined by ".") identifies the
// entry in storage, usage events and display-title lookup, so it must never change.
class Variation {
public:
    virtual ~Variation() = default;
    virtual const std::string& subject() const = 0;
    virtual const std::string& chapter() const = 0;
    virtual const std::string& key() const = 0;
    // The title the key was built from.
    virtual std::string title() const = 0;

protected:
    Variation() = default;
    Variation(const Variation&) = default;
    Variation& operator=(const Variation&) = default;
};

// A topic of generated problems. Copies share the generator, which lives as long as any copy.
class ProblemVariation final : public Variation {
public:
    // A null generator is a programming error.
    ProblemVariation(std::string subject, std::string chapter, std::string_view title,
                     std::shared_ptr<const MathGenerator::ProblemGenerator> generator);

    const std::string& subject() const override { return subject_; }
    const std::string& chapter() const override { return chapter_; }
    const std::shared_ptr<const MathGenerator::ProblemGenerator>& generator() const {
        return generator_;
    }
    // subject + "." + chapter + "." + title.
    const std::string& key() const override { return key_; }
    // The chapter as the subject's listing table names it (the chapter itself when missing).
    const std::string& localizedChapter() const { return localizedChapter_; }
    std::string title() const override;

private:
    std::string subject_;
    std::string chapter_;
    std::shared_ptr<const MathGenerator::ProblemGenerator> generator_;
    std::string key_;
    std::string localizedChapter_;
};

// A video lesson. An empty video id means the lesson has no video yet.
class VideoVariation final : public Variation {
public:
    VideoVariation(std::string subject, std::string chapter, std::string videoId,
                   std::string variation);

    const std::string& subject() const override { return subject_; }
    const std::string& chapter() const override { return chapter_; }
    const std::string& videoId() const { return videoId_; }
    // The lesson title.
    const std::string& variation() const { return variation_; }
    // subject + "." + chapter + "." + title + ".video".
    const std::string& key() const override { return key_; }
    std::string title() const override { return variation_; }

private:
    std::string subject_;
    std::string chapter_;
    std::string videoId_;
    std::string variation_;
    std::string key_;
};

// An entry of a subject's list: a problem topic or a video lesson.
using AnyVariation = std::variant<ProblemVariation, VideoVariation>;

inline const Variation& asVariation(const AnyVariation& variation) {
    return std::visit([](const auto& v) -> const Variation& { return v; }, variation);
}

// The listing table of a subject: its words capitalised and joined, then "Listings"
// ("Early math" -> "EarlyMathListings").
std::string listingTableName(std::string_view subject);

// The subject's display name from its own listing table; the name itself when the table has no
// entry.
const std::string& localizedSubject(std::string_view subject);

// The chapter's display text from the subject's listing table; the chapter itself when the
// table has no entry.
const std::string& localizedChapter(std::string_view subject, std::string_view chapter);

// The variation's display title: its key looked up in the subject's listing table; the key
// itself when the table has no entry.
const std::string& localizedTitle(const Variation& variation);

} // namespace Common

#pragma once

#include "Data/ObjectStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

using LearnerId = std::int64_t;

// One person practising on this device. Everything the app remembers of practice (trophies,
// pins, watched lessons, personal settings, attempts) belongs to one learner.
struct Learner {
    LearnerId id = 0;
    std::optional<std::string> name; // none: the learner skipped naming
    std::string glyph;               // an avatar glyph (one emoji or letter), may be empty
    std::string colour;              // "#rrggbb", may be empty
    std::int64_t createdAt = 0;      // seconds since the Unix epoch
    // The learner the store had before learners existed: pins and personal settings it has not
    // set itself still come from the device's settings.
    bool deviceSettings = false;
    friend bool operator==(const Learner&, const Learner&) = default;
};

// A name as we keep it: white space trimmed, 1 to 24 user-perceived characters of any script,
// valid UTF-8 without control characters. nullopt for anything else.
std::optional<std::string> normalizedLearnerName(std::string_view text);

enum class LearnerError {
    none,
    invalidName, // normalizedLearnerName refused it
    nameTaken,   // another learner has it (letter case aside)
    notFound,
    storeFailed,
};

// What removing a learner loses, for the question asked before it.
struct LearnerFootprint {
    std::int64_t trophies = 0;
    std::int64_t attempts = 0;
    std::int64_t watchedLessons = 0;
    friend bool operator==(const LearnerFootprint&, const LearnerFootprint&) = default;
};

// The learners of the device. Names are outside input and reach SQL only as bound parameters.
class LearnerRepository {
public:
    explicit LearnerRepository(std::shared_ptr<ObjectStore> store);

    // Oldest first.
    std::vector<Learner> all();
    std::optional<Learner> learner(LearnerId id);
    // Adds a learner; `name` none keeps them unnamed.
    struct Added {
        std::optional<Learner> learner;
        LearnerError error = LearnerError::none;
    };
    Added add(std::optional<std::string_view> name, std::string_view glyph = {},
              std::string_view colour = {}, std::int64_t now = 0);
    LearnerError rename(LearnerId id, std::string_view name);
    LearnerError setLook(LearnerId id, std::string_view glyph, std::string_view colour);
    LearnerFootprint footprint(LearnerId id);
    // Removes the learner and everything that is theirs, in one transaction.
    LearnerError remove(LearnerId id);

private:
    std::vector<SqlRow> fetch(std::string_view sql, std::initializer_list<SqlValue> parameters);
    std::shared_ptr<ObjectStore> store_;
};

// Whose progress the repositories read and write. One object is shared by every repository of
// the app, so switching learner reaches all of them at once. Until someone is chosen it is the
// oldest learner; a write with no learner at all first adds an unnamed one, so a store used
// without ever choosing still keeps what was won.
class CurrentLearner {
public:
    explicit CurrentLearner(std::shared_ptr<ObjectStore> store);

    // The learner reads are for; none while the store has no learner.
    std::optional<LearnerId> id();
    // The learner writes are for, adding an unnamed one when there is none; none only when the
    // store cannot be written.
    std::optional<LearnerId> idForWriting();
    void choose(LearnerId id) { chosen_ = id; }
    std::optional<LearnerId> chosen() const { return chosen_; }

private:
    std::shared_ptr<ObjectStore> store_;
    std::optional<LearnerId> chosen_;
};

} // namespace Data

#pragma once

#include "Data/Learners.h"
#include "Data/ObjectStore.h"
#include "common/types/Level.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// The highest trophy level won on one problem variation, by the variation's key.
struct ProblemLevel {
    std::string problemKey;
    std::optional<std::string> level; // a level's text form
    friend bool operator==(const ProblemLevel&, const ProblemLevel&) = default;
};

class ProblemLevelRepository {
public:
    virtual ~ProblemLevelRepository() = default;
    // The record of the key, or none.
    virtual std::optional<ProblemLevel> problemLevel(std::string_view key) = 0;
    // Stores the level text under the key, updating the key's record or adding one.
    virtual void setLevel(std::string_view key, std::string_view level) = 0;
    // The level text of the key's record, or none.
    virtual std::optional<std::string> level(std::string_view key) = 0;
    // Every record, oldest first.
    virtual std::vector<ProblemLevel> allProblemLevels() = 0;
    // How many records hold each level text (records without one under nullopt).
    virtual Common::LevelCounts levelCounts() = 0;

    void setLevel(std::string_view key, Common::Level level) {
        setLevel(key, Common::levelText(level));
    }
};

// Over the object store, for the current learner (the oldest when none is given). A failed fetch writes "Could not fetch …" to the console and reads as
// no record; a failed save is logged by the store and the level is not kept.
class StoreProblemLevelRepository final : public ProblemLevelRepository {
public:
    explicit StoreProblemLevelRepository(std::shared_ptr<ObjectStore> store,
                                         std::shared_ptr<CurrentLearner> learner = nullptr);

    using ProblemLevelRepository::setLevel;
    std::optional<ProblemLevel> problemLevel(std::string_view key) override;
    void setLevel(std::string_view key, std::string_view level) override;
    std::optional<std::string> level(std::string_view key) override;
    std::vector<ProblemLevel> allProblemLevels() override;
    Common::LevelCounts levelCounts() override;

private:
    std::vector<SqlRow> fetch(std::string_view sql, std::initializer_list<SqlValue> parameters);
    std::shared_ptr<ObjectStore> store_;
    std::shared_ptr<CurrentLearner> learner_;
};

} // namespace Data

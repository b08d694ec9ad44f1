#pragma once

#include "Data/Learners.h"
#include "Data/PinnedSubjectsRepository.h"
#include "common/types/KeyValueStore.h"

#include <memory>
#include <string_view>

namespace Data {

// The current learner's pinned subjects, in the store. A subject the learner never pinned or
// unpinned follows the usual default, except for the learner who had the device before learners
// existed, whose earlier choices are still read from the device's suite.
class StorePinnedSubjectsRepository final : public PinnedSubjectsRepository {
public:
    StorePinnedSubjectsRepository(std::shared_ptr<ObjectStore> store,
                                  std::shared_ptr<CurrentLearner> learner,
                                  std::shared_ptr<Common::KeyValueStore> deviceSuite);

    void setPinned(std::string_view subject, bool pinned) override;
    bool isPinned(std::string_view subject) override;

private:
    std::shared_ptr<ObjectStore> store_;
    std::shared_ptr<CurrentLearner> learner_;
    DefaultsPinnedSubjectsRepository device_;
};

// Whether a settings key is the learner's own (reminder, appearance, text size) rather than the
// device's.
bool isPersonalSetting(std::string_view key);

// The settings as one learner sees them: personal keys are kept per learner in the store (the
// first learner falls back to the device's values it had before), every other key is the
// device's.
class LearnerSettingsStore final : public Common::KeyValueStore {
public:
    LearnerSettingsStore(std::shared_ptr<ObjectStore> store,
                         std::shared_ptr<CurrentLearner> learner,
                         std::shared_ptr<Common::KeyValueStore> device);

    std::optional<Common::SettingValue> value(std::string_view key) const override;
    void setValue(std::string_view key, Common::SettingValue value) override;
    void removeValue(std::string_view key) override;

private:
    bool readsDevice(LearnerId learner) const;
    std::shared_ptr<ObjectStore> store_;
    std::shared_ptr<CurrentLearner> learner_;
    std::shared_ptr<Common::KeyValueStore> device_;
};

} // namespace Data

/*
 * Sends per-learner settings and subject pins to learner rows in the object store, and every other
 * setting to the device key-value store. A read first tries the learner's own row. If there is
 * none, it falls back to the device's value only when the learner's Learner row has deviceSettings
 * set; otherwise it gives a default or nullopt. Writes get the learner from idForWriting, and
 * reads and removals from id. When no learner comes back, writes are dropped and reads use the
 * device value or the default.
 */
#include "Data/LearnerSettings.h"

#include "Data/StoredValues.h"
#include "common/types/SettingsKeys.h"

#include <array>

namespace Data {

namespace {

// Whether the learner still reads what the device's settings held before learners existed.
bool usesDeviceSettings(ObjectStore& store, LearnerId learner) {
    // A missing Learner row or a failed query gives no rows, and so false.
    auto result = store.fetch("SELECT deviceSettings FROM Learner WHERE id = ?1", {learner});
    return !result.rows.empty() && detail::integerOf(result.rows[0].at(0)) != 0;
}

} // namespace

StorePinnedSubjectsRepository::StorePinnedSubjectsRepository(
    std::shared_ptr<ObjectStore> store, std::shared_ptr<CurrentLearner> learner,
    std::shared_ptr<Common::KeyValueStore> deviceSuite)
    : store_(std::move(store)), learner_(std::move(learner)), device_(std::move(deviceSuite)) {}

void StorePinnedSubjectsRepository::setPinned(std::string_view subject, bool pinned) {
    const auto learner = learner_->idForWriting();
    if (!learner)
        return;
    // The upsert keeps one row per learner and subject, with pinned stored as 0 or 1.
    store_->save("INSERT INTO LearnerPin (learnerId, subject, pinned) VALUES (?1, ?2, ?3)"
                 " ON CONFLICT (learnerId, subject) DO UPDATE SET pinned = excluded.pinned",
                 {*learner, std::string(subject), std::int64_t{pinned ? 1 : 0}});
}

bool StorePinnedSubjectsRepository::isPinned(std::string_view subject) {
    const auto learner = learner_->id();
    if (learner) {
        auto result = store_->fetch(
            "SELECT pinned FROM LearnerPin WHERE learnerId = ?1 AND subject = ?2",
            {*learner, std::string(subject)});
        // A stored row always wins, so an explicit unpin overrides both the device value and the
        // default.
        if (!result.rows.empty())
            return detail::integerOf(result.rows[0].at(0)) != 0;
        if (usesDeviceSettings(*store_, *learner))
            return device_.isPinned(subject);
    }
    // With no learner, no row and no device fallback, only the default pinned subject counts as
    // pinned.
    return subject == Common::SettingsKeys::defaultPinnedSubject;
}

bool isPersonalSetting(std::string_view key) {
    namespace Keys = Common::SettingsKeys;
    // Only these four keys are kept per learner; every other key goes straight to the device
    // store.
    static constexpr std::array personal = {Keys::notificationIsDailyReminderOn,
                                            Keys::notificationRemindAt, Keys::appearance,
                                            Keys::fontScale};
    for (std::string_view candidate : personal)
        if (candidate == key)
            return true;
    return false;
}

LearnerSettingsStore::LearnerSettingsStore(std::shared_ptr<ObjectStore> store,
                                           std::shared_ptr<CurrentLearner> learner,
                                           std::shared_ptr<Common::KeyValueStore> device)
    : store_(std::move(store)), learner_(std::move(learner)), device_(std::move(device)) {}

bool LearnerSettingsStore::readsDevice(LearnerId learner) const {
    return usesDeviceSettings(*store_, learner);
}

std::optional<Common::SettingValue> LearnerSettingsStore::value(std::string_view key) const {
    if (!isPersonalSetting(key))
        return device_->value(key);
    const auto learner = learner_->id();
    if (!learner)
        return device_->value(key);
    auto result = store_->fetch("SELECT value FROM LearnerSetting WHERE learnerId = ?1 AND key = ?2",
                                {*learner, std::string(key)});
    // A stored value that does not read as text becomes an empty string.
    if (!result.rows.empty())
        return Common::SettingValue(detail::textOf(result.rows[0].at(0)).value_or(std::string()));
    if (readsDevice(*learner))
        return device_->value(key);
    // A learner who does not read device settings gets nullopt here, even when the device holds a
    // value for the key.
    return std::nullopt;
}

void LearnerSettingsStore::setValue(std::string_view key, Common::SettingValue value) {
    if (!isPersonalSetting(key)) {
        device_->setValue(key, std::move(value));
        return;
    }
    const auto learner = learner_->idForWriting();
    if (!learner)
        return;
    // Kept as text, as a settings file keeps it; the typed reads convert back.
    store_->save("INSERT INTO LearnerSetting (learnerId, key, value) VALUES (?1, ?2, ?3)"
                 " ON CONFLICT (learnerId, key) DO UPDATE SET value = excluded.value",
                 {*learner, std::string(key), Common::settingAsString(value)});
}

void LearnerSettingsStore::removeValue(std::string_view key) {
    if (!isPersonalSetting(key)) {
        device_->removeValue(key);
        return;
    }
    // Only this learner's row is deleted and the device value stays. A learner who reads device
    // settings therefore sees the device's value again afterwards.
    if (const auto learner = learner_->id())
        store_->save("DELETE FROM LearnerSetting WHERE learnerId = ?1 AND key = ?2",
                     {*learner, std::string(key)});
}

} // namespace Data

#include "Data/PinnedSubjectsRepository.h"

#include "common/types/SettingsKeys.h"

namespace Data {

DefaultsPinnedSubjectsRepository::DefaultsPinnedSubjectsRepository(
    std::shared_ptr<Common::KeyValueStore> suite)
    : suite_(std::move(suite)) {}

void DefaultsPinnedSubjectsRepository::setPinned(std::string_view subject, bool pinned) {
    suite_->setValue(subject, pinned);
}

bool DefaultsPinnedSubjectsRepository::isPinned(std::string_view subject) {
    auto stored = suite_->value(subject);
    if (!stored)
        return subject == Common::SettingsKeys::defaultPinnedSubject;
    // A stored value that is not a readable Boolean is something, but not true.
    return Common::settingAsBool(*stored).value_or(false);
}

} // namespace Data

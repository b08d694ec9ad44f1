#pragma once

#include "common/types/KeyValueStore.h"

#include <memory>
#include <string_view>

namespace Data {

class PinnedSubjectsRepository {
public:
    virtual ~PinnedSubjectsRepository() = default;
    virtual void setPinned(std::string_view subject, bool pinned) = 0;
    // A stored true pins; with nothing stored only "Fraction" is pinned.
    virtual bool isPinned(std::string_view subject) = 0;
};

// One Boolean per subject name in the settings suite "pannow.pinnedSubjects"; `suite` is that
// suite.
class DefaultsPinnedSubjectsRepository final : public PinnedSubjectsRepository {
public:
    explicit DefaultsPinnedSubjectsRepository(std::shared_ptr<Common::KeyValueStore> suite);

    void setPinned(std::string_view subject, bool pinned) override;
    bool isPinned(std::string_view subject) override;

private:
    std::shared_ptr<Common::KeyValueStore> suite_;
};

} // namespace Data

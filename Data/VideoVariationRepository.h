#pragma once

#include "Data/Learners.h"
#include "Data/ObjectStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Data {

// Whether the video lesson of a key was watched.
struct VideoVariationStatus {
    std::string key;
    bool completed = false;
    friend bool operator==(const VideoVariationStatus&, const VideoVariationStatus&) = default;
};

class VideoVariationRepository {
public:
    virtual ~VideoVariationRepository() = default;
    // The record of the key, or none.
    virtual std::optional<VideoVariationStatus> status(std::string_view key) = 0;
    // How many lessons are completed.
    virtual std::int64_t completedCount() = 0;
    // Marks the key's lesson completed, updating its record or adding one.
    virtual void markCompleted(std::string_view key) = 0;
    // false when the key has no record.
    virtual bool isCompleted(std::string_view key) = 0;
};

// Over the object store. A failed fetch writes "Could not fetch. …" to the console and reads as
// no record; a failed save is logged by the store and the mark is not kept.
class StoreVideoVariationRepository final : public VideoVariationRepository {
public:
    // For the current learner (the oldest when none is given).
    explicit StoreVideoVariationRepository(std::shared_ptr<ObjectStore> store,
                                           std::shared_ptr<CurrentLearner> learner = nullptr);

    std::optional<VideoVariationStatus> status(std::string_view key) override;
    std::int64_t completedCount() override;
    void markCompleted(std::string_view key) override;
    bool isCompleted(std::string_view key) override;

private:
    std::vector<SqlRow> fetch(std::string_view sql, std::initializer_list<SqlValue> parameters);
    std::shared_ptr<ObjectStore> store_;
    std::shared_ptr<CurrentLearner> learner_;
};

} // namespace Data

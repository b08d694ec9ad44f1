#pragma once

#include <functional>

namespace UiKit {

// Runs a paint on a thread of Qt's global pool while the caller waits. Qt's raster engine hands
// every fill of more than a few dozen spans out over that pool and waits for it, unless it
// already runs on one of the pool's threads; for a scene of many middle-sized paths those
// hand-offs cost more than the filling (three times a pizza's frame on two cores). With every
// pool thread busy it paints on the caller's thread. An exception reaches the caller.
void paintInPool(const std::function<void()>& paint);

} // namespace UiKit

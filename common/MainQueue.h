#pragma once

#include <functional>

namespace Common {

// The main thread's run loop: platform callbacks that arrive on other threads hop here before
// they touch models or views.
class MainQueue {
public:
    virtual ~MainQueue() = default;
    // Runs `task` on the main thread, later (never inside this call).
    virtual void post(std::function<void()> task) = 0;
};

} // namespace Common

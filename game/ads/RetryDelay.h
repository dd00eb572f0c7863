#pragma once
#include <algorithm>
#include <functional>
#include <memory>

namespace zep::ads {

/// Asks a network again after a failed load, after a wait that doubles with each failure up
/// to a minute and starts again after a success: a network without fill is never asked in a
/// loop. At most one ask waits at a time; it is dropped when its owner goes.
class RetryDelay {
public:
    static constexpr double FIRST_SECONDS = 2.0;
    static constexpr double LONGEST_SECONDS = 64.0;

    /// Runs `request` after the next wait (on the shared routine host); the wait it used.
    double Schedule(std::function<void()> request);
    void Reset() { next_ = FIRST_SECONDS; }

private:
    double next_ = FIRST_SECONDS;
    std::shared_ptr<bool> waiting_ = std::make_shared<bool>(false);
};

}  // namespace zep::ads

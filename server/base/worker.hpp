#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>

namespace tilepop::server {

/// A thread that does the work of other threads, one piece at a time and in the order it came. A mutex would let
/// newcomers overtake, and a fair lock would stand idle until its next holder has woken.
class Worker {
public:
    /// Waits until the work is done, and throws what it threw.
    void run(const std::function<void()>& work);

private:
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<std::packaged_task<void()>> waiting_;
    std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

}  // namespace tilepop::server

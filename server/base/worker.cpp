/*
 * Passes work from the calling threads to a single serving thread through a queue guarded by
 * `mutex_`.
 */
#include "server/base/worker.hpp"

namespace tilepop::server {

void Worker::run(const std::function<void()>& work) {
    std::unique_lock lock{mutex_};
    // The task only refers to `work`, which lives long enough because `run` waits for the future.
    // Work that itself called `run` would wait forever.
    std::future<void> done = waiting_.emplace_back(std::cref(work)).get_future();
    lock.unlock();
    arrived_.notify_one();
    done.get();
}

void Worker::serve(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    // After a stop request this still returns true while work is queued, so the queue is emptied
    // before the thread ends.
    while (arrived_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        std::packaged_task<void()> task = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        // Runs unlocked, so others can queue meanwhile. An exception goes into the future and not
        // through this loop.
        task();
        lock.lock();
    }
}

}  // namespace tilepop::server

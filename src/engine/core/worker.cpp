/*
 * Hands jobs to one thread through a single slot, `job`, which stays full while the job runs, so
 * that an empty slot means idle to Start and Wait.
 */
#include "engine/core/worker.h"

namespace engine {

Worker::Worker() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

void Worker::Start(std::function<void()> next) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !job; });
    job = std::move(next);
    changed.notify_all();
}

void Worker::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !job; });
}

void Worker::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // With a job in hand this is true even after a stop request, so that job still runs.
    while (changed.wait(lock, stop, [this] { return static_cast<bool>(job); })) {
        lock.unlock();
        // Run unlocked, so that others can wait meanwhile; Start leaves a full slot alone.
        job();
        lock.lock();
        job = nullptr;
        changed.notify_all();
    }
}

}  // namespace engine

#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread of its own that runs one job at a time: handing it a job starts no thread, so a job a frame
/// costs little more than the work. Owned by whoever gives it work; it finishes the job it has when
/// destroyed.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Waits for the job under way, if any, then starts this one.
    void Start(std::function<void()> job);
    /// Returns once no job is under way.
    void Wait();

private:
    void Run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::function<void()> job;  // empty while idle
    std::jthread thread;        // last, so that it starts after the rest are made
};

}  // namespace engine

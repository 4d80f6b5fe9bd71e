/*
 * Times one undisturbed run of a deed, then repeats it in forked children that are killed at
 * random moments, letting the caller check what is left after each.
 */
#include "game/shell/random_kills.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    pid_t id;
    int done;  // reads a byte once the deed is done
};

/// Returns once the child has begun.
Child Start(const std::function<void()>& deed) {
    int ready[2];
    int done[2];
    if (pipe(ready) != 0 || pipe(done) != 0) throw std::runtime_error("no pipes");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        (void)!write(ready[1], "!", 1);
        deed();
        (void)!write(done[1], "!", 1);
        _exit(0);
    }
    // With its own write ends closed, the parent reads end of file once the child dies; a copy
    // left open here would make Reap wait for good.
    close(ready[1]);
    close(done[1]);
    char byte;
    (void)!read(ready[0], &byte, 1);
    close(ready[0]);
    return {child, done[0]};
}

/// Whether the child had done its deed when it died.
bool Reap(const Child& child) {
    waitpid(child.id, nullptr, 0);
    char byte;
    const bool done = read(child.done, &byte, 1) == 1;
    close(child.done);
    return done;
}

}  // namespace

int KillAtRandomMoments(int usual, const std::function<void()>& lay, const std::function<void()>& deed,
                        const std::function<void(int round)>& check) {
    const char* asked = std::getenv("BRAMBOK_KILL_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : usual;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);

    lay();
    const Child first = Start(deed);
    const auto started = Clock::now();
    Reap(first);
    const auto once = Clock::now() - started;
    // Up to 5/4 of the measured time: a deed of 800 microseconds is killed at 0 to 1000, so some
    // children can finish first.
    std::uniform_int_distribution<int64_t> moment(0, once * 5 / 4 / std::chrono::microseconds(1));

    int early = 0;
    // A failed ASSERT in lay returns from lay alone, so the loop itself must look for it.
    for (int round = 0; round < rounds && !testing::Test::HasFatalFailure(); ++round) {
        lay();
        const Child child = Start(deed);
        usleep(static_cast<useconds_t>(moment(random)));
        // An exited child keeps its id until Reap waits for it, so the signal reaches no other
        // process.
        kill(child.id, SIGKILL);
        early += !Reap(child);
        check(round);
    }
    return early;
}

/*
 * Supplies a display name, either the one in the environment or that of an Xvfb child process run
 * for this object's lifetime. Start spawns the child with one end of a pipe, AwaitDisplayNumber
 * reads the chosen number from the other, and Stop ends the child. A `server` of zero means that
 * there is no child to stop.
 */
#include "x_server.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kStartMilliseconds = 10000;

/// Leaves it open, after the server has started, as the server's end of the pipe.
int Inheritable(int descriptor) {
    // Both ends are made close-on-exec; clearing the flag on this one alone lets it survive into
    // the server.
    fcntl(descriptor, F_SETFD, fcntl(descriptor, F_GETFD) & ~FD_CLOEXEC);
    return descriptor;
}

}  // namespace

XServer::XServer(engine::Vec2Int screenSize) {
    if (const char* given = std::getenv("DISPLAY"); given && *given) {
        display = given;
        return;
    }
    Start(screenSize);
}

XServer::~XServer() {
    if (server == 0) return;
    Stop();
    // Start set this; left in place, it would make the next XServer adopt a display that is gone.
    unsetenv("DISPLAY");
}

// The server picks a free display itself and writes its number down the pipe once it takes clients.
void XServer::Start(engine::Vec2Int screenSize) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
    const std::string written = std::to_string(Inheritable(ends[1]));
    const std::string screen = fmt::format("{}x{}x24", screenSize.x, screenSize.y);
    const char* arguments[] = {"Xvfb",         "-displayfd", written.c_str(), "-screen", "0",
                               screen.c_str(), "-nolisten",  "tcp",           nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed =
        posix_spawnp(&server, "Xvfb", &quiet, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // Our copy must go before the wait, or the death of the server would not show as end of file.
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        server = 0;
        throw std::runtime_error(std::string("DISPLAY is not set, and Xvfb cannot be started: ") +
                                 std::strerror(failed));
    }
    const std::string number = AwaitDisplayNumber(ends[0]);
    close(ends[0]);
    if (number.empty()) {
        // A constructor that throws gets no destructor call, so the child is stopped here.
        Stop();
        throw std::runtime_error("DISPLAY is not set, and Xvfb started but opened no display");
    }
    display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
}

// Empty when the server ends, or is silent for too long.
std::string XServer::AwaitDisplayNumber(int ready) {
    std::string number;
    pollfd waiting{.fd = ready, .events = POLLIN};
    // A timeout gives 0 and an error -1. The limit starts anew with each byte; "9", "9" and a
    // newline give "99".
    while (poll(&waiting, 1, kStartMilliseconds) == 1) {
        char c = 0;
        if (read(ready, &c, 1) != 1) return {};
        if (c == '\n') return number;
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return {};
        number += c;
    }
    return {};
}

void XServer::Stop() {
    kill(server, SIGTERM);
    // Reaps the child, which would otherwise stay as a zombie.
    waitpid(server, nullptr, 0);
    server = 0;
}

}  // namespace bench

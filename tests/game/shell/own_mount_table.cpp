/*
 * Forks a child with a private mount namespace, runs the test body there and brings the verdict
 * back as an exit status, since failures recorded in the child's memory do not reach the parent.
 */
#include "game/shell/own_mount_table.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// Tells a refused namespace from a body that passed, 0, or failed, 1.
constexpr int kRefused = 77;

}  // namespace

void InOwnMountTable(const std::function<void()>& body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Private, so that nothing mounted here shows outside.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            _exit(kRefused);
        body();
        // _exit does not flush, so buffered failure messages would be lost.
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kRefused)
        GTEST_SKIP() << "this system gives no mount table of one's own";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed, as it says above";
}

void MountReadOnly(const std::string& folder) {
    // Bound onto itself, the folder becomes a mount of its own, which alone turns read-only in the
    // second step.
    ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
}

void MountSmallDisk(const std::string& folder, size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()), 0) << std::strerror(errno);
}

void FillDisk(const std::string& folder) {
    const int file = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0) << std::strerror(errno);
    const char page[4096] = {};
    while (write(file, page, sizeof page) > 0) {
    }
    // Kept before close, which may change errno.
    const int reason = errno;
    close(file);
    ASSERT_EQ(reason, ENOSPC);
}

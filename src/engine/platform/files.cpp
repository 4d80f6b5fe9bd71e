/*
 * Reads, replaces and extends files through POSIX descriptors, and works out the folders that the
 * program uses. Both ways of writing sync the file before they report success, and leave errno
 * telling why they failed. Failed paths are remembered in a shared FailingFiles service:
 * LogWriteFailure adds a path and WriteFileAtomically removes it after a success, which is how one
 * error covers a run of failed saves.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Owns one open file and closes it at the end of the scope. It cannot be copied, since two owners
// would close the same number twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        // Closing may change errno, while callers read the reason for a failed write after this
        // has run.
        const int reason = errno;
        if (IsOpen()) ::close(number);
        errno = reason;
    }
    Descriptor(const Descriptor&) = delete;

    bool IsOpen() const { return number >= 0; }

    const int number;
};

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
        // An interrupted call returns -1 with EINTR; it passes both tests and the loop tries
        // again. A short write drops only what was written, and the rest follows in the next
        // round.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The bytes must be on the disk before the caller renames the file, or a crash could leave the
    // new name on incomplete contents.
    return ::fsync(file.number) == 0;
}

bool WriteAll(int file, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(file, bytes.data(), bytes.size(), at);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written), at += written;
    }
    return true;
}

/// Where the last line that ends with its break ends: 0 when there is none.
off_t EndOfLastWholeLine(int file, off_t size) {
    char chunk[4096];
    // Searches backwards a chunk at a time, so a long file costs little when its last break is
    // near the end. For "abc\ndef", 7 bytes long, the break is found at i = 4 and the result is 4.
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - off_t{sizeof chunk});
        const ssize_t count = ::pread(file, chunk, end - start, start);
        if (count <= 0) return size;  // unreadable: leave it be
        for (ssize_t i = count; i > 0; --i) {
            if (chunk[i - 1] == '\n') return start + i;
        }
        end = start;
    }
    return 0;
}

/// The files whose last write failed.
struct FailingFiles {
    std::set<std::string> paths;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    // A count of 0 is the end of the file and stops the loop. An empty file therefore gives an
    // empty string, not nothing.
    while (const ssize_t count = ::read(file.number, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
}

bool FileExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // whatever goes wrong here fails the write below, with a better message
    const fs::path folder = fs::absolute(path, ignored).parent_path();
    fs::create_directories(folder, ignored);

    // The temporary file lies in the same folder, because a rename replaces the target in one step
    // only within one file system.
    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // The reason is taken from errno before the unlink below can overwrite it.
        LogWriteFailure(path, std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (Service<FailingFiles>().paths.erase(path) > 0) Log("{} is written again", path);
    // The new file is in place; this only hurries the folder's entry onto the disk.
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen()) ::fsync(directory.number);
    return true;
}

bool AppendWholeLine(const std::string& path, std::string_view line) {
    const Descriptor file(path, O_RDWR | O_CREAT);
    if (!file.IsOpen()) return false;
    const off_t size = ::lseek(file.number, 0, SEEK_END);
    if (size < 0) return false;
    const off_t end = EndOfLastWholeLine(file.number, size);
    // The line is written over a torn tail, and the cut removes what is left of a longer one. If
    // the last break ends at 80 in a file of 100 bytes, a line of 12 goes to 80 and the file ends
    // at 92.
    if (WriteAll(file.number, line, end) && ::ftruncate(file.number, end + std::ssize(line)) == 0 &&
        ::fsync(file.number) == 0)
        return true;
    // The cut that takes a partly written line back may itself set errno, so the first reason is
    // kept for the caller.
    const int reason = errno;
    (void)!::ftruncate(file.number, end);
    errno = reason;
    return false;
}

void LogWriteFailure(const std::string& path, std::string_view reason) {
    if (!Service<FailingFiles>().paths.insert(path).second) return;
    LogError(
        "cannot write {}: {}. The game plays on, keeps what changed for this run, and tries again at the "
        "next save",
        path, reason);
}

std::optional<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // A rename would replace an earlier damaged file, so this looks for a free name first:
    // ".damaged", then ".damaged2", ".damaged3".
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    if (::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

std::string InstallFolder() {
    // The link names the running program: for "/opt/game/bin/game" the result is "/opt/game". This
    // throws if the link cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::string DefaultDataFolder(std::string_view applicationName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over in favour of the home folder.
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / applicationName;
    const char* home = std::getenv("HOME");
    // Without a home, beside where the game was started from; never at the root.
    std::error_code ignored;
    return fs::absolute(fs::path(home && *home ? home : ".") / ".local/share" / applicationName, ignored);
}

}  // namespace engine

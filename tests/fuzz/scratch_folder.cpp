/*
 * Gives each fuzz input an empty data folder by reusing one directory for the whole run and
 * clearing it before and after. The first Path() call, made by the first constructor, creates the
 * directory and points the engine's Environment at it. Since instances share it, two alive at once
 * would clear each other's files.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/service.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "fuzz_target.h"

namespace fuzz {
namespace fs = std::filesystem;
namespace {

std::string MakeFolder() {
    // mkdtemp writes the chosen name over the X's in place, so the string must be writable and
    // holds the real path afterwards.
    std::string pattern = (fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/fuzz-XXXXXX");
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
    engine::Service<engine::Environment>().dataFolder = pattern;
    return pattern;
}

/// Made once a run, and removed when the run ends.
struct Folder {
    ~Folder() { fs::remove_all(path); }

    const std::string path = MakeFolder();
};

void Empty(const std::string& path) {
    for (const auto& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
}

}  // namespace

ScratchFolder::ScratchFolder() {
    Empty(Path());
}

ScratchFolder::~ScratchFolder() {
    Empty(Path());
}

const std::string& ScratchFolder::Path() const {
    static const Folder folder;
    return folder.path;
}

void ScratchFolder::Put(std::string_view fileName, std::string_view bytes) const {
    FUZZ_CHECK(engine::WriteFileAtomically(Path() + "/" + std::string(fileName), bytes));
}

}  // namespace fuzz

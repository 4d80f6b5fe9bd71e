#pragma once

#include <string>
#include <string_view>

namespace fuzz {

/// The data folder for one input: empty when made and again when done. It lies on a memory disk where
/// there is one, so that a save's sync costs nothing, and the run's `Environment` points at it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const;
    void Put(std::string_view fileName, std::string_view bytes) const;
};

}  // namespace fuzz

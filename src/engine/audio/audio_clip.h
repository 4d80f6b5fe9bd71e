#pragma once

#include <optional>

#include "engine/content/asset.h"

namespace engine {

class Reader;

/// A sound that the build has rendered. Keep it as an `Asset<AudioClip>`; in content it is the path of
/// its tune or recipe without the extension, such as "sound/effects/hop".
class AudioClip {
public:
    static std::shared_ptr<AudioClip> LoadResource(const std::string& path, Reader& reader);
    explicit AudioClip(std::string file) : file(std::move(file)) {}

    const std::string& File() const { return file; }
    /// In seconds. A damaged file is a logged error, and then lasts no time.
    float Length() const;

private:
    std::string file;
    mutable std::optional<float> length;  // most clips of a table are never played, so it is read on demand
};

}  // namespace engine

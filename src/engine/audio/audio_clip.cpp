/*
 * Turns a content path into a clip on its built .ogg file, and measures that file when the length
 * is first asked for.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>

#include "engine/audio/ogg_reader.h"
#include "engine/content/content.h"
#include "engine/content/reader.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/files.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& path, Reader& reader) {
    // The source is looked for too, since a build folder keeps the clips of sources that have gone.
    const Content& content = Service<Content>();
    if (!content.FindFile(path + ".sfx") && !content.FindFile(path + ".abc")) {
        reader.Error("unknown sound \"{}\"", path);
        return nullptr;
    }
    const std::string file = InstallFolder() + "/" + path + ".ogg";
    if (std::filesystem::exists(file)) return std::make_shared<AudioClip>(file);
    reader.Error("the sound \"{}\" has not been built", path);
    return nullptr;
}

float AudioClip::Length() const {
    // A failed reading is kept as 0 too, so a damaged file is opened and logged once per clip.
    if (length) return *length;
    const OggReader reader(file);
    if (!reader.IsOpen()) LogError("{}: not a readable sound", file);
    // Frames over rate gives seconds: 88200 frames at 44100 last 2.
    length = reader.IsOpen() ? static_cast<float>(reader.Frames()) / static_cast<float>(reader.Rate()) : 0;
    return *length;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "support/temporary_folder.h"

/// A running engine with the real content, an empty scene and a data folder of its own, but no
/// window and no boot container.
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60;

    TestWorld();

    /// Quits and starts again on the same data folder.
    void Restart(uint64_t seed = 1);
    void Quit() { world.reset(); }
    void Frames(int count = 1);
    void Seconds(float seconds);

    /// Instantiates a description: `Spawn(R"(object "A" { Spinner {} })")`.
    engine::Object& Spawn(const std::string& description);
    /// Supplies a whole file under a resource path.
    void AddFile(const std::string& path, const std::string& source);

    bool Logged(const std::string& text) const { return TimesLogged(text) > 0; }
    /// The lines that contain `text`, of every level.
    size_t TimesLogged(const std::string& text) const;
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    const std::string& DataFolder() const { return dataFolder.Path(); }

private:
    TemporaryFolder dataFolder;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    engine::LogRedirect redirect;
    std::unique_ptr<engine::World> world;
    int spawned = 0;
};

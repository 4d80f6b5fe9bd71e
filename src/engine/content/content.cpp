/*
 * Finds Lua descriptions in the content folders or in memory, runs them and keeps what they
 * return. A request goes from Resolve, which turns an index name into a path, to Run, which
 * answers from `read` or runs the file in a sandbox started on demand. The constructor reads the
 * indexes first and the layer table last. A runtime error in a description goes to Report, and the
 * caller gets nil.
 */
#include "engine/content/content.h"

#include <filesystem>

#include "engine/content/lua_sandbox.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/service.h"
#include "engine/platform/files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool StaysInside(const fs::path& path) {
    // Judged on the text of the path alone: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused, as are absolute and empty paths.
    const fs::path normal = path.lexically_normal();
    return !normal.empty() && normal.is_relative() && *normal.begin() != "..";
}

void ReadLayers(Content& content, const std::string& path) {
    const Value description = content.Load(path);
    LayerTable& layers = Service<LayerTable>();
    // All names are set before any `ignores` row is looked up. The LayerTable service has to exist
    // before Content is constructed.
    for (const auto& [name, number] : description["names"].AsTable().entries) {
        const auto layer = static_cast<int>(number.Number());
        if (layer >= 0 && layer < kLayerCount && layers.Name(layer).empty()) {
            layers.SetName(layer, name);
        } else {
            content.Report(fmt::format("{}.lua: layer {} is not free for \"{}\"", path, layer, name));
        }
    }
    const auto find = [&](const std::string& name) {
        const int layer = layers.Find(name);
        if (layer < 0) content.Report(fmt::format("{}.lua: unknown layer \"{}\"", path, name));
        return layer;
    };
    for (const auto& [name, others] : description["ignores"].AsTable().entries) {
        for (const Value& other : others.Items()) {
            const int a = find(name);
            const int b = find(other.Text());
            if (a >= 0 && b >= 0) layers.IgnoreCollisions(a, b);
        }
    }
}

}  // namespace

Content::Content(std::vector<std::string> folders) : folders(std::move(folders)) {
    for (const std::string& folder : this->folders) ReadIndex(folder);
    ReadLayers(*this, "tables/layers");
}

// Defined here because LuaSandbox is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
Content::~Content() = default;

bool Content::Exists(const std::string& path) const {
    const std::string& file = Resolve(path);
    return sources.contains(file) || FindFile(file + ".lua");
}

Value Content::Load(const std::string& path) {
    return Run(Resolve(path));
}

Value Content::Run(const std::string& path) {
    // Only a success is remembered; a failing file runs again on the next request, and Report
    // drops the repeated line.
    if (const auto known = read.find(path); known != read.end()) return known->second;
    try {
        Value value = Sandbox().Run(path);
        ranSinceStart = true;
        return read[path] = std::move(value);
    } catch (const std::runtime_error& failure) {
        const std::string message = failure.what();
        Report(message.starts_with(path) ? message : fmt::format("{}.lua: {}", path, message));
        return {};
    }
}

// Every state runs the prelude first, which gives the descriptions their words.
LuaSandbox& Content::Sandbox() {
    if (sandbox) return *sandbox;
    sandbox = std::make_unique<LuaSandbox>([this](const std::string& path) -> std::optional<std::string> {
        const auto supplied = sources.find(path);
        return supplied != sources.end() ? supplied->second : ReadText(path + ".lua");
    });
    sandbox->Run("lib/prelude");
    // The prelude alone does not count as use, so LetLuaGo keeps a sandbox that has run nothing
    // else.
    ranSinceStart = false;
    return *sandbox;
}

// A city's Lua holds some tens of megabytes, and freeing them takes a while. The load's workers kept the room
// that they used, in heaps of their own, which goes back with the Lua's.
void Content::LetLuaGo() {
    if (!std::exchange(ranSinceStart, false)) return;
    if (disposal.joinable()) disposal.join();
    // The move leaves `sandbox` null, so the next run starts a fresh one. The memory is handed
    // back only after the reset has freed it.
    disposal = std::jthread([old = std::move(sandbox)]() mutable {
        old.reset();
        HandBackFreeMemory();
    });
}

const std::string& Content::Resolve(const std::string& path) const {
    // One step only: the result is not looked up again. With no such name the returned reference
    // is to the argument itself and lasts only as long as it does.
    const auto named = resources.find(path);
    return named != resources.end() ? named->second : path;
}

std::optional<std::string> Content::FindFile(const std::string& relativePath) const {
    if (!StaysInside(relativePath)) return std::nullopt;
    for (const std::string& folder : folders) {
        std::error_code ignored;
        const fs::path file = fs::path(folder) / relativePath;
        if (fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Content::ReadText(const std::string& relativePath) const {
    const std::optional<std::string> file = FindFile(relativePath);
    return file ? ReadFile(*file) : std::nullopt;
}

void Content::AddSource(const std::string& path, std::string source) {
    // A path that has already run keeps its result in `read`, whatever text is supplied later.
    sources[path] = std::move(source);
}

void Content::AddScene(const std::string& name, const std::string& path) {
    AddName(scenes, name, path);
}

std::vector<std::string> Content::AllDescriptions() const {
    std::set<std::string> paths;
    for (const auto& [path, source] : sources) paths.insert(path);
    for (const std::string& folder : folders) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            const fs::path& file = entry.path();
            // The set merges a path found in several folders; "base/models/deer.lua" under "base"
            // is listed as "models/deer".
            if (file.extension() == ".lua") paths.insert(file.lexically_relative(folder).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

void Content::Report(const std::string& line) {
    if (reported.insert(line).second) LogError("{}", line);
}

void Content::ReadIndex(const std::string& folder) {
    const std::optional<std::string> source = ReadFile(folder + "/index.lua");
    if (!source) return;
    // Each folder has an index of its own, so each runs under a path of its own.
    const std::string path = (fs::path(folder).filename() / "index").string();
    AddSource(path, *source);
    const Value index = Run(path);
    // Left in place, the index would be listed by AllDescriptions.
    sources.erase(path);

    if (startScene.empty()) startScene = index["start"].Text();
    // Scenes are added before this index's resources, so to pass the check in AddName a scene's
    // file must be a path or a name from an earlier folder.
    for (const Value& row : index["scenes"].Items()) AddScene(row["name"].Text(), row["file"].Text());
    for (const Value& row : index["resources"].Items()) {
        AddName(resources, row["name"].Text(), row["file"].Text());
    }
}

void Content::AddName(std::map<std::string, std::string>& names, const std::string& name,
                      const std::string& path) {
    // An unknown path is reported but still entered. On a duplicate, emplace keeps the first, so
    // the earlier folder wins.
    if (!Exists(path)) Report(fmt::format("index.lua: \"{}\": unknown resource \"{}\"", name, path));
    if (!names.emplace(name, path).second) Report(fmt::format("index.lua: \"{}\" is defined twice", name));
}

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/content/value.h"

namespace engine {

class LuaSandbox;

/// The content folders: a service that reads each description once and remembers what was made of it.
///
/// A resource path is a file's path under a folder without ".lua", such as "models/deer", or a name
/// that "index.lua" gives to one.
class Content {
public:
    /// Earlier folders hide later ones' files. Reads the indexes and the layer table.
    explicit Content(std::vector<std::string> folders);
    ~Content();

    bool Exists(const std::string& path) const;
    /// What the file returns. A missing or failing one is reported and gives nil.
    Value Load(const std::string& path);
    /// The file's own path for a name from the index; any other path as it stands.
    const std::string& Resolve(const std::string& path) const;
    /// Where a file that is not a description lies, such as "shaders/lit.vert". Never outside the folders.
    std::optional<std::string> FindFile(const std::string& relativePath) const;
    std::optional<std::string> ReadText(const std::string& relativePath) const;
    /// Supplies a description from memory.
    void AddSource(const std::string& path, std::string source);
    void AddScene(const std::string& name, const std::string& path);

    /// Scene name to resource path.
    const std::map<std::string, std::string>& SceneFiles() const { return scenes; }
    const std::map<std::string, std::string>& NamedResources() const { return resources; }
    const std::string& StartScene() const { return startScene; }
    std::vector<std::string> AllDescriptions() const;

    /// Logs a content error, once however often it is met.
    void Report(const std::string& line);
    size_t ErrorCount() const { return reported.size(); }

    /// Once a load is over: lets go of the Lua that ran its descriptions, some 30 megabytes in a city. What
    /// was read from them stays, so a file is never run twice; one not run yet runs in a fresh state.
    void LetLuaGo();
    /// The place of the `type` made from `key`; empty until somebody fills it.
    std::shared_ptr<void>& Cached(std::type_index type, const std::string& key) { return cache[{type, key}]; }

private:
    Value Run(const std::string& path);
    LuaSandbox& Sandbox();
    void ReadIndex(const std::string& folder);
    void AddName(std::map<std::string, std::string>& names, const std::string& name, const std::string& path);

    std::vector<std::string> folders;
    std::map<std::string, std::string> sources;
    std::map<std::string, std::string> scenes;
    std::map<std::string, std::string> resources;
    std::string startScene;
    std::set<std::string> reported;
    std::unique_ptr<LuaSandbox> sandbox;  // started when a description is run
    bool ranSinceStart = false;           // a description besides the prelude
    std::map<std::string, Value> read;    // what each file run so far returned, by its path
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    /// Takes apart the Lua let go of, beside the game. Last, so that it is done before the rest go.
    std::jthread disposal;
};

}  // namespace engine

/*
 * Compiles the descriptions in content files into blueprints. CompileOnce loads a file, guards
 * against cycles and caches the result; a Compiler then writes one table onto one blueprint,
 * making further Compilers for children and overrides. A nested prefab is fetched through the same
 * cache and copied, and what the outer file says is laid over the copy. A Site travels along to
 * record where each setting was written and how deep.
 */
#include <algorithm>
#include <set>

#include "engine/content/blueprint.h"
#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// The prefix keeps a file's scene blueprint apart from its prefab blueprint in the cache.
constexpr const char* kScene = "scene ";

// The files whose compiling has begun and not ended; meeting one of them again means a cycle.
struct FilesBeingCompiled {
    std::set<std::string> paths;
};

/// Where in its file a description stands.
struct Site {
    std::string file;
    std::string path;
    int depth = 0;

    std::string Place() const { return path.empty() ? file : file + ": " + path; }
    // From path "Arm", the name "Hand" gives "Arm/Hand", and "//Hand" gives "Arm//Hand", with no
    // slash added. The levels are passed in because an any-depth name does not show how far down
    // it reached.
    Site Below(const std::string& name, int levels = 1) const {
        return {file, path + (path.empty() || name.starts_with('/') ? "" : "/") + name, depth + levels};
    }
};

struct Match {
    Blueprint* blueprint = nullptr;
    int levels = 0;
};

/// Takes the forms "Child", "Child/Grandchild" and "//AnyDepth", and mixtures of them.
void FindBelow(Blueprint& parent, std::string_view path, int levels, std::vector<Match>& found) {
    // Two leading slashes or more search every depth, one or none only the direct children.
    // "Arm//Hand" first matches a child Arm, then looks for Hand with "//Hand" anywhere below it.
    // The matches point into the children's vectors, so they hold only until those change.
    const size_t start = std::min(path.find_first_not_of('/'), path.size());
    const size_t end = std::min(path.find('/', start), path.size());
    for (Blueprint& child : parent.children) {
        if (start > 1) FindBelow(child, path, levels + 1, found);
        if (child.name != path.substr(start, end - start)) continue;
        end == path.size() ? found.push_back({&child, levels + 1})
                           : FindBelow(child, path.substr(end), levels + 1, found);
    }
}

/// Writes one table's settings, components, children and overrides onto a blueprint.
class Compiler {
public:
    // Parts present at this point count as inherited: those of a copied prefab or, for an
    // override, all that its target has. The reader uses `this->site` because the parameter has
    // been moved from.
    Compiler(Blueprint& target, Site site)
        : target(target), site(std::move(site)), reader(this->site.Place()), inherited(target.parts.size()) {}

    static Blueprint Compile(const Value& description, const Site& above, int levels) {
        const Table& table = description.AsTable();
        Blueprint blueprint;
        blueprint.name = table.name;
        if (table.kind == "prefab") blueprint = CopyOfPrefab(table.name, above);
        // The name is settled before the rest because the site's path is built from it. A name
        // that is not text is passed over here and reported by Set.
        if (description["name"].IsText()) blueprint.name = description["name"].Text();
        Compiler(blueprint, above.Below(blueprint.name, levels)).Apply(description);
        return blueprint;
    }

    void Apply(const Value& description) {
        // Named fields come first, then the items in their order, so an override finds only
        // children that came with the prefab or stand before it in the list.
        for (const auto& [name, value] : description.AsTable().entries) Set(name, value);
        for (const Value& item : description.Items()) Add(item);
    }

    void Add(const Value& item) {
        const Table& table = item.AsTable();
        if (item.IsFlag() && !item.Flag()) return;  // what `condition and Thing {}` leaves
        if (table.kind == "component") return AddPart(item);
        if (table.kind == "override") return Override(item);
        if (table.kind == "object" || table.kind == "prefab") {
            return target.children.push_back(Compile(item, site, 1));
        }
        // A plain table is a group: its contents go onto the same target, as if written there
        // directly.
        const bool isGroup = item.IsTable() && table.kind.empty();
        if (reader.Expect(isGroup, "a component or an object", item)) Apply(item);
    }

private:
    static Blueprint CopyOfPrefab(const std::string& path, const Site& site) {
        if (!Service<Content>().Exists(path)) {
            Reader(site.Place()).Error("unknown resource \"{}\"", path);
            return {};
        }
        const std::shared_ptr<const Blueprint> original = PrefabBlueprint(path);
        // A copy, since overrides must not reach the cached blueprint that other users of the
        // prefab share. After an error an empty blueprint stands in, so the rest of the
        // description is still compiled.
        return original ? *original : Blueprint{};
    }

    void Set(const std::string& name, const Value& value) {
        const auto read = [&](auto& member) {
            const Reader::Step step(reader, name);
            ReadValue(member, value, reader);
        };
        if (name == "name") return read(target.name);
        if (name == "tag") return read(target.tag);
        if (name == "active") return read(target.active);
        if (name == "at") return read(target.position);
        if (name == "rotation") return read(target.rotation);
        if (name == "scale") return read(target.scale);
        if (name != "layer") return reader.Error("unknown field \"{}\"", name);
        target.layer = ReadLayer(value, reader);
    }

    void AddPart(const Value& description) {
        const std::string& typeName = description.AsTable().name;
        const TypeInfo* type = FindType(typeName);
        // A type without an `object` field is not accepted as a component.
        if (!type || !type->Members().Field("object"))
            return reader.Error("unknown component \"{}\"", typeName);

        const auto place = std::make_shared<const std::string>(site.Place());
        Blueprint::Part& part = PartFor(*type);
        part.place = place;
        const Reader::Step step(reader, typeName);
        type->Members().Match(description, reader, [&](const FieldInfo& field, const Value& value) {
            // The later value replaces the earlier: if a prefab sets a field to 3 and the outer
            // file sets it to 5, only the 5 is left, with the outer file's place and depth. Fields
            // not mentioned keep the prefab's settings.
            std::erase_if(part.settings, [&](const auto& old) { return old.field == &field; });
            part.settings.push_back({&field, value, site.depth, place});
        });
    }

    /// The first component of that class that came from a nested prefab, or else a new one.
    Blueprint::Part& PartFor(const TypeInfo& type) {
        // Stops at the inherited parts, so new ones are never merged. Over a prefab with parts A
        // and B, writing A, C, C changes the A and adds two Cs, four parts in all.
        for (size_t i = 0; i < inherited; ++i) {
            if (target.parts[i].type == &type) return target.parts[i];
        }
        return target.parts.emplace_back(Blueprint::Part{&type, nullptr, {}});
    }

    void Override(const Value& description) {
        const std::string& path = description.AsTable().name;
        std::vector<Match> found;
        FindBelow(target, path, 0, found);
        // With no match or several, nothing is applied.
        if (found.size() != 1) {
            return reader.Error("{} override \"{}\"", found.empty() ? "unknown" : "ambiguous", path);
        }
        // The depth grows by the levels really descended: "//Hand" found two levels down adds 2.
        Compiler(*found[0].blueprint, site.Below(path, found[0].levels)).Apply(description);
    }

    Blueprint& target;
    Site site;
    Reader reader;
    size_t inherited;
};

std::shared_ptr<void>& CachedBlueprint(const std::string& path, const char* as) {
    Content& content = Service<Content>();
    return content.Cached(typeid(Blueprint), as + content.Resolve(path));
}

template <class Compile>
std::shared_ptr<const Blueprint> CompileOnce(const std::string& path, const char* as, Compile compile) {
    Content& content = Service<Content>();
    const std::string& file = content.Resolve(path);
    // This reference is held while `compile` runs, which may add nested prefabs to the same cache,
    // so it relies on the cache's entries staying where they are.
    std::shared_ptr<void>& cached = CachedBlueprint(path, as);
    if (cached) return std::static_pointer_cast<const Blueprint>(cached);

    std::set<std::string>& open = Service<FilesBeingCompiled>().paths;
    // A file that nests itself, directly or through others, gets null at the inner request, while
    // the outer compile goes on.
    if (!open.insert(file).second) {
        content.Report(file + ".lua: contains itself");
        return nullptr;
    }
    const Value description = content.Load(file);
    if (!description.IsNil()) cached = compile(description, file + ".lua");
    // Taken out again so that later uses of the same file are not mistaken for a cycle.
    open.erase(file);
    return std::static_pointer_cast<const Blueprint>(cached);
}

std::shared_ptr<Blueprint> CompileObject(const Value& description, const std::string& place) {
    const std::string& kind = description.AsTable().kind;
    if (!Reader(place).Expect(kind == "object" || kind == "prefab", "an object", description)) return nullptr;
    // The top object takes depth 0, being itself the root of its file.
    return std::make_shared<Blueprint>(Compiler::Compile(description, {place, "", 0}, 0));
}

std::shared_ptr<Blueprint> CompileScene(const Value& description, const std::string& place) {
    auto scene = std::make_shared<Blueprint>();
    // The scene itself is depth 0 and its root objects are 1. A group of objects gives several
    // roots, a single object just one.
    Compiler(*scene, {place, "", 0}).Add(description);
    for (const Blueprint::Part& part : scene->parts) {
        Reader(place).Error("component \"{}\" is on no object", part.type->Name());
    }
    return scene;
}

}  // namespace

std::shared_ptr<const Blueprint> PrefabBlueprint(const std::string& path) {
    return CompileOnce(path, "prefab ", CompileObject);
}

std::shared_ptr<const Blueprint> InlineBlueprint(const Value& description, const std::string& place) {
    // Not cached: each call compiles the description again.
    return CompileObject(description, place);
}

std::shared_ptr<const Blueprint> SceneBlueprint(const std::string& path) {
    return CompileOnce(path, kScene, CompileScene);
}

bool HasSceneBlueprint(const std::string& path) {
    // False also after a compile that failed, since that leaves the entry null.
    return CachedBlueprint(path, kScene) != nullptr;
}

}  // namespace engine

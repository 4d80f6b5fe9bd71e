/*
 * Queues scene loads and carries them out in the LoadScenes phase of a frame. A request checks the
 * name and puts a PendingLoad at the back of the loader's queue; the loader works from the front,
 * first using up the load's preparation frames, then replacing or adding the scene and building
 * its objects. Start skips the queue but shares the building step. The queue owns each waiting
 * load and the caller's SceneLoad only watches it, so a load counts as done when the last owner
 * lets go.
 */
#include "engine/content/scenes.h"

#include <deque>

#include "engine/content/blueprint.h"
#include "engine/content/content.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/scene_graph.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct PendingLoad {
    std::string name;
    LoadMode mode;
    int preparationFrames;
};

// Throws for a name that is not in the index, so callers pass only names that IsKnown has let
// through.
const std::string& FileOf(const std::string& name) {
    return Service<Content>().SceneFiles().at(name);
}

void Populate(Scene& scene, LoadMode mode) {
    SceneGraph& graph = Service<SceneGraph>();
    if (const std::shared_ptr<const Blueprint> blueprint = SceneBlueprint(FileOf(scene.name))) {
        MakeAssetsAhead(blueprint->children);
        const std::vector<Object*> roots = BuildHeld(blueprint->children, nullptr);
        // The roots change scene while they are still held, so they are already in the right one
        // when released. A single load needs no move, as its scene is the active one.
        if (mode == LoadMode::Additive) {
            for (Object* root : roots) graph.MoveToScene(*root, scene);
        }
        Object::Release(roots);
    }
    // Raised even when there was no blueprint, so it does not prove that anything was built.
    Scenes::Loaded().Invoke(scene.name, mode);
    Service<Content>().LetLuaGo();
}

class SceneLoader {
public:
    SceneLoader() {
        AddFrameHook(Phase::LoadScenes, [this] { Advance(); });
    }

    std::deque<std::shared_ptr<PendingLoad>> queue;
    Event<const std::string&, LoadMode> loaded;

private:
    void Advance() {
        // Only those asked for before this frame: a scene that loads another as it wakes gets a frame.
        for (size_t count = queue.size(); count > 0; --count) {
            const std::shared_ptr<PendingLoad> load = queue.front();
            // One preparation step ends the frame's work, so the loads queued behind wait and the
            // order is kept.
            if (load->preparationFrames > 0) return Prepare(*load);
            // The local pointer keeps the load alive after the pop, so its SceneLoad is not done
            // until Perform has ended.
            queue.pop_front();
            Perform(*load);
        }
    }

    // The description is read in one frame and compiled in the next, each once a run.
    static void Prepare(PendingLoad& load) {
        // With 2 preparation frames, the first call leaves 1 and reads the file, the second leaves
        // 0 and compiles it, and the third frame performs the load.
        if (--load.preparationFrames > 0) {
            if (!HasSceneBlueprint(FileOf(load.name))) Service<Content>().Load(FileOf(load.name));
        } else {
            SceneBlueprint(FileOf(load.name));
        }
    }

    static void Perform(const PendingLoad& load) {
        SceneGraph& graph = Service<SceneGraph>();
        if (load.mode == LoadMode::Additive) return Populate(graph.AddScene(load.name), load.mode);
        graph.ReplaceScenes(load.name);
        Populate(graph.ActiveScene(), load.mode);
    }
};

bool IsKnown(const std::string& name) {
    if (!Scenes::Exists(name)) LogError("there is no scene \"{}\"", name);
    return Scenes::Exists(name);
}

}  // namespace

bool Scenes::Exists(const std::string& name) {
    return Service<Content>().SceneFiles().contains(name);
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const auto& [name, file] : Service<Content>().SceneFiles()) names.push_back(name);
    return names;
}

const std::string& Scenes::ActiveName() {
    return Service<SceneGraph>().ActiveScene().name;
}

SceneLoad Scenes::Load(const std::string& name, LoadMode mode) {
    return Request(name, mode, 0);
}

SceneLoad Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    return Request(name, mode, 2);
}

SceneLoad Scenes::Request(const std::string& name, LoadMode mode, int preparationFrames) {
    SceneLoad load;
    if (!IsKnown(name)) return load;
    // The watch is taken from the queue's own entry, which keeps the load alive after this
    // returns.
    load.pending = Service<SceneLoader>().queue.emplace_back(
        std::make_shared<PendingLoad>(PendingLoad{name, mode, preparationFrames}));
    return load;
}

void Scenes::Start(const std::string& name, const std::function<void()>& startUp) {
    if (!IsKnown(name)) return;
    SceneGraph& graph = Service<SceneGraph>();
    // All of this happens inside the call, but a load that startUp asks for still goes to the
    // queue.
    graph.ReplaceScenes(name);
    if (startUp) startUp();
    Populate(graph.ActiveScene(), LoadMode::Single);
}

Event<const std::string&, LoadMode>& Scenes::Loaded() {
    return Service<SceneLoader>().loaded;
}

}  // namespace engine

/*
 * Keeps the run's objects in one flat store and arranges them as trees under scenes, which hold
 * plain pointers. Dooming marks and queues a thing; the memory goes later, when DestroyDoomed
 * empties the queues, components before objects. For objects, the destroy hooks of the whole batch
 * run before any of it is freed, so a hook can still reach its neighbours. Hooks may doom or make
 * more, which is why most of the destruction here loops until nothing is left.
 */
#include "engine/core/scene_graph.h"

#include <algorithm>
#include <utility>

#include "engine/core/component_index.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {

// One unnamed scene exists from the start, since ActiveScene takes the front of the list
// unchecked.
SceneGraph::SceneGraph() : scenes(1) {}

Scene& SceneGraph::AddScene(std::string name) {
    // The list keeps this reference good when further scenes are added.
    return scenes.emplace_back(Scene{std::move(name), {}});
}

void SceneGraph::ReplaceScenes(std::string name) {
    // Destroy hooks may leave new objects behind, so go on until the scenes are really empty.
    while (std::ranges::any_of(scenes, [](const Scene& scene) { return !scene.roots.empty(); })) {
        for (const Scene& scene : scenes) {
            // Dooming a root leaves it linked, so the list being walked does not change. Lasting
            // objects hang under `lasting`, outside `scenes`, and are passed over.
            for (Object* root : scene.roots) Doom(*root);
        }
        DestroyDoomed();
    }
    scenes.clear();
    AddScene(std::move(name));
}

void SceneGraph::MoveToScene(Object& root, Scene& scene) {
    root.Unlink();
    root.Link(nullptr, &scene);
}

Object& SceneGraph::Adopt(std::unique_ptr<Object> object) {
    // The slot is the object's index in `objects`, which lets Free remove it without a search.
    object->storeSlot = objects.size();
    return *objects.emplace_back(std::move(object));
}

std::vector<Object*> SceneGraph::Roots() const {
    std::vector<Object*> roots;
    for (const Scene& scene : scenes) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    roots.insert(roots.end(), lasting.roots.begin(), lasting.roots.end());
    return roots;
}

std::vector<Object*> SceneGraph::ActiveObjects() const {
    std::vector<Object*> found;
    for (Object* root : Roots()) {
        if (!root->IsActive()) continue;
        const std::vector<Object*> subtree = root->Subtree(Search::ActiveOnly);
        found.insert(found.end(), subtree.begin(), subtree.end());
    }
    return found;
}

void SceneGraph::Doom(Object& object) {
    // The flag lets an object into the queue once. RunDestroyHooks sets it throughout a dying
    // tree, so a hook that dooms a child there queues nothing.
    if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void SceneGraph::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(component);
}

void SceneGraph::DoomLater(Object& object, float seconds) {
    // Due by game time: asked at 12.0 for 1.5 seconds, it falls due at 13.5, and waits for as long
    // as the time scale is 0.
    delayed.push_back({object, Service<Clock>().now + seconds});
}

void SceneGraph::DestroyDoomed() {
    const double now = Service<Clock>().now;
    // Dooming from inside the test is fine, as it adds to `doomedObjects` and not to the list
    // being erased. Entries whose object has already gone are dropped too.
    std::erase_if(delayed, [&](const Delayed& entry) {
        if (entry.object && entry.due <= now) Doom(*entry.object);
        return !entry.object || entry.due <= now;
    });
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Each queue is emptied before its hooks run, so whatever they doom lands in a fresh queue
        // and is taken on the next turn.
        DestroyComponents(std::exchange(doomedComponents, {}));
        DestroyObjects(std::exchange(doomedObjects, {}));
    }
}

void SceneGraph::DestroyEverything() {
    while (!objects.empty()) {
        for (Object* root : Roots()) Doom(*root);
        DestroyDoomed();
    }
}

void SceneGraph::DestroyComponents(const std::vector<Ref<Component>>& batch) {
    if (batch.empty()) return;
    for (const Ref<Component>& component : batch) {
        if (component) component->RunDestroyHook();
    }
    Service<RoutineScheduler>().Sweep();
    for (const Ref<Component>& ref : batch) {
        Component* component = ref.Get();
        if (!component) continue;
        // The index and the watchers must let go first, because erasing from the owner's
        // `components` is what frees the component.
        Service<ComponentIndex>().Remove(*component);
        std::erase_if(component->owner->watchers,
                      [&](const Object::Watcher& watcher) { return watcher.component == component; });
        std::erase_if(component->owner->components,
                      [&](const auto& held) { return held.get() == component; });
    }
}

void SceneGraph::DestroyObjects(const std::vector<Ref<Object>>& batch) {
    std::vector<Object*> tops;
    for (const Ref<Object>& object : batch) {
        if (object) tops.push_back(object.Get());
    }
    if (tops.empty()) return;
    // Only the tops are marked here; RunDestroyHooks marks the rest of each tree.
    for (Object* top : tops) top->dying = true;
    Object::RefreshActive(tops);
    while (RunDestroyHooks(tops)) {
    }
    Service<RoutineScheduler>().Sweep();
    for (auto object = batch.rbegin(); object != batch.rend(); ++object) {
        // Tested again because a tree freed earlier in this loop may have contained this object.
        if (*object) Free(**object);
    }
}

// A hook may hand more to a dying object, so this says whether it found anything to do.
bool SceneGraph::RunDestroyHooks(const std::vector<Object*>& tops) {
    // Collected before any hook runs, so a hook that adds components does not disturb the walk.
    std::vector<Component*> pending;
    for (Object* top : tops) {
        for (Object* object : top->Subtree()) {
            object->dying = object->doomed = true;
            for (const auto& component : object->components) {
                if (!component->finished) pending.push_back(component.get());
            }
        }
    }
    // Behaviours run their hooks before the other components, each group in its old order: camera,
    // A, light, B becomes A, B, camera, light.
    std::stable_partition(pending.begin(), pending.end(),
                          [](const Component* component) { return component->isBehaviour; });
    for (Component* component : pending) component->RunDestroyHook();
    return !pending.empty();
}

void SceneGraph::Free(Object& object) {
    while (!object.children.empty()) Free(*object.children.back());
    // Takes the object out of its parent's children, without which the parent's loop above would
    // not end.
    object.Unlink();
    const size_t slot = object.storeSlot;
    // The last object fills the gap: freeing B from A, B, C, D leaves A, D, C, with D's slot now
    // 1. The order of the store therefore means nothing.
    std::swap(objects[slot], objects.back());
    objects[slot]->storeSlot = slot;
    objects.pop_back();
}

}  // namespace engine

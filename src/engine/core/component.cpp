/*
 * Moves a component through its life and signs it up for word of transform changes. CatchUp
 * compares the state the component is in with the one it should be in and runs the hooks that are
 * due; enabling and destruction both go through it. Hooks run under Guard, so one that throws a
 * standard exception does not stop the steps after it.
 */
#include "engine/core/component.h"

#include <utility>

#include "engine/core/hook_scheduler.h"
#include "engine/core/log.h"
#include "engine/core/scene_graph.h"
#include "engine/core/service.h"
#include "engine/core/type_name.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before Awake the flag is only stored, and CatchUp reads it on waking.
    if (awoken) CatchUp();
}

void Component::ReportFailure(const std::exception& failure) const {
    LogError("{}: {}: {}", owner->Path(), TypeName(typeid(*this)), failure.what());
}

void Component::WatchTransform() {
    // A repeated call does nothing, so the component is listed as a watcher once.
    if (std::exchange(watchesTransform, true)) return;
    owner->watchers.push_back({this, watchedLevels});
    owner->NoteWatched(MindsOnlyNearMoves());
}

void Component::WatchTransformBelow(int levels) {
    const bool changed = std::exchange(watchedLevels, levels) != levels;
    if (!watchesTransform || !changed) return;
    for (Object::Watcher& watcher : owner->watchers) {
        if (watcher.component == this) watcher.levels = levels;
    }
    // One that now minds moves it ignored may have missed word of them: it is told as a near one would be.
    if (levels > 0) owner->NoteWatched(true);
}

bool Component::MindsOnlyNearMoves() const {
    return watchedLevels > 0 && watchedLevels < std::numeric_limits<int>::max();
}

void Component::CatchUp() {
    if (!awoken && !finished && owner->IsActive()) {
        awoken = true;
        // Enabling itself from Awake must not run OnEnable before Awake is over.
        finished = true;
        Guard([this] { Awake(); });
        finished = false;
    }
    const bool shouldLive = enabled && awoken && !finished && owner->IsActive();
    if (live == shouldLive) return;
    // Set before the hook runs, so that an OnEnable which disables its own component gets its
    // OnDisable at once.
    live = shouldLive;
    if (isBehaviour) Service<HookScheduler>().SetLive(static_cast<Behaviour&>(*this), live);
    Guard([this] { live ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHook() {
    if (finished) return;
    // With this set, CatchUp can no longer wake the component, only take it out of life, so
    // OnDisable comes before OnDestroy.
    finished = true;
    CatchUp();
    if (awoken) Guard([this] { OnDestroy(); });
    if (isBehaviour) static_cast<Behaviour*>(this)->StopAllRoutines();
}

void Destroy(Component& component) {
    Service<SceneGraph>().Doom(component);
}

}  // namespace engine

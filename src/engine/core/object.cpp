/*
 * Builds and changes the tree of objects, searches it, and switches parts of it on and off. The
 * scene graph owns the objects; the parent, child and root lists hold plain pointers that Link and
 * Unlink maintain. SetActive, Release and SetParent go through RefreshActive, which spreads the
 * flags down the tree and updates the component index before any component reacts. Destruction is
 * handed to the scene graph.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/component_index.h"
#include "engine/core/log.h"
#include "engine/core/scene_graph.h"
#include "engine/core/service.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Ref<Object> parent) {
    Object& object = CreateHeld(std::move(name), parent);
    Release({&object});
    return object;
}

// The object stays inactive, whatever its own flag says, until Release lets it go. The active
// scene matters only when there is no parent.
Object& Object::CreateHeld(std::string name, Ref<Object> parent) {
    SceneGraph& graph = Service<SceneGraph>();
    Object& object = graph.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.Link(parent.Get(), &graph.ActiveScene());
    return object;
}

void Object::Release(const std::vector<Object*>& held) {
    // All holds go before the refresh, so that a held parent can wake its held children in one
    // descent.
    for (Object* object : held) object->held = false;
    RefreshActive(held);
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetLayer(int value) {
    if (value < 0 || value >= 32) return LogError("{}: there is no layer {}", Path(), value);
    if (std::exchange(layer, value) == value) return;
    for (Component* component : Collect(&IsA<Component>, false, Search::IncludeInactive)) {
        // Components that have not awoken yet are not told.
        if (component->awoken) component->OnLayerChanged();
    }
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive({this});
}

// All the flags change before any hook runs, so that a hook finds the objects that wake after it.
void Object::RefreshActive(const std::vector<Object*>& tops) {
    std::vector<Component*> affected;
    for (Object* top : tops) top->SpreadActive(affected);
    // The engine's parts are the first to wake and the last to sleep.
    std::stable_partition(affected.begin(), affected.end(), [](const Component* component) {
        // True puts a component in front: engine parts that wake and behaviours that sleep. The
        // partition is stable, so tree order holds within each group.
        return component->isBehaviour != component->owner->active;
    });
    for (Component* component : affected) component->CatchUp();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool shouldBeActive = activeSelf && !held && !dying && (!parent || parent->active);
    // Children depend only on this flag from above, so when it is unchanged the whole subtree can
    // be skipped.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    ComponentIndex& index = Service<ComponentIndex>();
    for (const auto& component : components) {
        // `active` already holds the new value here.
        active ? index.Add(*component) : index.Remove(*component);
        if (!active && component->isBehaviour) static_cast<Behaviour&>(*component).StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children) child->SpreadActive(affected);
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<Object*> Object::Subtree(Search search) {
    std::vector<Object*> found;
    std::vector<Object*> pending{this};
    while (!pending.empty()) {
        Object* object = pending.back();
        pending.pop_back();
        // The object asked is included even when it is inactive itself; an inactive one below it
        // is left out along with everything under it.
        if (object != this && !object->active && search == Search::ActiveOnly) continue;
        found.push_back(object);
        // Pushed in reverse so that the first child is popped first: parents come before children,
        // and siblings keep their order.
        pending.insert(pending.end(), object->children.rbegin(), object->children.rend());
    }
    return found;
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // If this child lacks the rest of the path, a later sibling of the same name may still
        // have it.
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children) {
        if (child->name == wanted) return child;
        // The search goes deep first, so a match far below the first child beats the second child
        // itself.
        if (const Ref<Object> found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    Object* target = newParent.Get();
    if (target == parent || dying) return;
    // IsUnder counts the object itself, so this also refuses making it its own parent.
    if (target && target->IsUnder(*this)) return LogError("{}: cannot become its own descendant", Path());

    // The world pose and the scene must be read before Link changes the parent. Only roots hold a
    // scene pointer, hence the call to Root.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Scene* home = Root().scene;
    Unlink();
    Link(target, home);
    Moved();
    if (keep == Keep::World) {
        SetPose(position, rotation);
        const Vec3 relative = scale / (target ? target->WorldScale() : kOne);
        // A world scale of 2 under a parent of 4 becomes a local 0.5. A parent scale of zero gives
        // no finite result, and the local scale then stays as it was.
        if (IsFinite(relative)) SetLocalScale(relative);
    }
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActive({this});
    for (Component* component : Collect(&IsA<Component>, true, Search::IncludeInactive)) {
        if (component->awoken) component->OnHierarchyChanged();
    }
}

void Object::SetSiblingIndex(size_t index) {
    Unlink();
    std::vector<Object*>& siblings = Siblings();
    // The index counts the list without this object: moving A to 2 in [A, B, C] gives [B, C, A].
    // One past the end means last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : scene->roots;
}

void Object::Link(Object* newParent, Scene* newScene) {
    parent = newParent;
    scene = parent ? nullptr : newScene;
    Siblings().push_back(this);
    // A watched object has to make itself known to each new parent.
    if (watchedBelow && parent) parent->NoteWatched(watchedNear);
}

void Object::Unlink() {
    // From the back: the short-lived objects are the newest.
    std::vector<Object*>& siblings = Siblings();
    // The base of a reverse iterator lies one past its element, hence the -1. The object must be
    // in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Destroy(Object& object) {
    Service<SceneGraph>().Doom(object);
}

void Destroy(Object& object, float seconds) {
    Service<SceneGraph>().DoomLater(object, seconds);
}

void KeepAcrossScenes(Object& object) {
    // The root is passed on, so asking for a child keeps its whole tree.
    Service<SceneGraph>().MakeLasting(object.Root());
}

}  // namespace engine

#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_test.h"

namespace engine {

class Behaviour;
class Component;
class Object;
struct Scene;

enum class Search { ActiveOnly, IncludeInactive };
/// Which placement an object holds on to when it changes parent.
enum class Keep { World, Local };
enum class Space { Self, World };
enum class Hook;

/// A node of a scene: a name, a placement, children and components. The scene owns it; keep a `Ref`.
class Object final : public Entity {
public:
    /// A new active object at its parent's origin, or at the root of the active scene.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// This and everything above it is switched on.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// This goes at the end of the frame. It gets no more start, frame or step calls.
    bool IsDoomed() const { return doomed; }

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    /// Copy the list before a loop that adds or moves children.
    const std::vector<Object*>& Children() const { return children; }
    /// Empty when there is no such child.
    Ref<Object> Child(size_t index) const { return index < children.size() ? children[index] : nullptr; }
    /// This and everything below it, parents first.
    std::vector<Object*> Subtree(Search search = Search::IncludeInactive);
    /// Follows a path of child names such as "Body/Neck", active or not.
    Ref<Object> Find(std::string_view path) const;
    /// The first object of that name at any depth below.
    Ref<Object> FindDescendant(std::string_view wanted) const;
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    void SetSiblingIndex(size_t index);

    // A placement that is not finite is refused with a logged error.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return Placed().worldRotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here, which ignores any skew.
    Vec3 WorldScale() const { return Placed().worldScale; }
    const Mat4& WorldMatrix() const { return Placed().worldMatrix; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 degrees, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when already standing on `target`.
    void LookAt(Vec3 target, Vec3 up = kUp);

    /// Adds a component and, on an active object, wakes and enables it.
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `setUp` fills the component's fields before it wakes.
    template <class T, class SetUp>
    T& AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        setUp(component);
        Wake(component);
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Null when the component at that index is not a behaviour.
    Behaviour* BehaviourAt(size_t index) const;
    /// False once `NoteUnwanted` has said that no behaviour here overrides `hook`, until another component
    /// comes.
    bool MayWant(Hook hook) const;
    void NoteUnwanted(Hook hook) const;

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindHere(&IsA<T>));
    }
    /// Looks here first, then depth first below.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(&IsA<T>, search));
    }
    /// Looks here first, then upward.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindAbove(&IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return RefsTo<T>(Collect(&IsA<T>, false, Search::IncludeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return RefsTo<T>(Collect(&IsA<T>, true, search));
    }

    using TypeTest = bool (*)(const Entity&);
    /// A search of the components runs a test in every frame, and it remembers its answer for each class.
    template <class T>
    static bool IsA(const Entity& entity) {
        return KinshipOf<T>(entity).is;
    }
    /// The entity as a `T`, or null.
    template <class T>
    static T* As(Entity* entity) {
        return CastTo<T>(entity);
    }
    template <class T>
    static std::vector<Ref<T>> RefsTo(const std::vector<Component*>& found) {
        std::vector<Ref<T>> refs;
        refs.reserve(found.size());
        for (Component* component : found) refs.emplace_back(static_cast<T*>(component));
        return refs;
    }
    Component* FindHere(TypeTest test) const;

    // Loaders build whole trees while they sleep, so that every hook finds its references set.
    /// A new object that stays inactive, whatever its own switch says, until `Release`.
    static Object& CreateHeld(std::string name, Ref<Object> parent);
    static void Release(const std::vector<Object*>& held);
    /// Adds a component without waking it.
    Component& Attach(std::unique_ptr<Component> component);

private:
    friend class Component;
    friend class SceneGraph;
    friend class Showing;

    explicit Object(std::string name);

    void Wake(Component& component);
    static void RefreshActive(const std::vector<Object*>& tops);
    void SpreadActive(std::vector<Component*>& affected);
    std::vector<Object*>& Siblings() const;
    void Link(Object* newParent, Scene* newScene);
    void Unlink();

    Component* FindBelow(TypeTest test, Search search) const;
    Component* FindAbove(TypeTest test) const;
    std::vector<Component*> Collect(TypeTest test, bool below, Search search) const;

    const Object& Placed() const {
        if (stale) Place();
        return *this;
    }
    void Place() const;
    /// Records a change of the local placement: marks what is below as stale and tells the watchers.
    void Moved();
    /// `levels` is how far above here the object that moved is.
    void Spread(int levels);
    void TellWatchers(int levels);
    /// Whether a move from `levels` above has news for a watcher here or below.
    bool HasNews(int levels) const {
        return watchedBelow && levels < toldFrom && (watchedNear || toldFrom == kUntold);
    }
    void NoteWatched(bool near);
    bool Accepts(bool finite, const char* what) const;

    // What a move's walk down the tree and a read of a placement touch comes first, close together: a walk
    // visits every bone of a skeleton, most of them cold in the caches.
    Object* parent = nullptr;
    std::vector<Object*> children;
    // The same walk tells the watchers, and goes on below a stale object only where they may have news.
    // The watchers here and below heard of a move from this many levels above, or fewer, since the last read.
    // A move from as far or farther has nothing to add; one from nearer may concern watchers that ignored it.
    static constexpr int kUntold = std::numeric_limits<int>::max();
    mutable int toldFrom = 0;
    // A world placement is worked out when it is read, not when something above moves. A move marks the
    // objects below as stale, but stops where they are stale already: below a stale object everything is, so
    // a skeleton posed bone by bone is marked once a frame, and a read costs nothing until the next move.
    mutable bool stale = true;
    bool watchedBelow = false;  // here or below there is, or was, a watcher
    // ... and one that minds only moves near it. Without one, the watchers below an object that has been told
    // of a move have all heard of it, and a nearer move has nothing to add.
    bool watchedNear = false;
    mutable uint8_t unwantedHooks = 0;
    // Of its components, those that watch its placement, with how far above a move concerns each, so that
    // the walk passes over those it does not concern without reaching into them.
    struct Watcher {
        Component* component;
        int levels;
    };
    std::vector<Watcher> watchers;

    Vec3 localPosition;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable Vec3 worldScale;

    std::string name;
    std::string tag;
    Scene* scene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Component>> components;
    mutable int64_t shownFrame = -1;
    mutable int64_t shownClearlyFrame = -1;

    int layer = 0;
    size_t storeSlot = 0;
    bool activeSelf = true;
    bool active = false;
    bool held = true;
    bool doomed = false;
    bool dying = false;
};

/// Removes the object and everything below it at the end of the frame.
void Destroy(Object& object);
/// The same after `seconds` of game time.
void Destroy(Object& object, float seconds);
/// Lets the object's whole tree survive scene changes.
void KeepAcrossScenes(Object& object);

}  // namespace engine
